#!/usr/bin/env bash
# check-layers.sh -- fails when a source file includes a header of a layer above its own, or when
# includes go round in a circle.
# The order, lowest first: platform < lang < screen < dialogs < labyrinth < party < events < shell < main.cpp.
# The platform is in rooms of one concern each (platform/files/, platform/input/, ...) beside the
# backends' folders (platform/sdl/, platform/web/, platform/headless/) and the core's inner
# headers (platform/core/). Above the platform, nothing includes backend.h, an inner header or a
# backend's; a folder of the platform that is neither a room nor a backend is an error.
# A module is x.cpp with x.h (and for a room's x.cpp the inner header platform/core/x.h); module A
# depends on B when a file of A includes a header of B. Those dependencies must have an order:
# no circle, however long, in any layer.
# Usage: check-layers.sh [root]; the root holds src/ (the checkout unless given).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
layers=(platform lang screen dialogs labyrinth party events shell)
rooms=(files input video machine settings speech)
backends=(sdl web headless)
backend_folders=$(IFS='|' && echo "${backends[*]/%//}")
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
# Every folder of the platform is a room, a backend or the inner headers.
for dir in src/platform/*/; do
  dir=${dir%/}
  dir=${dir#src/platform/}
  [[ " ${rooms[*]} ${backends[*]} core " == *" $dir "* ]] && continue
  echo "src/platform/$dir: a folder of the platform that is neither a room nor a backend"
  status=1
done
# The owner of each inner header: the file of the same name in a room (or in the platform's own
# folder).
declare -A owner
for file in "${files[@]}"; do
  [[ "$file" =~ ^src/platform/(([^/]+)/)?([^/]+)\.cpp$ ]] || continue
  [ -z "${BASH_REMATCH[2]}" ] || [[ " ${rooms[*]} " == *" ${BASH_REMATCH[2]} "* ]] || continue
  name=${BASH_REMATCH[3]%_posix}
  name=${name%_windows}
  owner[$name]="platform/${BASH_REMATCH[1]}$name"
done
# The module of a source file (in REPLY): its path under src without the extension; the inner
# header platform/core/x.h belongs to its owner's module, and a host's pair x_posix.cpp and
# x_windows.cpp are the one module x.
module() {
  REPLY=${1%.*}
  REPLY=${REPLY%_posix}
  REPLY=${REPLY%_windows}
  if [[ "$REPLY" == platform/core/* ]] && [ -n "${owner[${REPLY#platform/core/}]:-}" ]; then
    REPLY=${owner[${REPLY#platform/core/}]}
  fi
}
edges=""
declare -A where
for file in "${files[@]}"; do
  own=${file#src/}
  own=${own%%/*}
  if [ "$file" = src/main.cpp ]; then own_rank=${#layers[@]}; else own_rank=$(rank "$own"); fi
  # Every spelling of an include: spaces before and after the '#', quotes or angle brackets.
  includes=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]([^>"]+)[>"].*/\1:\2/' || true)
  while IFS=: read -r line header; do
    [ -n "$line" ] || continue
    if [ -f "src/$header" ]; then
      module "${file#src/}"
      from=$REPLY
      module "$header"
      to=$REPLY
      if [ "$from" != "$to" ]; then
        edges+="$from $to"$'\n'
        [ -n "${where["$from $to"]:-}" ] || where["$from $to"]="$file:$line"
      fi
    fi
    target=${header%%/*}
    target_rank=$(rank "$target")
    [ "$target_rank" -lt 0 ] && continue  # a header of the same folder or of the system
    if [ "$target_rank" -gt "$own_rank" ]; then
      echo "$file:$line: includes $header, a layer above $own"
      status=1
    fi
    # What a backend supplies, the inner headers and every backend are the platform's own business.
    if [ "$own" != platform ] && [[ "$header" =~ ^platform/(backend\.h|core/|$backend_folders) ]]; then
      echo "$file:$line: includes $header, which only the platform itself may use"
      status=1
    fi
  done <<<"$includes"
  # Every module a node of its own, also one that includes nothing.
  module "${file#src/}"
  edges+="$REPLY $REPLY"$'\n'
done

# tsort names every circle it finds, one module a line after a line that says so.
sorted=0
loops=$(LC_ALL=C tsort <<<"$edges" 2>&1 >/dev/null) || sorted=$?
circle=()
report_circle() {
  [ ${#circle[@]} -gt 0 ] || return 0
  local path=${circle[0]} i next
  for i in "${circle[@]:1}"; do path+=" -> $i"; done
  echo "a circle of includes: $path -> ${circle[0]}"
  for i in "${!circle[@]}"; do
    next=${circle[$(((i + 1) % ${#circle[@]}))]}
    echo "  ${where["${circle[$i]} $next"]}: ${circle[$i]} includes $next"
  done
  circle=()
  status=1
}
while read -r line; do
  case "$line" in
    *"input contains a loop"*) report_circle ;;
    "tsort: "*) circle+=("${line#tsort: }") ;;
  esac
done <<<"$loops"
report_circle
if [ $sorted -ne 0 ] && [[ "$loops" != *"input contains a loop"* ]]; then
  echo "check-layers.sh: tsort could not order the modules: $loops" >&2
  exit 2
fi
[ $status -eq 0 ] && echo "check-layers.sh: every include points down, in no circle (${#files[@]} files)"
exit $status
