# Sourced by the package tests: builds Korbelin's Debian package with CPack.
#   buildPackage CPACK CPACK_CONFIG BUILD_CONFIG OUT_DIR
# prints the path of the one .deb it made; BUILD_CONFIG may be empty.
buildPackage() {
  local cpack=$1 cpackConfig=$2 buildConfig=$3 out=$4
  local args=(--config "$cpackConfig" -G DEB -B "$out")
  [[ -z $buildConfig ]] || args+=(-C "$buildConfig")
  if ! timeout 240 "$cpack" "${args[@]}" >"$out.log" 2>&1; then
    cat "$out.log" >&2
    echo "FAIL: cpack -G DEB failed" >&2
    return 1
  fi
  local debs
  shopt -s nullglob
  debs=("$out"/*.deb)
  shopt -u nullglob
  if ((${#debs[@]} != 1)); then
    cat "$out.log" >&2
    echo "FAIL: expected one .deb, found ${#debs[@]}" >&2
    return 1
  fi
  echo "${debs[0]}"
}
