#!/usr/bin/env bash
# Configures and builds a project that adds Korbelin with add_subdirectory,
# then runs its program. Usage: builds_as_subproject.sh SOURCE-DIR C++-COMPILER
set -euo pipefail
source_dir=$1
compiler=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake -S "$source_dir/tests/subproject" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER="$compiler" -DKORBELIN_SOURCE_DIR="$source_dir" >"$work/configure.log" \
  || { cat "$work/configure.log"; exit 1; }
# Korbelin's own tests and benchmarks stay out of a project that takes it in.
if [[ -e $work/korbelin/tests ]]; then
  echo "the subproject built Korbelin's tests"
  exit 1
fi
cmake --build "$work" --target consumer
QT_QPA_PLATFORM=offscreen "$work/consumer"
echo "built and ran as a subproject"
