#!/usr/bin/env bash
# pointer_test.sh -- the game's cursor on the X server's own pointer: its picture (read back
# through XFixes) is the cursor the classic game draws, enlarged by the window's factor; moving
# it over the main screen leaves the window's content byte for byte as it was; an item taken
# from a hand becomes its picture. (The pointer hidden with the game's cursor: the text screen
# of window_playthrough_test.sh, and the headless tests of the cursor.) With
# --classic and with cursor=drawn in the settings the cursor is drawn into the picture instead,
# where it shows the same pixels.
# Usage: pointer_test.sh <game directory> <x_cursor>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum
source_game=$1
xcursor=$2
makeWork
StillFor=700

# A fresh copy started with this settings file and these options, taken into the main loop.
play() {
  failWhere=$1
  mkdir -p "$work/config/tarvosk"
  printf '[tarvosk]\n%b' "$2" >"$work/config/tarvosk/settings.ini"
  shift 2
  copyGame "$source_game"
  (cd "$work/game" && XDG_CONFIG_HOME="$work/config" exec ./tarvosk "$@" >"$work/stdout" 2>"$work/stderr") &
  game=$!
  findWindow
  intoMainLoop 0.3
}

stop() {
  kill "$game" 2>/dev/null
  wait "$game" 2>/dev/null
  game=""
}

click() {
  at "$1" "$2"
  settle
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  settle
}

# Pixels of a picture file from x_cursor that are not transparent.
opaque() { awk 'NR > 1 { for (i = 1; i <= NF; ++i) if (substr($i, 1, 2) == "ff") ++n } END { print n + 0 }' "$1"; }

# The pointer's picture into a file, the pointer at game pixel (300, 200).
pointerAt300() {
  at 300 200
  settle
  "$xcursor" pointer >"$1" || fail "XFixes gave no pointer image"
}

# The window's pixels from game pixel ($2, $3) on, as large as the picture in file $1, into file $4.
region() {
  local w h
  read -r w h _ <"$1"
  "$xcursor" window "$window" $((left + $2 * factor)) $((top + $3 * factor)) "$w" "$h" >"$4" ||
    fail "the window cannot be read"
}

# Every pixel the pointer's picture in file $1 shows is the pixel of the window part in file $2.
sameAs() {
  awk 'FNR == 1 { next } NR == FNR { row[FNR] = $0; next }
       { split(row[FNR], p); for (i = 1; i <= NF; ++i) if (substr(p[i], 1, 2) == "ff" && p[i] != $i) ++bad }
       END { exit bad > 0 }' "$1" "$2"
}

# --- the system's pointer
play "the system's pointer" ""
pointerAt300 "$work/hand"
read -r w h xhot yhot <"$work/hand"
[ "$xhot $yhot" = "0 0" ] || fail "the hot spot is at $xhot,$yhot, not the picture's corner"
[ $((w % factor)) -eq 0 ] && [ $((h % factor)) -eq 0 ] || fail "a pointer of ${w}x$h is not enlarged ${factor} times"
[ "$(opaque "$work/hand")" -gt 20 ] || fail "the pointer shows no picture"
rows=$(awk 'END { print NR }' "$work/game/PIC/000.POF")
[ $((h / factor)) -eq "$rows" ] || fail "the pointer has $((h / factor)) rows, the cursor picture $rows"
echo "ok: the pointer carries the cursor picture, ${w}x$h at ${factor}x"

before=$(picture)
for p in "310 210" "200 150" "450 300" "120 40" "520 330" "300 200"; do
  at $p
  sleep 0.05
done
sleep 0.8
[ "$(picture)" = "$before" ] || fail "a pointer move changed the window's content"
"$xcursor" pointer | cmp -s - "$work/hand" || fail "the pointer's picture changed with a move"
echo "ok: the pointer moves over the main screen and the window stays as it was"

# The party's items are chosen at random: the carried one is compared with its picture in the
# hand it came from (drawn at game pixel 82, 73), read before it was taken.
printf '40 40 0 0\n' >"$work/large"
region "$work/large" 82 73 "$work/slot"
click 89 80
pointerAt300 "$work/item"
cmp -s "$work/item" "$work/hand" && fail "the item taken from the hand did not become the pointer"
[ "$(opaque "$work/item")" -gt 20 ] || fail "the item's pointer shows no picture"
sameAs "$work/item" "$work/slot" || fail "the pointer's picture is not the item's picture in the hand"
echo "ok: the carried item is the pointer's picture"

# A dialog over the main screen shows the cursor as the drawn one does.
click 89 80
click 40 120
"$xcursor" pointer | cmp -s - "$work/hand" || fail "the name dialog's pointer is not the cursor picture"
echo "ok: the pointer over a dialog"
stop

# --- the drawn cursor
for way in classic drawn; do
  if [ "$way" = classic ]; then play "--classic" "" --classic; else play "cursor=drawn" "cursor=drawn\n"; fi
  at 300 200
  settle
  region "$work/hand" 300 200 "$work/drawn"
  sameAs "$work/hand" "$work/drawn" || fail "the drawn cursor is not the pointer's picture"
  "$xcursor" pointer >"$work/hidden"
  [ "$(opaque "$work/hidden")" -eq 0 ] || fail "the X server's pointer shows over the drawn cursor"
  before=$(picture)
  at 310 210
  changedFrom "$before"
  click 89 80
  at 300 200
  settle
  region "$work/large" 300 200 "$work/carried"
  at 300 100
  settle
  region "$work/large" 300 200 "$work/bare"
  cmp -s "$work/carried" "$work/bare" && fail "the carried item is not drawn at the cursor"
  echo "ok: $failWhere draws the cursor and the carried item into the picture"
  stop
done
echo "PASS: the pointer"
