#!/usr/bin/env bash
# window_tap_test.sh -- in the real window, a press and its release sent in one go (a touchpad
# tap) are one whole click, ten times out of ten, on the command buttons, a hand and a portrait.
# Usage: window_tap_test.sh <game directory>; inside xvfb_run.sh.
#
# Every tap must change the picture, and once the message log holds nothing but the taps' own
# lines, the picture after a tap must equal the one two taps before: a lost tap leaves the
# picture as it was, a tap taken twice puts the log, the hand or the view out of step.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum
makeWork
copyGame "$1"
# The classic game: "Einstellungen" only logs its line.
startGame --classic
what="the start"
fail() {
  echo "FAIL ($what): $*"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  exit 1
}
findWindow

intoMainLoop 0.3

# None of these taps starts a text or a tone longer than a message's click.
StillFor=700
Taps=10
# Taps at the game pixels given in turn, "x,y x,y ...", each one press and release at once;
# from the tap given on, the log holds only the taps' lines.
taps() {
  local points=($1) steady=$2 shots=() k before
  for ((k = 1; k <= Taps || k <= steady; ++k)); do
    IFS=, read -r x y <<<"${points[(k - 1) % ${#points[@]}]}"
    if [ "$k" -eq 1 ] || [ ${#points[@]} -gt 1 ]; then
      at "$x" "$y"
      settle
    fi
    before=$(picture)
    xdotool mousedown 1 mouseup 1
    changedFrom "$before"
    settle
    shots[k]=$(picture)
    [ "${shots[k]}" != "$before" ] || fail "tap $k was lost"
    if [ "$k" -ge "$steady" ] && [ "${shots[k]}" != "${shots[k - 2]}" ]; then
      fail "tap $k was not one click"
    fi
  done
  echo "ok: $((k - 1)) of $((k - 1)) taps on $what"
}

what="the command buttons \"Einstellungen\" and \"Suchen\""
# Each tap logs one line.
taps "60,409 510,360" 8
what="a hand"
taps "89,80" 8
what="a portrait"
# Opening the view logs one line, closing it none; the view covers the log.
taps "39,64" 14

# A right tap alone, over the view, ends the game at once.
what="the right button"
at 300 150
settle
xdotool mousedown 3 mouseup 3
endsWithin 100 "the game did not end at a right tap"
[ "$code" -eq 0 ] || fail "exit code $code"
echo "PASS: every tap is one click"
