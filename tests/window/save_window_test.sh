#!/usr/bin/env bash
# save_window_test.sh -- keeping a game in the real window: walk, open the iron gate, "Speichern",
# the right button, a new start, "Laden" and Enter bring back the same view, mini-map and
# panels; the right button, the window's close and SIGTERM each keep a game that --continue
# brings back. Usage: save_window_test.sh <game directory> <close_probe>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum
closeProbe=$2
makeWork
export XDG_DATA_HOME="$work/data"
saves="$XDG_DATA_HOME/tarvosk/saves"

step="the start"
fail() {
  echo "FAIL at $step: $*"
  echo "--- stdout"; tr -d '\r' <"$work/stdout"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  ls -la "$saves" 2>/dev/null
  exit 1
}

# What a load brings back: everything above the bottom panel (view, panels, title), and the
# compass with the mini-map; the log below says what was done last and differs on purpose.
kept() {
  local above compass
  # The pointer out of the way, in the empty corner under the command buttons.
  at 60 440
  settle
  above=$(import -window "$window" -crop "$((640 * factor))x$((350 * factor))+$left+$top" +repage rgb:- | md5sum)
  compass=$(import -window "$window" -crop "$((100 * factor))x$((130 * factor))+$((left + 540 * factor))+$((top + 350 * factor))" +repage rgb:- | md5sum)
  echo "${above%% *} ${compass%% *}"
}
start() {
  copyGame "$GAME"
  startGame "$@"
  findWindow
  at 320 200
  settle
  for _ in 1 2 3; do
    xdotool key Return
    sleep 0.3
  done
  settle
}
ended() {
  endsWithin 100 "the game did not end ($1)"
  [ "$code" -eq 0 ] || fail "exit code $code ($1)"
  grep -q "^tarvosk save 1" "$saves/AUTOSAVE.SAV" 2>/dev/null || fail "no automatic save after $1"
}
GAME=$1

step="walking to the iron gate and picking it"
start
walk FFRF
click 180 377
for _ in 1 2; do
  xdotool key space
  sleep 0.5
done
settle
walk F
grep -q "^line12=" "$saves/AUTOSAVE.SAV" 2>/dev/null || fail "the opened gate did not keep the game"

step="Speichern"
click 60 392
settle
xdotool type --delay 50 spiel1
xdotool key Return
settle
[ -f "$saves/SPIEL1.SAV" ] || fail "no SPIEL1.SAV"
saved=$(kept)

step="the right button"
at 320 200
xdotool click 3
settle
xdotool key Return
ended "the right button"

step="a new start, Laden and Enter"
start
[ "$(kept)" != "$saved" ] || fail "a new game looks like the saved one"
click 60 375
settle
xdotool key Return
settle
[ "$(kept)" = "$saved" ] || fail "the loaded game does not show what was saved"

for how in close TERM; do
  step="one step, then the end by $how"
  walk L
  before=$(kept)
  if [ "$how" = close ]; then
    "$closeProbe" "$window" || fail "the window could not be asked to close"
  else
    kill -TERM "$game"
  fi
  ended "$how"
  step="--continue after $how"
  start --continue
  [ "$(kept)" = "$before" ] || fail "--continue does not bring back the game ended by $how"
done
at 320 200
xdotool click 3
settle
xdotool key Return
ended "the last right button"
echo "PASS: saved, loaded and kept at the right button, the close and SIGTERM"
