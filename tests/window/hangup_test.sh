#!/usr/bin/env bash
# hangup_test.sh -- the terminal closing (SIGHUP) ends the game in its window like the player's
# own end: the normal end report on stdout and exit code 0. Usage: hangup_test.sh <game directory>;
# inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$1" "$work/game"
rm -rf "$work/game/TEMPORY"/*
(cd "$work/game" && exec ./tarvosk >"$work/stdout" 2>"$work/stderr") &
game=$!
fail() {
  echo "FAIL: $*"
  echo "--- stdout"; cat "$work/stdout"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  exit 1
}
running() { kill -0 "$game" 2>/dev/null; }

findWindow
settle
kill -HUP "$game"
for _ in $(seq 1 50); do
  running || break
  sleep 0.1
done
running && fail "the game still runs 5 s after SIGHUP"
wait "$game"
code=$?
[ "$code" -eq 0 ] || fail "exit code $code after SIGHUP"
tr -d '\r' <"$work/stdout" | tail -n 3 >"$work/end"
case "$(sed -n 1p "$work/end")" in Speicher:*) ;; *) fail "no memory report" ;; esac
[ "$(sed -n 3p "$work/end")" = "tarvosk wurde normal beendet." ] || fail "no normal end after SIGHUP"
echo "PASS: SIGHUP gave the normal end"
