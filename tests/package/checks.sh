# checks.sh -- what the package's own checks share: a folder of their own, removed at the end, and
# every failure reported and counted, so that one run names them all. Sourced first thing.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
