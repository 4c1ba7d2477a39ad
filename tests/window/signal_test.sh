#!/usr/bin/env bash
# signal_test.sh -- a terminate or interrupt signal ends the game in its orderly way while it sleeps,
# waiting for the player, on the first dialog and in the main loop.
# Usage: signal_test.sh <game directory>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
work=$(mktemp -d)
game=""
GAME="$1"
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT


# signal, Return presses before it, whether one more press comes just before it: a signal that
# comes while the game draws must end it as well as one that comes while it waits.
for run in "TERM 0 still" "INT 0 still" "TERM 3 still" "TERM 0 busy" "TERM 2 busy" "INT 1 busy"; do
  set -- $run
  copyGame "$GAME"
  startGame
  findWindow
  xdotool mousemove --window "$window" $((width / 2)) $((height / 2))
  for _ in $(seq 1 "$2"); do
    xdotool key Return
    sleep 0.7
  done
  # Long enough for the game to be asleep in its wait for the player.
  sleep 1.5
  running || fail "the game ended before the signal"
  if [ "$3" = busy ]; then
    xdotool key Return
    sleep 0.005
  fi
  kill -"$1" "$game"
  endsWithin 50 "SIG$1 after $2 dialogs, $3 did not end the game within 5 s"
  [ "$code" -eq 0 ] || fail "SIG$1 after $2 dialogs, $3: exit code $code"
  grep -q "normal beendet" "$work/stdout" || fail "SIG$1 after $2 dialogs, $3: no orderly end"
  echo "ok: SIG$1 after $2 dialogs, $3"
done
