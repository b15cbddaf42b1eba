#!/usr/bin/env bash
# Fails, naming the files, when clang-format would change any C++ file that
# git tracks. The version is pinned, so that the verdict does not change with
# the Debian release: CLANG_FORMAT names another binary of that version.
#
#   scripts/check_format.sh          check
#   scripts/check_format.sh --fix    rewrite the files in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

version=14
tool=${CLANG_FORMAT:-clang-format-$version}
command -v "$tool" >/dev/null || { echo "check_format: $tool is not installed (Debian package clang-format-$version)" >&2; exit 1; }
"$tool" --version | grep -q "version $version\." || { echo "check_format: $tool is not clang-format $version" >&2; exit 1; }

mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --fix ]]; then
  "$tool" -i "${files[@]}"
  exit 0
fi
unformatted=()
for f in "${files[@]}"; do
  "$tool" --dry-run --Werror "$f" >/dev/null 2>&1 || unformatted+=("$f")
done
if ((${#unformatted[@]})); then
  echo "check_format: clang-format $version would change ${#unformatted[@]} file(s):" >&2
  printf '  %s\n' "${unformatted[@]}" >&2
  echo "run scripts/check_format.sh --fix" >&2
  exit 1
fi
echo "check_format: all ${#files[@]} C++ files are formatted"
