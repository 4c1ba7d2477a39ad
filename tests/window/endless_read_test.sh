#!/usr/bin/env bash
# endless_read_test.sh -- a picture file without end (a huge sparse file whose first line never
# ends) keeps the game reading, but SIGTERM, SIGINT, SIGHUP and closing the window still end it
# at once with its normal end report. Usage: endless_read_test.sh <game directory> <close_probe>;
# inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
closeProbe=$2
work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
copyGame "$1"
# The mouse cursor's picture, read right after the window opened: a terabyte of nothing.
rm "$work/game/PIC/000.POF"
truncate -s 1T "$work/game/PIC/000.POF" 2>/dev/null || { echo "no sparse file of 1 TB here: skipped"; exit 77; }

for how in TERM INT HUP close; do
  startGame
  findWindow
  # Long enough to be well inside the read; it lasts far longer than any test.
  sleep 1
  running || fail "the game did not keep reading the endless picture ($how)"
  if [ "$how" = close ]; then
    "$closeProbe" "$window" || fail "the window could not be asked to close"
  else
    kill -"$how" "$game"
  fi
  endsWithin 50 "the game still reads 5 s after $how"
  [ "$code" -eq 0 ] || fail "exit code $code after $how"
  [ "$(tr -d '\r' <"$work/stdout" | tail -n 1)" = "tarvosk wurde normal beendet." ] || fail "no normal end after $how"
  echo "ok: $how ended the endless read"
done
echo "PASS: every quit request ends an endless read"
