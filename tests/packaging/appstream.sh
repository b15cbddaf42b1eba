# Sourced by the packaging tests: AppStream's validator, run as
#   appstreamPasses METAINFO appstreamcli validate|validate-tree --no-net PATH
# prints appstreamcli's report and returns 0 when it has no error and no
# warning. One warning alone is let pass, url-homepage-missing when METAINFO
# names no homepage: the homepage is the packager's to give
# (KORBELIN_HOMEPAGE_URL), and no address is made up to hush the warning.
# AppStream 0.16 does not raise it; 1.0 does.
appstreamPasses() {
  local metainfo=$1
  shift
  local rc=0 report
  report=$(LC_ALL=C.UTF-8 "$@" 2>&1) || rc=$?
  [[ -z $report ]] || printf '%s\n' "$report"
  ((rc != 0)) || return 0
  # Each finding reads "E: WHERE TAG [details]" or "W: WHERE TAG [details]",
  # indented under the file's name in the report of validate-tree.
  local tags
  tags=$(sed -nE 's/^ *[EW]: [^ ]+ ([A-Za-z0-9-]+).*/\1/p' <<<"$report" | sort -u)
  if [[ $tags == url-homepage-missing ]] && ! grep -q '<url type="homepage">' "$metainfo"; then
    echo "note: the one warning is url-homepage-missing: no homepage was configured" \
      "(KORBELIN_HOMEPAGE_URL), and none is made up"
    return 0
  fi
  return 1
}
