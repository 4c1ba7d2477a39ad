#!/usr/bin/env bash
# check-layers.sh -- fails when a source file includes a header of a layer above its own.
# The order, lowest first: platform < lang < screen < dialogs < labyrinth < party < events < shell < main.cpp.
# Above the platform, nothing includes the platform's own headers for its core and backends.
# Usage: check-layers.sh [root]; the root holds src/ (the checkout unless given).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
layers=(platform lang screen dialogs labyrinth party events shell)
rank() {
  local i
  for i in "${!layers[@]}"; do [ "${layers[$i]}" = "$1" ] && { echo "$i"; return; }; done
  echo -1
}
# Listed from the folder itself, not from git: a tree that is no checkout is checked all the same,
# and a tree without a single source file is an error, never a pass.
if [ ! -d src ]; then
  echo "check-layers.sh: no src folder in $(pwd)" >&2
  exit 2
fi
mapfile -t files < <(find src -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
if [ ${#files[@]} -eq 0 ]; then
  echo "check-layers.sh: no source file under $(pwd)/src" >&2
  exit 2
fi
status=0
for file in "${files[@]}"; do
  own=${file#src/}
  own=${own%%/*}
  if [ "$file" = src/main.cpp ]; then own_rank=${#layers[@]}; else own_rank=$(rank "$own"); fi
  # Every spelling of an include: spaces before and after the '#', quotes or angle brackets.
  includes=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1:\2/' || true)
  while IFS=: read -r line header; do
    [ -n "$line" ] || continue
    target=${header%%/*}
    target_rank=$(rank "$target")
    [ "$target_rank" -lt 0 ] && continue  # a header of the same folder or of the system
    if [ "$target_rank" -gt "$own_rank" ]; then
      echo "$file:$line: includes $header, a layer above $own"
      status=1
    fi
    # The platform's core and every backend (a folder of its own under platform/) are its own business.
    if [ "$own" != platform ] && [[ "$header" =~ ^platform/(backend\.h|core\.h|[^/]+/) ]]; then
      echo "$file:$line: includes $header, which only the platform itself may use"
      status=1
    fi
  done <<<"$includes"
done
[ $status -eq 0 ] && echo "check-layers.sh: every include points down (${#files[@]} files)"
exit $status
