#!/usr/bin/env bash
# Builds Korbelin's Debian package with CPack and checks it with lintian,
# Debian's own package checker, showing its informational notes as well.
# Fails on any error or warning, and on any note that the program lacks a
# hardening feature: fortified calls are asked of optimised builds only. The
# one exception is AppStream's warning of a homepage that nobody configured
# (see appstream.sh).
#
#   lintian_test.sh --cpack=CPACK --cpack-config=BUILD/CPackConfig.cmake
#                   [--build-config=CONFIG]
#
# Exits 77 (skipped) when lintian is not installed.
set -euo pipefail

cpack='' cpackConfig='' buildConfig=''
for arg in "$@"; do
  case $arg in
    --cpack=*) cpack=${arg#*=} ;;
    --cpack-config=*) cpackConfig=${arg#*=} ;;
    --build-config=*) buildConfig=${arg#*=} ;;
    *) echo "usage: see the head of $0" >&2; exit 2 ;;
  esac
done
[[ -n $cpack && -n $cpackConfig ]] || { echo "usage: see the head of $0" >&2; exit 2; }

if ! command -v lintian >/dev/null; then
  echo "SKIPPED: lintian is not installed (Debian package lintian)"
  exit 77
fi

scratch=$(mktemp -d "${TMPDIR:-/tmp}/korbelin-lintian.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

source "$(dirname "${BASH_SOURCE[0]}")/build_package.sh"
deb=$(buildPackage "$cpack" "$cpackConfig" "$buildConfig" "$scratch/out") || exit 1

rc=0
report=$(LC_ALL=C.UTF-8 lintian --display-info --no-cfg "$deb" 2>"$scratch/lintian.err") || rc=$?
grep -v 'running with root privileges' "$scratch/lintian.err" >&2 || true
[[ -z $report ]] || printf '%s\n' "$report"
# lintian exits 1 when it tags an error, 2 when it could not check the package.
((rc <= 1)) || { echo "FAIL: lintian could not check $(basename "$deb") (exit status $rc)" >&2; exit 1; }

hardening='hardening-no-(relro|bindnow|pie)'
case $buildConfig in
  Release | RelWithDebInfo | MinSizeRel) hardening="hardening-no-(relro|bindnow|pie|fortify-functions)" ;;
esac
# lintian relays what appstreamcli validate-tree finds in the package as one
# tag; the package's tree is validated again to see whether that was only
# the warning that appstream.sh lets pass.
findings=$(grep -E '^[EW]: ' <<<"$report" || true)
if [[ -n $findings ]] && ! grep -Evq '^[EW]: [^ ]+ appstream-metadata-validation-failed( |$)' <<<"$findings"; then
  dpkg -x "$deb" "$scratch/root"
  source "$(dirname "${BASH_SOURCE[0]}")/appstream.sh"
  # The metainfo wherever the package puts it.
  mapfile -t metainfos < <(find "$scratch/root" -path '*/share/metainfo/*.xml' -type f)
  if ((${#metainfos[@]})) &&
    appstreamPasses "${metainfos[0]}" appstreamcli validate-tree --no-net "$scratch/root"; then
    findings=
  fi
fi
if [[ -n $findings ]] || grep -Eq "^I: [^ ]+ $hardening( |$)" <<<"$report"; then
  echo "FAIL: lintian found errors, warnings or missing hardening in $(basename "$deb")" >&2
  exit 1
fi
echo "OK: lintian passes $(basename "$deb")"
