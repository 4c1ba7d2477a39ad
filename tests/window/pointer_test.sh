#!/usr/bin/env bash
# pointer_test.sh -- the game's cursor on the X server's own pointer: its picture (read back
# through XFixes) is the cursor the classic game draws, enlarged by the window's factor; moving
# it over the main screen leaves the window's content byte for byte as it was; an item taken
# from a hand becomes its picture. (The pointer hidden with the game's cursor: the text screen
# of window_playthrough_test.sh, and the headless tests of the cursor.) With
# --classic and with cursor=drawn in the settings the cursor is drawn into the picture instead,
# where it shows the same pixels. While the pointer carries the picture over a window without
# bars the X server sends the game no plain move at all: the pointer's moves wake it not once,
# and yet a click lands where the pointer is, a held button drags, and bars bring the moves back
# (the arrow over them shows, even where the pointer had not moved since).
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

# Times the game's threads were woken so far (a thread sleeping is not put aside by others).
wakeups() {
  cat /proc/"$game"/task/*/status 2>/dev/null | awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# --- the system's pointer without plain moves
play "no plain moves" ""
# The part of the screen the message window covers once it is dragged (the log below changes).
printf '%d %d 0 0\n' $((364 * factor)) $((130 * factor)) >"$work/dropped"
region "$work/dropped" 136 250 "$work/view"
woken=$(wakeups)
# Each move 20 ms after the last: one that reached the game would wake it at least once.
for i in $(seq 1 40); do
  at $((100 + i * 8)) $((60 + i * 6))
  sleep 0.02
done
sleep 0.5
woken=$(($(wakeups) - woken))
[ "$woken" -lt 10 ] || fail "40 pointer moves over the picture woke the game $woken times"
echo "ok: 40 pointer moves woke the game $woken times"
# "Info" at once after the moves: its message window opens in the middle of the screen, its
# title bar at game row 188 and its OK at (320, 287).
before=$(picture)
click 60 358
[ "$(picture)" != "$before" ] || fail "a click on Info opened nothing"
opened=$(picture)
# The title bar dragged 80 rows down with the button held: the window follows, and its OK with it.
at 250 188
settle
xdotool mousedown 1
for i in $(seq 1 8); do
  at 250 $((188 + i * 10))
  sleep 0.05
done
xdotool mouseup 1
settle
[ "$(picture)" != "$opened" ] || fail "dragging the title bar moved nothing"
click 320 367
region "$work/dropped" 136 250 "$work/closed"
cmp -s "$work/view" "$work/closed" || fail "the OK of the dragged window did not close it"
echo "ok: a click lands where the pointer is and a held button drags the window"

# The window made wider and taller: bars on every side. The pointer resting where the left bar
# comes shows the arrow there without moving; back over the picture it carries the cursor again.
at 10 240
settle
"$xcursor" pointer | cmp -s - "$work/hand" || fail "the pointer over the picture is not the cursor picture"
xdotool windowsize "$window" $((width + 120)) $((height + 40))
findWindow
[ "$left" -gt 30 ] || fail "the window of ${width}x$height has no bar at the left"
settle
"$xcursor" pointer >"$work/bar"
cmp -s "$work/bar" "$work/hand" && fail "over the bar the pointer still carries the cursor picture"
[ "$(opaque "$work/bar")" -gt 0 ] || fail "over the bar the pointer is hidden"
at 300 200
settle
"$xcursor" pointer | cmp -s - "$work/hand" || fail "back over the picture the pointer is not the cursor picture"
xdotool mousemove --window "$window" $((left / 2)) 300
settle
"$xcursor" pointer | cmp -s - "$work/bar" || fail "moved over the bar the pointer is not the arrow"
echo "ok: bars bring the moves back: the arrow over them, the cursor picture over the picture"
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
