#!/usr/bin/env bash
# Takes a fresh picture of the window at start-up with the script that took
# the README's screenshot, and fails when the two differ, outside the scroll
# bars, by more than the smoothing of a few glyph edges.
# Usage: screenshot_is_current.sh SCREENSHOT_SCRIPT PROGRAM README_SCREENSHOT
set -euo pipefail

script=$1
program=$2
expected=$3

for tool in xvfb-run xdotool import compare convert; do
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
# The scroll bars are left out: Qt's Fusion style draws their arrows
# differently from one Qt release to the next (6.4 and 6.8), and how they
# look has tests of its own. Their places, left, top, right, bottom in pixels:
# HScroll2, VScroll1, HScroll1, VScroll2, HScroll3.
bars=(144,24,456,48 24,408,72,528 240,384,456,408 480,120,552,264 480,288,552,312)
withoutBars() {
  local draw=() bar
  for bar in "${bars[@]}"; do
    IFS=, read -r l t r b <<<"$bar"
    draw+=(-draw "rectangle $l,$t $r,$b")
  done
  convert "$1" -fill '#ff00ff' "${draw[@]}" "$2"
}
withoutBars "$expected" "$work/expected.png"
withoutBars "$work/now.png" "$work/now-without-bars.png"
# Pixels that differ by more than 15 % of the range, at most a few dozen.
differing=$(compare -metric AE -fuzz 15% "$work/expected.png" "$work/now-without-bars.png" null: 2>&1 || true)
echo "pixels that differ from the README's screenshot: $differing"
if ((differing > 40)); then
  echo "the window no longer looks as docs/korbelin.png shows it: retake it with"
  echo "  scripts/screenshot.sh build/debug/app/korbelin docs/korbelin.png"
  exit 1
fi
