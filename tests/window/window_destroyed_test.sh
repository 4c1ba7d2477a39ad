#!/usr/bin/env bash
# window_destroyed_test.sh -- the game's window ended by another program is a normal end: the
# end report and exit code 0, once with its X client killed (xdotool windowkill) and once with
# the window destroyed by another X client.
# Usage: window_destroyed_test.sh <game directory> <destroy_window program>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
makeWork

for how in windowkill XDestroyWindow; do
  failWhere=$how
  copyGame "$1"
  startGame
  findWindow
  # Into the main loop first.
  intoMainLoop 0.5
  case "$how" in
    windowkill) xdotool windowkill "$window" ;;
    XDestroyWindow) "$2" "$window" || fail "the window could not be destroyed" ;;
  esac
  endsWithin 100 "the game still runs without its window"
  [ "$code" -eq 0 ] || fail "exit code $code"
  tr -d '\r' <"$work/stdout" | tail -n 3 >"$work/end"
  case "$(sed -n 1p "$work/end")" in Speicher:*) ;; *) fail "no memory report before the end line" ;; esac
  [ -z "$(sed -n 2p "$work/end")" ] || fail "no empty line after the memory report"
  [ "$(sed -n 3p "$work/end")" = "tarvosk wurde normal beendet." ] || fail "the last line is not the normal end"
  echo "ok: $how ends the game normally"
done
echo "PASS: a window ended from outside is a normal end"
