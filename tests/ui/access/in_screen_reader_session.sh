#!/usr/bin/env bash
# Runs a command on the desktop a screen reader user has: a real X server, a
# private session bus, the accessibility bus with its registry, and Qt
# serving that bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON), on the xcb platform.
# The command's exit status is the script's. Outside CI a missing tool skips
# (77); under CI (CI=true) it fails, since the suite must not pass unheard.
set -euo pipefail

launcher=/usr/libexec/at-spi-bus-launcher
missing=()
for tool in xvfb-run xauth dbus-run-session dbus-send "$launcher" /usr/libexec/at-spi2-registryd; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if ((${#missing[@]})); then
  if [[ ${CI:-} == true ]]; then
    echo "FAILED: the screen reader session needs ${missing[*]} (at-spi2-core, dbus, xvfb, xauth)"
    exit 1
  fi
  echo "SKIPPED: ${missing[*]} not installed"
  exit 77
fi

if [[ ${KORBELIN_SCREEN_READER_SESSION:-} != 1 ]]; then
  export KORBELIN_SCREEN_READER_SESSION=1
  exec xvfb-run -a -s "-screen 0 1024x768x24" dbus-run-session -- "$0" "$@"
fi

"$launcher" --launch-immediately &
launcherPid=$!
trap 'kill "$launcherPid" 2>/dev/null || true' EXIT

# The accessibility bus is there once its launcher owns org.a11y.Bus.
owned=false
for _ in $(seq 100); do
  if dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
      org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; then
    owned=true
    break
  fi
  sleep 0.05
done
if [[ $owned != true ]]; then
  echo "FAILED: the accessibility bus did not come up"
  exit 1
fi

export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
status=0
"$@" || status=$?
exit "$status"
