#!/bin/sh
# Runs a test binary's filter on a real Wayland desktop: weston's headless
# backend with one output of scale 2, in a runtime folder of its own.
# Exits 77 (skipped) when weston or Qt's Wayland platform is missing, except
# under CI, where that is a failure.
# Usage: on_scaled_wayland_output.sh TEST_BINARY GTEST_FILTER QT_PLUGIN_DIR
set -u
binary=$1
filter=$2
plugins=$3

missing() {
  echo "$1" >&2
  if [ "${CI:-}" = true ]; then
    exit 1
  fi
  exit 77
}

command -v weston >/dev/null 2>&1 || missing "weston is not installed"
if ! ls "$plugins"/platforms/libqwayland-*.so >/dev/null 2>&1; then
  missing "Qt's Wayland platform (qt6-wayland) is not installed"
fi

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=korbelin-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --scale=2 \
  --width=1600 --height=1200 --socket=$socket --no-config --idle-time=0 \
  >"$runtime/weston.log" 2>&1 &
weston=$!
cleanup() {
  kill "$weston" 2>/dev/null
  wait "$weston" 2>/dev/null
  rm -rf "$runtime"
}
trap cleanup EXIT

# Until weston listens, at most 10 s.
tries=0
while [ ! -S "$runtime/$socket" ]; do
  tries=$((tries + 1))
  if [ $tries -gt 100 ] || ! kill -0 "$weston" 2>/dev/null; then
    cat "$runtime/weston.log" >&2
    echo "weston did not start" >&2
    exit 1
  fi
  sleep 0.1
done

XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland \
  "$binary" --gtest_filter="$filter"
