#!/usr/bin/env bash
# check-po.sh -- the translations are well-formed, complete, and made from the texts the sources show.
set -euo pipefail
cd "$(dirname "$0")/.."
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The texts of a template, one sorted list without its header.
texts() { msgcat --no-location --sort-output --no-wrap "$1" | sed '/^"POT-Creation-Date:/d'; }
bash scripts/extract-texts.sh "$work/fresh.pot"
if ! diff -u <(texts po/tarvosk.pot) <(texts "$work/fresh.pot"); then
  echo "po/tarvosk.pot does not hold the texts of the sources: run scripts/update-po.sh" >&2
  exit 1
fi
for po in po/*.po; do
  msgfmt --check -o /dev/null "$po"
  # msgcmp fails for a text of the template that the translation lacks or leaves empty or fuzzy.
  if ! msgcmp "$po" po/tarvosk.pot; then
    echo "$po: not every text of po/tarvosk.pot is translated" >&2
    exit 1
  fi
done
