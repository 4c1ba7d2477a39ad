#!/usr/bin/env bash
# extract-texts.sh -- writes the template of every text the game shows (the tr and trKey calls) to $1.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files 'src/*.cpp' | sort)
xgettext --from-code=UTF-8 --language=C++ -k --keyword=tr --keyword=trKey --add-location=file --no-wrap \
  --package-name=tarvosk --msgid-bugs-address=none -o "$1" "${sources[@]}"
