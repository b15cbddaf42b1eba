#!/usr/bin/env bash
# Started with no display to open its window on, the program says so in one
# line and ends with status 1, for each way a display can be missing.
# usage: no_display_test.sh PROGRAM
set -uo pipefail
program=$1
expected='korbelin: no display to open the window on: DISPLAY or WAYLAND_DISPLAY is unset or unreachable'

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# An X display number that no server here listens on, at its path or in the
# abstract namespace (which servers in other file systems share), and far
# from the numbers that test X servers take.
n=7000
while [[ -e /tmp/.X11-unix/X$n ]] || grep -q "/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
  n=$((n + 1))
done

failed=0
check() {
  local name=$1
  shift
  local out err status
  out=$(env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$runtime" \
    "$@" "$program" 2>"$runtime/stderr")
  status=$?
  err=$(<"$runtime/stderr")
  if [[ $status -ne 1 || "$err" != "$expected" || -n "$out" ]]; then
    echo "FAIL $name: status $status, stderr: $err, stdout: $out"
    failed=1
  else
    echo "ok $name"
  fi
}

check "neither DISPLAY nor WAYLAND_DISPLAY set"
check "DISPLAY :$n unreachable" DISPLAY=:$n
check "DISPLAY unix:$n.0 unreachable" DISPLAY=unix:$n.0
check "DISPLAY not a display name" DISPLAY=nowhere
check "WAYLAND_DISPLAY unreachable" WAYLAND_DISPLAY=wayland-$n
check "WAYLAND_DISPLAY an unreachable path" WAYLAND_DISPLAY="$runtime/wayland-$n"
check "both unreachable" DISPLAY=:$n WAYLAND_DISPLAY=wayland-$n
exit $failed
