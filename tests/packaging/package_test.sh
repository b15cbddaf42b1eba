#!/usr/bin/env bash
# Builds Korbelin's Debian package with CPack, checks its control fields and
# contents, unpacks it into a scratch root and starts the unpacked program.
#
#   package_test.sh --cpack=CPACK --cpack-config=BUILD/CPackConfig.cmake
#                   --program=BUILT_PROGRAM --icons=ASSETS_ICON_HICOLOR_DIR
#                   --app-id=ID [--build-config=CONFIG]
#
# Exits 77 (skipped) when dpkg or dpkg-deb is not installed.
set -euo pipefail

cpack='' cpackConfig='' program='' icons='' appId='' buildConfig=''
for arg in "$@"; do
  case $arg in
    --cpack=*) cpack=${arg#*=} ;;
    --cpack-config=*) cpackConfig=${arg#*=} ;;
    --program=*) program=${arg#*=} ;;
    --icons=*) icons=${arg#*=} ;;
    --app-id=*) appId=${arg#*=} ;;
    --build-config=*) buildConfig=${arg#*=} ;;
    *) echo "usage: see the head of $0" >&2; exit 2 ;;
  esac
done
for v in cpack cpackConfig program icons appId; do
  [[ -n ${!v} ]] || { echo "package_test: missing --${v}" >&2; exit 2; }
done

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
die() {
  echo "FAIL: $*" >&2
  exit 1
}

for tool in dpkg dpkg-deb; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (Debian package dpkg)"
    exit 77
  fi
done

[[ -x $program ]] || die "the program $program is not built; run cmake --build first"
[[ -f $cpackConfig ]] || die "no CPack configuration at $cpackConfig"
binary=$(basename "$program")

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korbelin-package.XXXXXX")
pid=
cleanup() {
  if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# --- Build the package -------------------------------------------------------
source "$(dirname "${BASH_SOURCE[0]}")/build_package.sh"
deb=$(buildPackage "$cpack" "$cpackConfig" "$buildConfig" "$scratch/out") || exit 1
echo "package: $(basename "$deb")"

# --- Control fields ----------------------------------------------------------
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == korbelin ]] || fail "Package is '$(field Package)', expected korbelin"
[[ $(field Section) == science ]] || fail "Section is '$(field Section)', expected science"
[[ -n $(field Maintainer) ]] || fail "no Maintainer"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
echo "Depends: $depends"
# Each item of Depends is "name [(version)]", alternatives split by "|".
dependsNames=$(sed -E 's/[,|]/\n/g' <<<"$depends" | sed -E 's/^ *//; s/[ (].*//')
# The linked Qt libraries; libqt6gui6 also brings the xcb and offscreen
# platform plugins and the gif image plugin, which no linker sees.
for lib in libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qx "$lib" <<<"$dependsNames" || fail "Depends does not list $lib"
done
twice=$(sort <<<"$dependsNames" | uniq -d)
[[ -z $twice ]] || fail "Depends names $(echo $twice) more than once"

# Every file belongs to root and lies under /usr.
while read -r _ owner _ _ _ path _; do
  [[ $owner == root/root ]] || fail "$path is owned by $owner, not root/root"
  [[ $path == ./usr/* || $path == ./ || $path == ./usr/ ]] || fail "$path lies outside /usr"
done < <(dpkg-deb --contents "$deb")

# --- Contents ----------------------------------------------------------------
root=$scratch/root
dpkg -x "$deb" "$root"
share=$root/usr/share
installed=$root/usr/bin/$binary
[[ -x $installed ]] || die "the package has no executable /usr/bin/$binary"

desktop=$share/applications/$appId.desktop
metainfo=$share/metainfo/$appId.metainfo.xml
[[ -f $desktop ]] || fail "missing /usr/share/applications/$appId.desktop"
[[ -f $metainfo ]] || fail "missing /usr/share/metainfo/$appId.metainfo.xml"

if [[ -f $desktop ]]; then
  key() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
  exec=$(key Exec)
  [[ ${exec%% *} == "$binary" ]] || fail "desktop entry runs '$exec', not $binary"
  [[ $(key Icon) == "$appId" ]] || fail "desktop entry names icon '$(key Icon)', not $appId"
fi
if [[ -f $metainfo ]]; then
  grep -q "<id>$appId</id>" "$metainfo" || fail "metainfo id is not $appId"
  grep -q "<launchable type=\"desktop-id\">$appId.desktop</launchable>" "$metainfo" \
    || fail "metainfo does not launch $appId.desktop"
  grep -q "<binary>$binary</binary>" "$metainfo" || fail "metainfo does not provide $binary"
fi

# What Debian wants with every package: the copyright, the changelog and a
# manual page for each program, the last two compressed.
for doc in doc/korbelin/copyright doc/korbelin/changelog.gz man/man1/$binary.1.gz; do
  [[ -f $share/$doc ]] || fail "missing /usr/share/$doc"
  if [[ $doc == *.gz && -f $share/$doc ]] && ! gzip -t "$share/$doc" 2>/dev/null; then
    fail "/usr/share/$doc is not a whole gzip file"
  fi
done

hicolor=$share/icons/hicolor
[[ -f $hicolor/scalable/apps/$appId.svg ]] || fail "missing scalable icon $appId.svg"
sizes=0
for render in "$icons"/*/apps/korbelin.png; do
  [[ -f $render ]] || continue
  size=$(basename "$(dirname "$(dirname "$render")")")
  sizes=$((sizes + 1))
  if [[ ! -f $hicolor/$size/apps/$appId.png ]]; then
    fail "missing icon $size/apps/$appId.png"
  elif ! cmp -s "$render" "$hicolor/$size/apps/$appId.png"; then
    fail "icon $size/apps/$appId.png differs from its render"
  fi
done
((sizes > 0)) || fail "no icon renders found in $icons"

# The unpacked program must not lean on the build tree or miss a library.
if command -v readelf >/dev/null; then
  runpath=$(readelf -d "$installed" | sed -nE 's/.*\((RPATH|RUNPATH)\).*\[(.*)\]/\2/p')
  for entry in ${runpath//:/ }; do
    [[ $entry == "\$ORIGIN"* ]] || fail "the program's run path holds $entry"
  done
fi
if missing=$(ldd "$installed" 2>&1 | grep 'not found'); then
  fail "the program misses libraries: $missing"
fi

((failures == 0)) || die "$failures problem(s) in the package"

# --- Start the unpacked program ----------------------------------------------
# An empty working folder (the program reads terrain pictures from it when
# present) and a private home, without any display of the session.
mkdir -p "$scratch/cwd" "$scratch/home" "$scratch/runtime"
chmod 700 "$scratch/runtime"
(
  cd "$scratch/cwd"
  exec env -u DISPLAY -u WAYLAND_DISPLAY \
    HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/runtime" \
    XDG_CONFIG_HOME="$scratch/home/.config" QT_QPA_PLATFORM=offscreen \
    "$installed"
) >"$scratch/program.log" 2>&1 &
pid=$!

for _ in $(seq 20); do
  sleep 0.1
  if ! kill -0 "$pid" 2>/dev/null; then
    rc=0
    wait "$pid" || rc=$?
    pid=
    cat "$scratch/program.log" >&2
    die "the unpacked program ended within two seconds (exit status $rc)"
  fi
done

kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "note: the program ignored SIGTERM for five seconds; killing it"
  kill -KILL "$pid"
fi
wait "$pid" 2>/dev/null || true
pid=

echo "OK: $(basename "$deb") installs a complete program that starts"
