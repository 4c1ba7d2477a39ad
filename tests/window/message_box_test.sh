#!/usr/bin/env bash
# message_box_test.sh -- a fatal message in a box: with --message-box the game shows the palette
# message and its cause in a box and ends when Enter closes it; without the option no box ever
# appears, the game ends on its own and leaves the keyboard to the display. A signal closes the
# box, and the code of the fatal message follows.
# Usage: message_box_test.sh <game directory>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
makeWork
copyGame "$1"
rm "$work/game/GRAPH/PALETTE.POF"
# The box names itself in UTF-8 only, which xdotool's search does not read.
namedWindow() { xwininfo -root -tree | awk '/"tarvosk"/ {print $1; exit}'; }
message="Die Grafikpalette PALETTE.POF im Verz. GRAPH konnte nicht geladen werden."
cause="tarvosk: cannot open $work/game/GRAPH/PALETTE.POF: No such file or directory"

checkEnd() {
  wait "$game"
  local code=$?
  game=""
  [ "$code" -eq 12 ] || fail "exit code $code, not 12"
  [ "$(tr -d '\r\a' <"$work/stdout")" = "$message" ] || fail "not the palette message on stdout"
  grep -qxF "$cause" "$work/stderr" || fail "not the cause on stderr"
}

# Without the option: the game ends by itself, and no window is left on the display.
startGame
for _ in $(seq 1 100); do
  running || break
  sleep 0.1
done
running && fail "without the option the game waits for something"
checkEnd
[ -z "$(namedWindow)" ] || fail "a window without the option"
# The window it had took the keyboard (no window manager gives it one); it is back with the
# window under the pointer, not with no window at all.
[ "$(xdotool getwindowfocus -f 2>/dev/null)" = 1 ] || fail "the keyboard went nowhere after the game"

# With it: the box stays until Enter closes it, or a signal does.
showBox() {
  (cd "$work/game" && exec ./tarvosk --message-box >"$work/stdout" 2>"$work/stderr") &
  game=$!
  box=""
  for _ in $(seq 1 100); do
    box=$(namedWindow)
    [ -n "$box" ] && break
    running || fail "the game ended without showing its box"
    sleep 0.1
  done
  [ -n "$box" ] || fail "no box appeared"
  sleep 1
  running || fail "the game did not wait for the box"
}
for signal in TERM HUP; do
  showBox
  kill -"$signal" "$game"
  for _ in $(seq 1 50); do
    running || break
    sleep 0.1
  done
  running && fail "SIG$signal did not close the box"
  checkEnd
  for _ in $(seq 1 20); do
    [ -z "$(namedWindow)" ] && break
    sleep 0.1
  done
  [ -z "$(namedWindow)" ] || fail "the box stayed after SIG$signal"
done
showBox
# Without a window manager the keyboard goes to the window under the pointer.
for _ in $(seq 1 20); do
  xdotool mousemove --window "$box" 20 20 key Return 2>/dev/null
  sleep 0.25
  running || break
done
running && fail "Enter did not close the box"
checkEnd
echo "PASS: the box shows the message and goes with Enter or a signal; none without the option"
