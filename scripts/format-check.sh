#!/usr/bin/env bash
# format-check.sh -- lists the C++ files that do not match .clang-format and fails when there is one.
# With --fix it reformats them in place instead.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "format-check.sh: clang-format is not installed" >&2; exit 2; }
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
status=0
for f in "${files[@]}"; do
  if ! clang-format --dry-run -Werror "$f" >/dev/null 2>&1; then
    echo "$f"
    status=1
  fi
done
[ $status -eq 0 ] && echo "format-check.sh: every file matches .clang-format"
exit $status
