#!/usr/bin/env bash
# Takes a fresh picture of the window at start-up with the script that took
# the README's screenshot, and fails when the two differ by more than the
# smoothing of a few glyph edges.
# Usage: screenshot_is_current.sh SCREENSHOT_SCRIPT PROGRAM README_SCREENSHOT
set -euo pipefail

script=$1
program=$2
expected=$3

for tool in xvfb-run xdotool import compare; do
  if ! command -v "$tool" >/dev/null; then
    [[ ${CI:-} == true ]] && { echo "FAILED: $tool is not installed"; exit 1; }
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$script" "$program" "$work/now.png"
size() { identify -format '%wx%h' "$1"; }
[[ $(size "$work/now.png") == $(size "$expected") ]] \
  || { echo "the window is $(size "$work/now.png"), the screenshot $(size "$expected")"; exit 1; }
# Pixels that differ by more than 15 % of the range, at most a few dozen.
differing=$(compare -metric AE -fuzz 15% "$expected" "$work/now.png" "$work/difference.png" 2>&1 || true)
echo "pixels that differ from the README's screenshot: $differing"
if ((differing > 40)); then
  echo "the window no longer looks as docs/korbelin.png shows it: retake it with"
  echo "  scripts/screenshot.sh build/debug/app/korbelin docs/korbelin.png"
  exit 1
fi
