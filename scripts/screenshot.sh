#!/usr/bin/env bash
# Takes a screenshot of Korbelin's window in a virtual X server.
# Usage: scripts/screenshot.sh PROGRAM OUTPUT.png [xdotool commands to run first...]
set -euo pipefail

program=$(realpath "$1")
output=$(realpath -m "$2")
shift 2

if [[ ${KORBELIN_IN_X:-} != 1 ]]; then
  export KORBELIN_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$program" "$output" "$@"
fi

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korbelin$' | head -n 1)
for step in "$@"; do
  # shellcheck disable=SC2086
  xdotool $step
  sleep 0.3
done
sleep 0.5
import -window "$window" "$output"
