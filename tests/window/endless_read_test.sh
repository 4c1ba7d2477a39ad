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
cp -r "$1" "$work/game"
rm -rf "$work/game/TEMPORY"/*
# The mouse cursor's picture, read right after the window opened: a terabyte of nothing.
rm "$work/game/PIC/000.POF"
truncate -s 1T "$work/game/PIC/000.POF" 2>/dev/null || { echo "no sparse file of 1 TB here: skipped"; exit 77; }
fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$work/stdout"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  exit 1
}
running() { kill -0 "$game" 2>/dev/null; }

for how in TERM INT HUP close; do
  (cd "$work/game" && exec ./tarvosk >"$work/stdout" 2>"$work/stderr") &
  game=$!
  findWindow
  # Long enough to be well inside the read; it lasts far longer than any test.
  sleep 1
  running || fail "the game did not keep reading the endless picture ($how)"
  if [ "$how" = close ]; then
    "$closeProbe" "$window" || fail "the window could not be asked to close"
  else
    kill -"$how" "$game"
  fi
  for _ in $(seq 1 50); do
    running || break
    sleep 0.1
  done
  running && fail "the game still reads 5 s after $how"
  wait "$game"
  code=$?
  game=""
  [ "$code" -eq 0 ] || fail "exit code $code after $how"
  [ "$(tr -d '\r' <"$work/stdout" | tail -n 1)" = "tarvosk wurde normal beendet." ] || fail "no normal end after $how"
  echo "ok: $how ended the endless read"
done
echo "PASS: every quit request ends an endless read"
