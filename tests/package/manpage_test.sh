#!/usr/bin/env bash
# manpage_test.sh -- the manual page renders without a warning and says what the program says:
# the options of --help (in both languages), the version, and every exit code the program has.
# Usage: manpage_test.sh <program> <manual page> <source directory>
set -u
program=$1
page=$2
source_dir=$3
if ! command -v man >/dev/null 2>&1; then
  echo "man is not installed: skipped"
  exit 77
fi
# shellcheck source=checks.sh
. "$(dirname "$0")/checks.sh"

# Rendered as a reader sees it, every warning of groff and man on standard error.
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" >"$work/page" 2>"$work/warnings"
[ -s "$work/warnings" ] && { sed 's/^/  | /' "$work/warnings"; fail "the manual page renders with warnings"; }
[ -s "$work/page" ] || fail "the manual page renders empty"

# The lines of one section: from its heading to the next.
section() { awk -v name="$1" '/^[A-Z]/ { inside = ($0 == name); next } inside' "$work/page"; }
# The tag lines of a section: the ones at the first indentation that begin with a dash or a digit.
tags() { section "$1" | grep -E '^       [-0-9]' | sed 's/^       //'; }

tags OPTIONS >"$work/tags"
grep -oE -- '^--[a-z][a-z-]*' "$work/tags" | sort -u >"$work/man-options"
for lang in en de; do
  "$program" --lang "$lang" --help >"$work/help" 2>&1 || fail "--help ($lang) failed"
  # The option lines of the usage: two spaces, the option and its value, two or more spaces.
  grep -E '^  --' "$work/help" >"$work/help-options"
  [ -s "$work/help-options" ] || fail "--help ($lang) lists no options"
  grep -oE -- '--[a-z][a-z-]*' "$work/help-options" | sort -u >"$work/help-names"
  if ! cmp -s "$work/help-names" "$work/man-options"; then
    echo "  --help ($lang) against the manual page:"
    diff "$work/help-names" "$work/man-options" | sed 's/^/  | /'
    fail "the options of --help ($lang) and of the manual page differ"
  fi
  # An option's value is named alike: "--scale N" in both.
  sed -E 's/^  (--[^ ]+( [^ ]+)?)  .*/\1/' "$work/help-options" | while read -r signature; do
    grep -qE -- "^$signature( |\$)" "$work/tags" || echo "$signature"
  done >"$work/unlike"
  [ -s "$work/unlike" ] && fail "the manual page writes these unlike --help ($lang): $(paste -sd, "$work/unlike")"
done

# Every exit code of the program is explained, and no other.
sed -nE 's/^constexpr int (Exit|Error)[A-Za-z]+ = ([0-9]+);.*/\2/p' \
  "$source_dir/src/screen/exitcodes.h" "$source_dir/src/platform/machine/failure.h" | sort -n >"$work/codes"
[ "$(wc -l <"$work/codes")" -ge 10 ] || fail "the exit codes were not found in the sources"
tags "EXIT STATUS" | grep -oE '[0-9]+' | sort -n >"$work/man-codes"
if ! cmp -s "$work/codes" "$work/man-codes"; then
  diff "$work/codes" "$work/man-codes" | sed 's/^/  | /'
  fail "the exit codes of the program and of the manual page differ"
fi

# The version in the page's footer is the program's.
version=$("$program" --version)
tail -n 1 "$work/page" | grep -qF "$version" || fail "the page's footer does not name $version"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the manual page renders cleanly and agrees with the program"
