#!/usr/bin/env bash
# update-po.sh -- gathers the game's texts into po/tarvosk.pot and merges them into every translation.
# Run it after adding or changing a text in the sources, then translate what it marks new.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/extract-texts.sh po/tarvosk.pot
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-wrap --add-location=file "$po" po/tarvosk.pot
done
