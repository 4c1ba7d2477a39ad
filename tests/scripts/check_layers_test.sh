#!/usr/bin/env bash
# check_layers_test.sh -- the layer check on small trees: every spelling of an include is seen and
# read from where the compiler finds it, a backend's header is refused above the platform, a circle
# of includes in any layer or tool is named once, a header that declares another file's functions
# is refused, and a tree it cannot list is a failure.
# Usage: check_layers_test.sh <source directory>
set -u
check="$1/scripts/check-layers.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A tree of one file per layer that all include downwards, plus the file of the case.
tree() {
  rm -rf "${work:?}/tree" && mkdir -p "$work/tree/src"
  local layer
  for layer in platform lang screen dialogs labyrinth party events shell; do
    mkdir -p "$work/tree/src/$layer"
    printf '// %s.h -- a layer.\n#pragma once\n' "$layer" >"$work/tree/src/$layer/$layer.h"
  done
  mkdir -p "$work/tree/src/platform/web" "$work/tree/src/platform/sdl"
  printf '#pragma once\n' >"$work/tree/src/platform/web/webstate.h"
  printf '#include "lang/lang.h"\n#include <string>\n#include "platform/platform.h"\n' >"$work/tree/src/screen/ok.cpp"
  printf '#include "shell/shell.h"\n#include "platform/platform.h"\n' >"$work/tree/src/main.cpp"
}

# judge <name> <exit code> <text the output holds>: runs the check on the tree as it stands.
judge() {
  local name=$1 code=$2 text=$3 out rc
  out=$(bash "$check" "$work/tree" 2>&1)
  rc=$?
  if [ "$rc" != "$code" ] || [[ "$out" != *"$text"* ]]; then
    echo "FAIL $name: exit $rc, wanted $code with \"$text\"; output:"
    echo "$out"
    failures=$((failures + 1))
  fi
}

# expect <name> <exit code> <text the output holds> <file> <its lines>
expect() {
  local name=$1 code=$2 text=$3 file=$4 lines=$5
  tree
  if [ -n "$file" ]; then
    mkdir -p "$(dirname "$work/tree/$file")"
    printf '%b' "$lines" >"$work/tree/$file"
  fi
  judge "$name" "$code" "$text"
}

# One case a row: name | exit code | what the output holds | file | its lines.
while IFS='|' read -r name code text file lines; do
  expect "$name" "$code" "$text" "$file" "$lines"
done <<'CASES'
a tree that includes downwards|0|every include points down||
an include upwards|1|src/screen/up.cpp:2: includes shell/shell.h, a layer above screen|src/screen/up.cpp|#include "lang/lang.h"\n#include "shell/shell.h"\n
spaces around the #|1|src/screen/up.cpp:1: includes events/events.h|src/screen/up.cpp|  #  include   "events/events.h"\n
a tab after include|1|includes party/party.h|src/dialogs/up.cpp|#include\t"party/party.h"\n
angle brackets|1|src/lang/up.h:1: includes screen/screen.h, a layer above lang|src/lang/up.h|#include <screen/screen.h>\n
the browser backend above the platform|1|includes platform/web/webstate.h, which only the platform|src/shell/web.cpp|#include "platform/web/webstate.h"\n
another backend in angle brackets|1|includes platform/sdl/sdlstate.h, which only the platform|src/screen/sdl.cpp|#include <platform/sdl/sdlstate.h>\n
the platform's core header|1|includes platform/core/heap.h, which only the platform|src/lang/core.cpp|#include "platform/core/heap.h"\n
the platform's own backend|0|every include points down|src/platform/web/display.cpp|#include "platform/web/webstate.h"\n#include "platform/core/heap.h"\n
an include in a comment|0|every include points down|src/screen/note.cpp|// #include "shell/shell.h" would point up\n
a relative include upwards|1|src/labyrinth/up.cpp:1: includes shell/shell.h, a layer above labyrinth|src/labyrinth/up.cpp|#include "../shell/shell.h"\n
a relative include downwards|0|every include points down|src/party/down.cpp|#include "../lang/lang.h"\n#include "./party.h"\n
a relative include out of the source folders|1|src/party/out.cpp:1: includes ../../x.h, outside the source folders|src/party/out.cpp|#include "../../x.h"\n
a relative include above the root|1|src/party/out.cpp:1: includes ../../../x.h, outside the source folders|src/party/out.cpp|#include "../../../x.h"\n
a tool that includes a layer above the platform|1|tools/assets/pic.cpp:1: includes screen/screen.h, a layer above tools/assets|tools/assets/pic.cpp|#include "screen/screen.h"\n
a tool that includes the platform|0|every include points down|tools/assets/font.cpp|#include "platform/platform.h"\n
a room of the platform|0|every include points down|src/shell/file.cpp|#include "platform/files/dos.h"\n
a folder of the platform no room or backend|1|src/platform/misc: a folder of the platform that is neither a room nor a backend|src/platform/misc/x.h|#pragma once\n
CASES

# Circles in any layer: files=contents, several joined by ';', written into the tree of the
# first table (which holds src/platform/platform.h and src/platform/web/webstate.h).
circle() {
  local name=$1 code=$2 text=$3 files=$4 entry
  tree
  IFS=';' read -ra entries <<<"$files"
  for entry in "${entries[@]}"; do
    mkdir -p "$(dirname "$work/tree/${entry%%=*}")"
    printf '%b' "${entry#*=}" >"$work/tree/${entry%%=*}"
  done
  judge "$name" "$code" "$text"
}

# One case a row: name | exit code | what the output holds | files.
while IFS='|' read -r name code text files; do
  circle "$name" "$code" "$text" "$files"
done <<'CASES'
two core files through their headers|1|src/platform/b.cpp:2: platform/b includes platform/a|src/platform/a.h=#pragma once\n;src/platform/a.cpp=#include "platform/a.h"\n#include "platform/b.h"\n;src/platform/b.h=#pragma once\n;src/platform/b.cpp=#include "platform/b.h"\n#include "platform/a.h"\n
three modules round through a core header|1|platform/c includes platform/a|src/platform/core/b.h=#pragma once\n;src/platform/a.cpp=#include "platform/core/b.h"\n;src/platform/b.cpp=#include "platform/c.h"\n;src/platform/c.h=#pragma once\n;src/platform/c.cpp=#include "platform/a.h"\n;src/platform/a.h=#pragma once\n
two headers that include each other|1|a circle of includes:|src/platform/a.h=#pragma once\n#include "platform/b.h"\n;src/platform/b.h=#pragma once\n#include "platform/a.h"\n
a backend and the core|1|platform/web/input includes platform/keys|src/platform/web/input.cpp=#include "platform/keys.h"\n;src/platform/keys.h=#pragma once\n;src/platform/keys.cpp=#include "platform/web/input.h"\n;src/platform/web/input.h=#pragma once\n
a module of a file, its header and its core header|0|in no circle|src/platform/a.h=#pragma once\n;src/platform/core/a.h=#pragma once\n#include "platform/a.h"\n;src/platform/a.cpp=#include "platform/a.h"\n#include "platform/core/a.h"\n#include "platform/b.h"\n;src/platform/b.h=#pragma once\n
a chain that never comes back|0|in no circle|src/platform/a.cpp=#include "platform/b.h"\n;src/platform/b.h=#pragma once\n#include "platform/c.h"\n;src/platform/c.h=#pragma once\n;src/platform/c.cpp=#include "platform/c.h"\n#include "platform/web/webstate.h"\n
a circle of two headers above the platform|1|src/screen/b.h:2: screen/b includes screen/a|src/screen/a.h=#pragma once\n#include "screen/b.h"\n;src/screen/b.h=#pragma once\n#include "screen/a.h"\n
two modules of a layer through their files|1|src/dialogs/b.cpp:2: dialogs/b includes dialogs/a|src/dialogs/a.h=#pragma once\n;src/dialogs/a.cpp=#include "dialogs/a.h"\n#include "dialogs/b.h"\n;src/dialogs/b.h=#pragma once\n;src/dialogs/b.cpp=#include "dialogs/b.h"\n#include "dialogs/a.h"\n
a layer's modules in a chain, one split off below both|0|in no circle|src/dialogs/box.h=#pragma once\n;src/dialogs/box.cpp=#include "dialogs/box.h"\n;src/dialogs/message.cpp=#include "dialogs/box.h"\n#include "dialogs/file.h"\n;src/dialogs/file.h=#pragma once\n;src/dialogs/file.cpp=#include "dialogs/box.h"\n
two tools through their headers beside them|1|tools/assets/b.h:2: tools/assets/b includes tools/assets/a|tools/assets/a.h=#pragma once\n#include "b.h"\n;tools/assets/b.h=#pragma once\n#include "a.h"\n
a circle through a relative include|1|src/screen/b.cpp:1: screen/b includes screen/a|src/screen/a.h=#pragma once\n#include "screen/b.h"\n;src/screen/b.h=#pragma once\n;src/screen/b.cpp=#include "./a.h"\n
CASES

# Headers and the functions the files define. A file's contents hold ';', so here the files are
# fields of their own: name | exit code | what the output holds | file=contents | ...
sources() {
  local name=$1 code=$2 text=$3 files=$4 entry
  tree
  IFS='|' read -ra entries <<<"$files"
  for entry in "${entries[@]}"; do
    mkdir -p "$(dirname "$work/tree/${entry%%=*}")"
    printf '%b' "${entry#*=}" >"$work/tree/${entry%%=*}"
  done
  judge "$name" "$code" "$text"
}
while IFS='|' read -r name code text files; do
  sources "$name" "$code" "$text" "$files"
done <<'CASES'
a header that declares another file's function|1|src/dialogs/file.h: declares drawFile, which src/dialogs/filedraw.cpp defines|src/dialogs/file.h=#pragma once\nvoid openFile();\nvoid drawFile(int x);\n|src/dialogs/file.cpp=#include "dialogs/file.h"\nvoid openFile() { drawFile(1); }\n|src/dialogs/filedraw.cpp=#include "dialogs/file.h"\nvoid drawFile(int x) {}\n
a header without a file of its own|1|tools/assets/all.h: declares paintWeapons, which tools/assets/weapons.cpp defines|tools/assets/all.h=#pragma once\nstruct Set {\n  int count;\n  void paintWeapons();\n};\nvoid paintWeapons(Set& set);\n|tools/assets/weapons.cpp=#include "all.h"\n\nvoid\npaintWeapons(Set& set) {\n  if (set.count) {\n  }\n}\n
an inner header declares another room's function|1|src/platform/core/keys.h: declares takeKey, which src/platform/files/disk.cpp defines, not src/platform/input/keys.cpp|src/platform/core/keys.h=#pragma once\nint takeKey();\n|src/platform/input/keys.cpp=#include "platform/core/keys.h"\n|src/platform/files/disk.cpp=int takeKey() { return 0; }\n
each header its own file's|0|each header its own file's|src/dialogs/file.h=#pragma once\n#include <string>\n// void drawFile();\nusing Draw = void (*)(int);\nconstexpr int Rows = sizeof(int);\nstd::string fileName(const std::string& path, int rows = {});\ninline int half(int x) { return x / 2; }\n|src/dialogs/file.cpp=#include "dialogs/file.h"\nstd::string fileName(const std::string& path, int rows) {\n  const char* brace = "}";\n  return path + brace + std::to_string(rows + 1'000'000);\n}\n|src/dialogs/filedraw.cpp=namespace {\nvoid drawFile() {}\nint half(int x) { return x; }\n}  // namespace\nstatic std::string fileName(int) { return {}; }\n
a host's pair of files for one header|0|each header its own file's|src/platform/files/lock.h=#pragma once\nbool lockFolder();\n|src/platform/files/lock_posix.cpp=#include "platform/files/lock.h"\nbool lockFolder() { return true; }\n|src/platform/files/lock_windows.cpp=#include "platform/files/lock.h"\nbool lockFolder() { return false; }\n
a backend's header and another backend's same function|0|each header its own file's|src/platform/web/display.h=#pragma once\nbool presentFrame(bool force);\n|src/platform/web/display.cpp=#include "platform/web/display.h"\nbool presentFrame(bool force) { return force; }\n|src/platform/sdl/present.cpp=bool presentFrame(bool force) { return !force; }\n
CASES

# A circle is named once, however often tsort comes across it.
circle "a circle named once" 1 "a circle of includes" 'src/platform/a.h=#pragma once\n#include "platform/b.h"\n;src/platform/b.h=#pragma once\n#include "platform/a.h"\n;src/platform/a.cpp=#include "platform/a.h"\n#include "platform/b.h"\n;src/platform/b.cpp=#include "platform/b.h"\n#include "platform/a.h"\n'
named=$(bash "$check" "$work/tree" 2>&1 | grep -c "a circle of includes")
if [ "$named" != 1 ]; then
  echo "FAIL a circle named once: named $named times"
  failures=$((failures + 1))
fi

# A tree without sources is not a tree whose includes all point down.
for empty in "src/screen" ""; do
  rm -rf "${work:?}/tree" && mkdir -p "$work/tree/$empty"
  out=$(bash "$check" "$work/tree" 2>&1)
  rc=$?
  if [ $rc -eq 0 ] || [[ "$out" == *"points down"* ]]; then
    echo "FAIL a tree with nothing but \"$empty\" passed: $out"
    failures=$((failures + 1))
  fi
done

[ $failures -eq 0 ] && echo "check_layers_test.sh: every case as expected"
exit $((failures > 0))
