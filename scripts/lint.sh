#!/usr/bin/env bash
# lint.sh -- cppcheck and clang-tidy over the game, the tools, the tests, the benchmarks and the fuzzers.
# Only checks that point at faults are on; the script fails when one of them finds something.
set -euo pipefail
# The build directory to configure, build-lint in the checkout unless given; a relative one is
# taken from where the script was started, and it may lie outside the checkout.
build=$(realpath -m "${1:-$(dirname "$0")/../build-lint}")
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)
[ "$jobs" -gt 6 ] && jobs=6  # the machine is shared with the build and the tests
for tool in cppcheck clang-tidy run-clang-tidy clang++; do
  command -v "$tool" >/dev/null || { echo "lint.sh: $tool is not installed" >&2; exit 2; }
done

# clang's view of every source file, benchmarks and fuzzers included; only the English texts,
# which the build makes from po/en.po, need building first.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVOSK_BENCHMARKS=ON -DTARVOSK_FUZZERS=ON -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
cmake --build "$build" --target english_texts -j "$jobs" >/dev/null

# Left out, because in this code they flag only what is meant: mixed int arithmetic that
# cannot overflow on a 640x480 screen, repeated branches that mirror the game's rules, struct
# padding, and copies in tests that are snapshots taken before the state changes.
checks='-*,bugprone-*,clang-analyzer-*,performance-*'
checks+=',-bugprone-easily-swappable-parameters,-bugprone-narrowing-conversions'
checks+=',-bugprone-implicit-widening-of-multiplication-result,-bugprone-misplaced-widening-cast'
checks+=',-bugprone-branch-clone,-clang-analyzer-optin.performance.Padding'
checks+=',-performance-inefficient-vector-operation,-performance-inefficient-string-concatenation'
checks+=',-performance-unnecessary-copy-initialization,-performance-unnecessary-value-param'
checks+=',readability-misleading-indentation,readability-container-size-empty'

sources="$root/(src|tools|tests|benchmarks|fuzz)/"
tidy_out=$(run-clang-tidy -p "$build" -j "$jobs" -quiet -checks="$checks" -header-filter="$sources.*" \
  "$sources" 2>&1 || true)
# A header's finding is reported once for every file that includes it; a file clang cannot
# parse is not analysed and counts as a finding too.
tidy_findings=$(printf '%s\n' "$tidy_out" | sed 's/\x1b\[[0-9;]*m//g' | grep -E "^$root/.*: (warning|error): " | sort -u || true)

# Cppcheck 2.10 matches its filter against the paths relative to the current directory when the
# build directory lies in the checkout, and against the whole paths when it lies outside: both are given.
filters=()
for dir in src tools tests benchmarks fuzz; do filters+=("--file-filter=$dir/*" "--file-filter=$root/$dir/*"); done
cppcheck_findings=$(cppcheck --enable=warning,portability --std=c++20 --inline-suppr -j "$jobs" --quiet \
  --library=googletest --suppress=missingIncludeSystem --project="$build/compile_commands.json" \
  "${filters[@]}" --template='{file}:{line}: {severity}: {message} [{id}]' 2>&1 || true)

status=0
if [ -n "$tidy_findings" ]; then
  printf '%s\n' "$tidy_findings"
  status=1
fi
if [ -n "$cppcheck_findings" ]; then
  printf '%s\n' "$cppcheck_findings"
  status=1
fi
[ $status -eq 0 ] && echo "lint.sh: no findings"
exit $status
