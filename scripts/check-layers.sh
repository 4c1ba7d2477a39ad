#!/usr/bin/env bash
# check-layers.sh -- fails when a source file includes a header of a layer above its own, when
# includes go round in a circle, or when a header declares what another file defines.
# The order, lowest first: platform < lang < screen < dialogs < labyrinth < party < events < shell < main.cpp;
# the tools (tools/) stand beside the platform and may include its public headers only.
# The platform is in rooms of one concern each (platform/files/, platform/input/, ...) beside the
# backends' folders (platform/sdl/, platform/web/, platform/headless/) and the core's inner
# headers (platform/core/). Above the platform, nothing includes backend.h, an inner header or a
# backend's; a folder of the platform that is neither a room nor a backend is an error.
# Every include is read as the compiler finds it: a quoted one first beside the file that holds
# it, so "../shell/game.h" in labyrinth/ is shell/game.h, then from src.
# A module is x.cpp with x.h (and for a room's x.cpp the inner header platform/core/x.h); module A
# depends on B when a file of A includes a header of B. Those dependencies must have an order:
# no circle, however long, in src or tools.
# A header declares only functions its own file defines (x.h those of x.cpp, an inner header those
# of its owner): one that declares another file's hides that file's dependencies from the circle
# check. What every backend supplies (platform/backend.h) is the one header made to be defined
# elsewhere.
# Usage: check-layers.sh [root]; the root holds src/ and perhaps tools/ (the checkout unless given).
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
roots=(src)
[ -d tools ] && roots+=(tools)
mapfile -t files < <(find "${roots[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
if ! printf '%s\n' "${files[@]}" | grep -q '^src/'; then
  echo "check-layers.sh: no source file under $(pwd)/src" >&2
  exit 2
fi
status=0
declare -A exists
for file in "${files[@]}"; do exists[$file]=1; done

# Every folder of the platform is a room, a backend or the inner headers.
shopt -s nullglob
for dir in src/platform/*/; do
  dir=${dir%/}
  dir=${dir#src/platform/}
  [[ " ${rooms[*]} ${backends[*]} core " == *" $dir "* ]] && continue
  echo "src/platform/$dir: a folder of the platform that is neither a room nor a backend"
  status=1
done
shopt -u nullglob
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
# The module of a source file named from the root (in REPLY): its path without the extension,
# under src without src/; the inner header platform/core/x.h belongs to its owner's module, and
# a host's pair x_posix.cpp and x_windows.cpp are the one module x.
module() {
  REPLY=${1%.*}
  REPLY=${REPLY#src/}
  REPLY=${REPLY%_posix}
  REPLY=${REPLY%_windows}
  if [[ "$REPLY" == platform/core/* ]] && [ -n "${owner[${REPLY#platform/core/}]:-}" ]; then
    REPLY=${owner[${REPLY#platform/core/}]}
  fi
}
# A path with its "." and ".." taken out, by its spelling alone (in REPLY); "" when it climbs
# above the root.
normalise() {
  local part parts=() IFS=/
  for part in $1; do
    case "$part" in
      "" | .) ;;
      ..)
        [ ${#parts[@]} -gt 0 ] || { REPLY=""; return; }
        unset 'parts[${#parts[@]}-1]'
        ;;
      *) parts+=("$part") ;;
    esac
  done
  REPLY="${parts[*]}"
}

edges=""
declare -A where
for file in "${files[@]}"; do
  folder=$(dirname "$file")
  if [[ "$file" == tools/* ]]; then
    own=${folder}
    own_rank=0
  else
    own=${file#src/}
    own=${own%%/*}
    if [ "$file" = src/main.cpp ]; then own_rank=${#layers[@]}; else own_rank=$(rank "$own"); fi
  fi
  # Every spelling of an include: spaces before and after the '#', quotes or angle brackets.
  includes=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$file" |
    sed -E 's/^([0-9]+):[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"].*/\1:\2\3/' || true)
  while IFS=: read -r line spelled; do
    [ -n "$line" ] || continue
    quote=${spelled:0:1}
    header=${spelled:1}
    # Where the compiler finds it: beside the file for quotes (always for a path that starts
    # with "." or ".."), else from src.
    found=""
    if [ "$quote" = '"' ]; then
      normalise "$folder/$header"
      if { [ -n "$REPLY" ] && [ -n "${exists[$REPLY]:-}" ]; } || [[ "$header" == .* ]]; then
        found=$REPLY
        if [[ "$found" != src/* && "$found" != tools/* ]]; then
          echo "$file:$line: includes $header, outside the source folders"
          status=1
          continue
        fi
      fi
    fi
    if [ -z "$found" ]; then
      normalise "src/$header"
      found=$REPLY
    fi
    [[ "$found" == src/* || "$found" == tools/* ]] || continue
    if [ -n "${exists[$found]:-}" ]; then
      module "$file"
      from=$REPLY
      module "$found"
      to=$REPLY
      if [ "$from" != "$to" ]; then
        edges+="$from $to"$'\n'
        [ -n "${where["$from $to"]:-}" ] || where["$from $to"]="$file:$line"
      fi
    fi
    [[ "$found" == src/* ]] || continue
    named=${found#src/}
    target=${named%%/*}
    target_rank=$(rank "$target")
    [ "$target_rank" -lt 0 ] && continue # a file of src itself, or no layer's
    if [ "$target_rank" -gt "$own_rank" ]; then
      echo "$file:$line: includes $named, a layer above $own"
      status=1
    fi
    # What a backend supplies, the inner headers and every backend are the platform's own business.
    if [ "$own" != platform ] && [[ "$named" =~ ^platform/(backend\.h|core/|$backend_folders) ]]; then
      echo "$file:$line: includes $named, which only the platform itself may use"
      status=1
    fi
  done <<<"$includes"
  # Every module a node of its own, also one that includes nothing.
  module "$file"
  edges+="$REPLY $REPLY"$'\n'
done

# tsort names every circle it finds, one module a line after a line that says so; it may find
# the same circle more than once, which is named once.
sorted=0
loops=$(LC_ALL=C tsort <<<"$edges" 2>&1 >/dev/null) || sorted=$?
circle=()
declare -A named_circles
report_circle() {
  [ ${#circle[@]} -gt 0 ] || return 0
  local path=${circle[0]} i next key
  key=$(printf '%s\n' "${circle[@]}" | LC_ALL=C sort | tr '\n' ' ')
  if [ -z "${named_circles[$key]:-}" ]; then
    named_circles[$key]=1
    for i in "${circle[@]:1}"; do path+=" -> $i"; done
    echo "a circle of includes: $path -> ${circle[0]}"
    for i in "${!circle[@]}"; do
      next=${circle[$(((i + 1) % ${#circle[@]}))]}
      echo "  ${where["${circle[$i]} $next"]}: ${circle[$i]} includes $next"
    done
  fi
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

# The functions each file declares at its top level ("decl") and defines there outside an
# unnamed namespace ("def"), read with comments, strings and preprocessor lines left out.
read -r -d '' names_program <<'AWK' || true
function name_before_paren(s,   head, n) {
  head = substr(s, 1, index(s, "(") - 1)
  if (head ~ /=/) return ""
  sub(/[ \t\n]+$/, "", head)
  if (match(head, /operator[ \t]*[^ \t]+$/)) return substr(head, RSTART)
  if (!match(head, /[A-Za-z_][A-Za-z_0-9:]*$/)) return ""
  n = substr(head, RSTART)
  head = substr(head, 1, RSTART - 1)
  if (n ~ /::/) return ""
  if (head !~ /[A-Za-z_0-9*&>]/) return ""  # nothing before it that could be a type: a call or a macro
  if (n ~ /^(void|int|bool|char|auto|unsigned|signed|long|short|float|double|const|return|if|while|for|switch|sizeof|decltype|alignas|static_assert)$/) return ""
  return n
}
function open_only(limit,   i) {
  for (i = 1; i <= limit; ++i) if (kind[i] != "ns" && kind[i] != "anon") return 0
  return 1
}
function unnamed(limit,   i) {
  for (i = 1; i <= limit; ++i) if (kind[i] == "anon") return 1
  return 0
}
function statement_end(   s, n) {
  s = stmt
  stmt = ""
  if (s !~ /\(/) return
  if (s ~ /^[ \t\n]*(typedef|using|static_assert|friend)[ \t\n(]/) return
  n = name_before_paren(s)
  if (n != "") print FILENAME, "decl", n
}
function block_start(   s, n) {
  s = stmt
  stmt = ""
  ++depth
  kind[depth] = "other"
  if (s ~ /^[ \t\n]*(inline[ \t\n]+)?namespace[ \t\n]*$/) { kind[depth] = "anon"; return }
  if (s ~ /^[ \t\n]*(inline[ \t\n]+)?namespace[ \t\n]+[A-Za-z_]/) { kind[depth] = "ns"; return }
  if (s ~ /^[ \t\n]*extern[ \t\n]*""[ \t\n]*$/) { kind[depth] = "ns"; return }
  if (s ~ /^[ \t\n]*(template[ \t\n]*<[^>]*>[ \t\n]*)?(struct|class|enum|union)[ \t\n]/) return
  if (s !~ /\(/) return
  n = name_before_paren(s)
  if (n == "") return
  if (s ~ /^[ \t\n]*static[ \t\n]/ || unnamed(depth - 1)) return
  print FILENAME, "def", n
}
FNR == 1 { depth = 0; stmt = ""; paren = 0; incomment = 0 }
{
  line = $0
  if (!incomment && line ~ /^[ \t]*#/) {
    while (line ~ /\\$/ && (getline line) > 0) {}
    next
  }
  n = length(line)
  for (i = 1; i <= n; ++i) {
    c = substr(line, i, 1)
    if (incomment) {
      if (c == "*" && substr(line, i + 1, 1) == "/") { incomment = 0; ++i }
      continue
    }
    if (c == "/" && substr(line, i + 1, 1) == "/") break
    if (c == "/" && substr(line, i + 1, 1) == "*") { incomment = 1; ++i; continue }
    # A quote after a digit separates the digits of a number (40'000'000).
    if (c == "'" && substr(line, i - 1, 1) ~ /[0-9A-Fa-f]/) continue
    if (c == "\"" || c == "'") {
      q = c
      for (++i; i <= n; ++i) {
        d = substr(line, i, 1)
        if (d == "\\") { ++i; continue }
        if (d == q) break
      }
      if (depth == 0 || open_only(depth)) stmt = stmt q q
      continue
    }
    if (depth > 0 && !open_only(depth)) {
      if (c == "{") { ++depth; kind[depth] = "other" }
      else if (c == "}") --depth
      continue
    }
    if (c == "(") ++paren
    else if (c == ")") --paren
    if (paren > 0) { stmt = stmt c; continue }
    if (c == "{") { block_start(); continue }
    if (c == "}") { if (depth > 0) --depth; stmt = ""; continue }
    if (c == ";") { statement_end(); continue }
    stmt = stmt c
  }
  stmt = stmt "\n"
}
AWK
names=$(awk "$names_program" "${files[@]}" | LC_ALL=C sort -u)
declare -A defined_in declared_here
while read -r file what name; do
  if [ "$what" = def ]; then
    defined_in["${file%%/*} $name"]+=" $file"
    [[ "$file" == *.h ]] && declared_here["$file $name"]=1
  fi
done <<<"$names"
while read -r file what name; do
  [ "$what" = decl ] && [[ "$file" == *.h ]] || continue
  [ "$file" != src/platform/backend.h ] || continue
  [ -z "${declared_here["$file $name"]:-}" ] || continue
  definers=${defined_in["${file%%/*} $name"]:-}
  [ -n "$definers" ] || continue
  own="${file%.h}.cpp"
  if [[ "$file" == src/platform/core/* ]]; then
    module "$file"
    own="src/$REPLY.cpp"
  fi
  # A host's pair of files is the header's own file twice.
  [[ " $definers " == *" $own "* || " $definers " == *" ${own%.cpp}_posix.cpp "* ||
    " $definers " == *" ${own%.cpp}_windows.cpp "* ]] && continue
  echo "$file: declares $name, which${definers} defines, not $own"
  status=1
done <<<"$names"

[ $status -eq 0 ] && echo "check-layers.sh: every include points down, in no circle, each header its own file's (${#files[@]} files)"
exit $status
