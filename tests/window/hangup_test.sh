#!/usr/bin/env bash
# hangup_test.sh -- the terminal closing (SIGHUP) ends the game in its window like the player's
# own end: the normal end report on stdout and exit code 0. Usage: hangup_test.sh <game directory>;
# inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
makeWork
copyGame "$1"
startGame

findWindow
settle
kill -HUP "$game"
endsWithin 50 "the game still runs 5 s after SIGHUP"
[ "$code" -eq 0 ] || fail "exit code $code after SIGHUP"
tr -d '\r' <"$work/stdout" | tail -n 3 >"$work/end"
case "$(sed -n 1p "$work/end")" in Speicher:*) ;; *) fail "no memory report" ;; esac
[ "$(sed -n 3p "$work/end")" = "tarvosk wurde normal beendet." ] || fail "no normal end after SIGHUP"
echo "PASS: SIGHUP gave the normal end"
