#!/usr/bin/env bash
# window_destroyed_test.sh -- the game's window ended by another program is a normal end: the
# end report and exit code 0, once with its X client killed (xdotool windowkill) and once with
# the window destroyed by another X client.
# Usage: window_destroyed_test.sh <game directory> <destroy_window program>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
fail() {
  echo "FAIL ($how): $*"
  echo "--- stdout"; cat "$work/stdout"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  exit 1
}
running() { kill -0 "$game" 2>/dev/null; }

for how in windowkill XDestroyWindow; do
  rm -rf "$work/game"
  cp -r "$1" "$work/game"
  rm -rf "$work/game/TEMPORY"/*
  (cd "$work/game" && exec ./tarvosk >"$work/stdout" 2>"$work/stderr") &
  game=$!
  findWindow
  # Into the main loop first: Enter for the dialogs of the title.
  xdotool mousemove --window "$window" $((width / 2)) $((height / 2))
  for _ in 1 2 3; do
    xdotool key Return
    sleep 0.5
  done
  settle
  case "$how" in
    windowkill) xdotool windowkill "$window" ;;
    XDestroyWindow) "$2" "$window" || fail "the window could not be destroyed" ;;
  esac
  for _ in $(seq 1 100); do
    running || break
    sleep 0.1
  done
  running && fail "the game still runs without its window"
  wait "$game"
  code=$?
  game=""
  [ "$code" -eq 0 ] || fail "exit code $code"
  tr -d '\r' <"$work/stdout" | tail -n 3 >"$work/end"
  case "$(sed -n 1p "$work/end")" in Speicher:*) ;; *) fail "no memory report before the end line" ;; esac
  [ -z "$(sed -n 2p "$work/end")" ] || fail "no empty line after the memory report"
  [ "$(sed -n 3p "$work/end")" = "tarvosk wurde normal beendet." ] || fail "the last line is not the normal end"
  echo "ok: $how ends the game normally"
done
echo "PASS: a window ended from outside is a normal end"
