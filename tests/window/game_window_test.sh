#!/usr/bin/env bash
# game_window_test.sh -- the real game in a real window: size, screenshot, input, the normal end.
# Usage: game_window_test.sh <game directory> | --launcher <installed launcher>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
makeWork
if [ "$1" = "--launcher" ]; then
  # The installed game makes its own directory under XDG_DATA_HOME and starts there; the caller
  # may give one that another game uses at the same time.
  (cd "$work" && XDG_DATA_HOME="${WINDOW_TEST_DATA_HOME:-$work/data}" exec "$2" >"$work/stdout" 2>"$work/stderr") &
else
  # A copy of its own: the game writes into TEMPORY, and other tests run at the same time.
  copyGame "$1"
  (cd "$work/game" && exec ./tarvosk >"$work/stdout" 2>"$work/stderr") &
fi
game=$!


findWindow
# With WINDOW_TEST_TOGETHER (a directory) two games wait for each other here: both have made
# their start-up copies and show their first dialog before either is played.
if [ -n "${WINDOW_TEST_TOGETHER:-}" ]; then
  touch "$WINDOW_TEST_TOGETHER/$$"
  for _ in $(seq 1 600); do
    [ "$(ls "$WINDOW_TEST_TOGETHER" | wc -l)" -ge 2 ] && break
    sleep 0.1
  done
  [ "$(ls "$WINDOW_TEST_TOGETHER" | wc -l)" -ge 2 ] || fail "the other game did not come up"
fi
# The size: 640x480 times a whole number.
echo "window $window: ${width}x${height}"
[ $((width % 640)) -eq 0 ] && [ $((height % 480)) -eq 0 ] && [ $((width / 640)) -eq $((height / 480)) ] &&
  [ "$width" -ge 640 ] || fail "window size ${width}x${height} is not a whole multiple of 640x480"
# The test display has 1280x1024: 2x is the largest that fits.
[ "$width" -eq 1280 ] || fail "window is ${width} wide, 1280 expected on a 1280x1024 display"

sleep 1
if command -v import >/dev/null 2>&1; then
  import -window "$window" "$work/shot.png" || fail "no screenshot"
  [ -s "$work/shot.png" ] || fail "empty screenshot"
elif command -v xwd >/dev/null 2>&1; then
  xwd -id "$window" -out "$work/shot.xwd" || fail "no screenshot"
else
  echo "neither import nor xwd installed: no screenshot"
fi

endByEnterAndRightClick "the game did not end after Enter and a right click"
[ "$code" -eq 0 ] || fail "exit code $code"
endLinesAre "tarvosk wurde normal beendet."
echo "PASS: window ${width}x${height}, normal end"
