#!/usr/bin/env bash
# Starts the program in a real X server, finds its window by its caption,
# checks its size and that it offers no maximize, clicks the velocity bar's
# right arrow and sees the velocity display change, presses End on the
# keyboard and sees it change again, and closes the window.
set -euo pipefail

program=$1
close_window=$2

for tool in xvfb-run xdotool import compare xprop; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed"
    exit 77
  fi
done

if [[ ${KORBELIN_IN_X:-} != 1 ]]; then
  export KORBELIN_IN_X=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi

work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cd "$work"
QT_QPA_PLATFORM=xcb "$program" &
pid=$!

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Korbelin$' | head -n 1)
[[ -n $window ]] || { echo "no window named Korbelin"; exit 1; }

eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window $window: ${WIDTH}x${HEIGHT}"
[[ $WIDTH == 570 && $HEIGHT == 551 ]] || { echo "expected 570x551"; exit 1; }

# A window of fixed size offers to move, minimize and close, and no
# maximize: the Motif hints (flags, functions, decorations, ...) name no
# maximize function or button, nor "all", and the size hints hold the size.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS)
echo "$hints"
read -r flags functions decorations _ < <(sed 's/.*= //; s/,/ /g' <<<"$hints")
for bit in 1 2; do
  ((flags & bit)) || { echo "the Motif hints set neither functions nor decorations"; exit 1; }
done
((functions & (1 | 16))) && { echo "the window offers the maximize function"; exit 1; }
((decorations & (1 | 64))) && { echo "the window asks for a maximize button"; exit 1; }
for bit in 4 8 32; do  # move, minimize, close
  ((functions & bit)) || { echo "the window does not offer function $bit"; exit 1; }
done
sizes=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q 'minimum size: 570 by 551' <<<"$sizes" && grep -q 'maximum size: 570 by 551' <<<"$sizes" \
  || { echo "the size hints do not hold the size: $sizes"; exit 1; }

# Text2 shows the velocity: 24 to 73 px across, 72 to 97 px down.
snap() { import -window "$window" -crop 49x25+24+72 +repage "$1"; }
sleep 0.5
snap before.png
# The right arrow of HScroll2, at the right end of the bar (144..457 px, 24..49 px).
xdotool mousemove --window "$window" 450 36 click 1
sleep 0.5
snap after.png
differing=$(compare -metric AE before.png after.png null: 2>&1 || true)
echo "pixels changed in the velocity display: $differing"
[[ $differing != 0 ]] || { echo "the velocity display did not change"; exit 1; }

# The velocity bar has the keyboard focus, from the start and from the
# click: End takes it to 60 m/s.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers End
sleep 0.5
snap keyed.png
differing=$(compare -metric AE after.png keyed.png null: 2>&1 || true)
echo "pixels changed in the velocity display by the End key: $differing"
[[ $differing != 0 ]] || { echo "the End key did not change the velocity display"; exit 1; }

"$close_window" "$window"
for _ in $(seq 50); do
  if ! kill -0 "$pid" 2>/dev/null; then
    status=0
    wait "$pid" || status=$?
    pid=
    echo "closed, exit status $status"
    exit "$status"
  fi
  sleep 0.1
done
echo "the program did not end when its window was closed"
exit 1
