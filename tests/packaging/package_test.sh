#!/usr/bin/env bash
# Builds Korbelin's Debian package with CPack, checks its control fields, its
# dependencies against what the program needs, and its contents, unpacks it
# into a scratch root and starts the unpacked program.
#
#   package_test.sh --cpack=CPACK --cpack-config=BUILD/CPackConfig.cmake
#                   --program=BUILT_PROGRAM --icons=ASSETS_ICON_HICOLOR_DIR
#                   --app-id=ID --runtime-plugins=LIST_FILE
#                   [--build-config=CONFIG]
#
# LIST_FILE names the Qt plugin files that Qt loads at run time, one a line.
#
# Exits 77 (skipped) when dpkg or dpkg-deb is not installed.
set -euo pipefail

cpack='' cpackConfig='' program='' icons='' appId='' buildConfig='' runtimePlugins=''
for arg in "$@"; do
  case $arg in
    --cpack=*) cpack=${arg#*=} ;;
    --cpack-config=*) cpackConfig=${arg#*=} ;;
    --program=*) program=${arg#*=} ;;
    --icons=*) icons=${arg#*=} ;;
    --app-id=*) appId=${arg#*=} ;;
    --build-config=*) buildConfig=${arg#*=} ;;
    --runtime-plugins=*) runtimePlugins=${arg#*=} ;;
    *) echo "usage: see the head of $0" >&2; exit 2 ;;
  esac
done
for v in cpack cpackConfig program icons appId runtimePlugins; do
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
# Each relation of Depends, one a line: "name [(op version)]" alternatives
# split by "|".
relations=$(tr ',' '\n' <<<"$depends" | sed -E 's/^ +//; s/ +$//' | grep -v '^$' || true)
dependsNames=$(tr '|' '\n' <<<"$relations" | sed -E 's/^ *//; s/[ (].*//')
twice=$(sort <<<"$dependsNames" | uniq -d)
[[ -z $twice ]] || fail "Depends names $(echo $twice) more than once"
[[ $(field Recommends) != *fonts-* ]] || fail "Recommends names a font; the program carries its own"

# Every relation is met by what this system has installed, so the package
# installs where it was built; a name of another release would not be.
installedVersion() {
  { dpkg-query -W -f='${db:Status-Abbrev} ${Version}\n' "$1" 2>/dev/null || true; } |
    sed -n 's/^ii  *//p' | head -n1
}
while IFS= read -r relation; do
  met=
  while IFS= read -r alternative; do
    if [[ $alternative =~ ^\ *([^ (]+)\ *(\((<<|<=|=|>=|>>)\ *([^ )]+)\))?\ *$ ]]; then
      name=${BASH_REMATCH[1]} op=${BASH_REMATCH[3]} version=${BASH_REMATCH[4]}
      have=$(installedVersion "$name")
      if [[ -n $have ]] && { [[ -z $op ]] || dpkg --compare-versions "$have" "$op" "$version"; }; then
        met=yes
      fi
    else
      fail "Depends holds the unreadable relation '$alternative'"
    fi
  done < <(tr '|' '\n' <<<"$relation")
  [[ -n $met ]] || fail "Depends asks for '$relation', which nothing installed here meets"
done <<<"$relations"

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
  # A configured homepage is the package's too.
  homepage=$(sed -nE '/<url type="homepage">/{s|.*<url type="homepage">([^<]*)</url>.*|\1|; s|&amp;|\&|g; p}' \
    "$metainfo" | head -n1)
  [[ $(field Homepage) == "$homepage" ]] \
    || fail "the package's Homepage is '$(field Homepage)', the metainfo's '$homepage'"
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
command -v readelf >/dev/null || die "readelf is not installed (Debian package binutils)"
runpath=$(readelf -d "$installed" | sed -nE 's/.*\((RPATH|RUNPATH)\).*\[(.*)\]/\2/p')
for entry in ${runpath//:/ }; do
  [[ $entry == "\$ORIGIN"* ]] || fail "the program's run path holds $entry"
done
if missing=$(ldd "$installed" 2>&1 | grep 'not found'); then
  fail "the program misses libraries: $missing"
fi

# The Debian package that holds FILE, as dpkg knows it: under the path given,
# the other side of the merged /usr, or where its links lead.
packageOf() {
  local path candidates owner
  candidates=("$1")
  case $1 in
    /usr/*) candidates+=("${1#/usr}") ;;
    *) candidates+=("/usr$1") ;;
  esac
  candidates+=("$(readlink -f "$1")")
  for path in "${candidates[@]}"; do
    if owner=$(dpkg-query -S "$path" 2>/dev/null); then
      owner=${owner%%: *}
      echo "${owner%%:*}"
      return 0
    fi
  done
  return 1
}

# Each library that the program names (its NEEDED entries), where the loader
# finds it, belongs to a package that Depends names; and so does each Qt
# plugin that Qt loads at run time. (The versions are dpkg-shlibdeps's, from
# each library's own shlibs or symbols file; some ask for none.)
loaded=$(ldd "$installed" 2>/dev/null || true)
needed=$(readelf -d "$installed" | sed -nE 's/.*\(NEEDED\).*\[(.*)\]/\1/p')
[[ -n $needed ]] || fail "the program names no shared library"
for library in $needed; do
  path=$(awk -v lib="$library" '$1 == lib && $2 == "=>" { print $3 }' <<<"$loaded")
  if [[ -z $path ]]; then
    fail "the loader does not find $library"
  elif [[ $path == "$root"/* ]]; then
    continue  # one of the package's own
  elif ! package=$(packageOf "$path"); then
    fail "$library ($path) belongs to no Debian package"
  elif ! grep -qx "$package" <<<"$dependsNames"; then
    fail "Depends does not name $package, which holds $library"
  fi
done
while IFS= read -r plugin; do
  [[ -n $plugin ]] || continue
  if ! package=$(packageOf "$plugin"); then
    fail "the Qt plugin $plugin belongs to no Debian package"
  elif ! grep -qx "$package" <<<"$dependsNames"; then
    fail "Depends does not name $package, which holds the Qt plugin $(basename "$plugin")"
  fi
done <"$runtimePlugins"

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
