#!/usr/bin/env bash
# umlaut_test.sh -- German letters typed into the real window end up as code page 437 codes in a
# character's name: the rename dialog reached by a click on the first name box, typing by xdotool.
# Usage: umlaut_test.sh <game directory> <name probe program>; inside xvfb_run.sh.
set -u
for tool in xdotool xwininfo setxkbmap; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed: skipped"
    exit 77
  fi
done
work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$1" "$work/game"
rm -rf "$work/game/TEMPORY"/*
# The player's locale must not matter: the game runs in the plain C locale here.
(cd "$work/game" && exec env -u LANG -u LANGUAGE LC_ALL=C "$2" >"$work/stdout" 2>"$work/stderr") &
game=$!

fail() {
  echo "FAIL: $*"
  echo "--- stdout"; tr -d '\r' <"$work/stdout"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  exit 1
}
running() { kill -0 "$game" 2>/dev/null; }

window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^tarvosk$' 2>/dev/null | head -n 1)
  [ -n "$window" ] && break
  running || fail "the game ended before its window appeared"
  sleep 0.1
done
[ -n "$window" ] || fail "no window named tarvosk"
for _ in $(seq 1 100); do
  xwininfo -id "$window" | grep -q "IsViewable" && break
  sleep 0.1
done
factor=$(($(xwininfo -id "$window" | awk '/Width:/ {print $2}') / 640))
at() { xdotool mousemove --window "$window" $(($1 * factor + factor / 2)) $(($2 * factor + factor / 2)); }
click() {
  at "$2" "$3"
  sleep 0.2
  xdotool mousedown "$1"
  sleep 0.2
  xdotool mouseup "$1"
}

# A German keyboard, as the player has it: the capitals are Shift with the letter's key.
setxkbmap -layout de || fail "no German keyboard layout"
# xdotool reads its text in the locale's encoding: give it UTF-8 whatever the caller has.
typed='Jäöü ÄÖÜß'
expected='74 132 148 129 32 142 153 154 225'
sleep 1
# Without a window manager the keys go to the window under the pointer.
at 300 420
for _ in $(seq 1 3); do
  xdotool key Return
  sleep 0.7
done
# The name box of character 1 opens the rename dialog.
click 1 50 120
sleep 0.7
LC_ALL=C.UTF-8 xdotool type --delay 80 "$typed"
sleep 0.3
xdotool key Return
sleep 0.7
# A right click alone ends the game; the probe then prints the name.
click 3 300 200
for _ in $(seq 1 100); do
  running || break
  sleep 0.1
done
running && fail "the game did not end after the right click"
wait "$game"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code"
got=$(tr -d '\r' <"$work/stdout" | sed -n 's/^name: *//p')
[ "$got" = "$expected" ] || fail "the name reads [$got], [$expected] expected"
echo "PASS: '$typed' typed in the window is [$got]"
