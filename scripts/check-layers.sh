#!/usr/bin/env bash
# check-layers.sh -- fails when a source file includes a header of a layer above its own.
# The order, lowest first: platform < lang < screen < dialogs < labyrinth < party < events < shell < main.cpp.
# Above the platform, nothing includes the platform's own headers for its core and backends.
set -euo pipefail
cd "$(dirname "$0")/.."
layers=(platform lang screen dialogs labyrinth party events shell)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
status=0
while IFS= read -r file; do
  own=${file#src/}
  own=${own%%/*}
  if [ "$file" = src/main.cpp ]; then own_rank=${#layers[@]}; else own_rank=$(rank "$own"); fi
  while IFS=: read -r line header; do
    target=${header%%/*}
    target_rank=$(rank "$target")
    [ "$target_rank" -lt 0 ] && continue  # a header of the same folder or of the system
    if [ "$target_rank" -gt "$own_rank" ]; then
      echo "$file:$line: includes $header, a layer above $own"
      status=1
    fi
    # The platform's core and backends are its own business.
    if [ "$own" != platform ] && [[ "$header" =~ ^platform/(backend\.h|core\.h|sdl/|headless/) ]]; then
      echo "$file:$line: includes $header, which only the platform itself may use"
      status=1
    fi
  done < <(grep -n '^#include "' "$file" | sed -E 's/^([0-9]+):#include "([^"]+)".*/\1:\2/')
done < <(git ls-files --cached --others --exclude-standard 'src/*.cpp' 'src/*.h' | sort)
[ $status -eq 0 ] && echo "check-layers.sh: every include points down"
exit $status
