#!/usr/bin/env bash
# Runs the terrain picture fuzzer for a bounded time, from the seed GIFs of
# fuzz/corpus and assets/terrain/gif; what it finds new stays in a scratch
# folder, a crashing input in build/fuzz/. Build it first:
#   cmake --preset fuzz && cmake --build --preset fuzz
# usage: fuzz/run.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

seconds=${1:-60}
fuzzer=build/fuzz/fuzz/korbelin_terrain_picture_fuzzer
[[ -x $fuzzer ]] || { echo "fuzz/run.sh: $fuzzer is not built" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Inputs up to 4 MiB, so that a long image stream fits. An input that takes
# more than 10 s is a finding: the largest picture allowed, 8192 x 8192
# pixels, takes some 6 s here under the sanitizers.
"$fuzzer" -max_total_time="$seconds" -max_len=4194304 -rss_limit_mb=2048 -timeout=10 \
  -print_final_stats=1 \
  -artifact_prefix=build/fuzz/ "$work" fuzz/corpus assets/terrain/gif
