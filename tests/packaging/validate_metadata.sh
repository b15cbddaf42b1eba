#!/usr/bin/env bash
# Validates Korbelin's desktop metadata with the freedesktop tools.
#   validate_metadata.sh desktop  FILE.desktop       (desktop-file-validate)
#   validate_metadata.sh metainfo FILE.metainfo.xml  (appstreamcli validate;
#                                                    see appstream.sh)
# Exits 77 (skipped) when the tool is not installed.
set -euo pipefail

usage() {
  echo "usage: $0 desktop|metainfo FILE" >&2
  exit 2
}
(($# == 2)) || usage
kind=$1
file=$2
[[ -f $file ]] || { echo "FAIL: no such file: $file" >&2; exit 1; }

case $kind in
  desktop)
    tool=desktop-file-validate
    package=desktop-file-utils
    ;;
  metainfo)
    tool=appstreamcli
    package=appstream
    ;;
  *) usage ;;
esac

if ! command -v "$tool" >/dev/null; then
  echo "SKIPPED: $tool is not installed (Debian package $package)"
  exit 77
fi

case $kind in
  desktop)
    # desktop-file-validate exits 0 even on some errors ("will be fatal in the
    # future"), so its report is read too: errors and warnings fail, hints pass.
    rc=0
    report=$(desktop-file-validate "$file" 2>&1) || rc=$?
    [[ -z $report ]] || printf '%s\n' "$report"
    if ((rc != 0)) || grep -Eq ': (error|warning): ' <<<"$report"; then
      echo "FAIL: desktop-file-validate found errors or warnings in $file" >&2
      exit 1
    fi
    ;;
  metainfo)
    # Fails on errors and warnings; infos and pedantic notes pass.
    source "$(dirname "${BASH_SOURCE[0]}")/appstream.sh"
    if ! appstreamPasses "$file" appstreamcli validate --no-net "$file"; then
      echo "FAIL: appstreamcli found errors or warnings in $file" >&2
      exit 1
    fi
    ;;
esac
echo "OK: $file"
