#!/usr/bin/env bash
# umlaut_test.sh -- German letters typed into the real window end up as code page 437 codes in a
# character's name: the rename dialog reached by a click on the first name box, typing by xdotool.
# Played once with the German and once with the English texts.
# Usage: umlaut_test.sh <game directory> <name probe program>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo setxkbmap import md5sum
makeWork

# A click once the picture has come to rest (the game polls the mouse again); it must show.
click() {
  local before
  at "$2" "$3"
  settle
  before=$(picture)
  xdotool mousedown "$1"
  sleep 0.1
  xdotool mouseup "$1"
  changedFrom "$before"
}
# A key whose answer shows on the screen.
keyShown() {
  local before
  before=$(picture)
  xdotool key "$1"
  changedFrom "$before"
}

playIn() {
  local lang=$1
  rm -rf "$work/game"
  cp -r "$2" "$work/game"
  rm -rf "$work/game/TEMPORY"/*
  # The player's locale must not matter: the game runs in the plain C locale here.
  (cd "$work/game" && exec env -u LANG -u LANGUAGE LC_ALL=C "$3" --lang "$lang" >"$work/stdout" 2>"$work/stderr") &
  game=$!

  findWindow
  # A German keyboard, as the player has it: the capitals are Shift with the letter's key.
  setxkbmap -layout de || fail "no German keyboard layout"
  # xdotool reads its text in the locale's encoding: give it UTF-8 whatever the caller has.
  typed='Jäöü ÄÖÜß'
  expected='74 132 148 129 32 142 153 154 225'
  # Without a window manager the keys go to the window under the pointer.
  at 300 420
  settle
  # The two information dialogs and the note.
  for _ in $(seq 1 3); do
    keyShown Return
    settle
  done
  # The name box of character 1 opens the rename dialog.
  click 1 50 120
  settle
  LC_ALL=C.UTF-8 xdotool type --delay 80 "$typed"
  settle
  keyShown Return
  settle
  # A right click alone asks the question of "Ende", Return says yes; the probe then prints the name.
  at 300 200
  sleep 0.2
  xdotool mousedown 3
  sleep 0.1
  xdotool mouseup 3
  settle
  xdotool key Return
  endsWithin 100 "the game did not end after the right click"
  [ "$code" -eq 0 ] || fail "exit code $code"
  got=$(tr -d '\r' <"$work/stdout" | sed -n 's/^name: *//p')
  [ "$got" = "$expected" ] || fail "the name reads [$got], [$expected] expected"
  echo "PASS: '$typed' typed in the window with --lang $lang is [$got]"
}

playIn de "$@"
playIn en "$@"
