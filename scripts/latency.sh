#!/usr/bin/env bash
# latency.sh -- measures the time from an input to the present that shows its result, on a virtual
# X display, with the game's timing build (tests/window/latency_probe.cpp).
# Usage: bash scripts/latency.sh [build directory, default build; configured with the tests]
# Moves the pointer over the first dialog and the main screen at uneven intervals and turns the
# party with the arrow keys, then prints the figures the probe gathered.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"

if [ -z "${LATENCY_INSIDE_XVFB:-}" ]; then
  cmake --build "$build" --target latency_probe >/dev/null
  LATENCY_INSIDE_XVFB=1 exec bash "$root/tests/window/xvfb_run.sh" bash "$0" "$build"
fi

# shellcheck source=lib/game.sh
. "$root/scripts/lib/game.sh"
startCopy "$build/game" "$build/tests/window/latency_probe"
awaitGameWindow
factor=$(($(xwininfo -id "$window" | awk '/Width:/ {print $2}') / 640))
at() { xdotool mousemove --window "$window" $(($1 * factor)) $(($2 * factor)); }
# Pauses of 20 to 67 ms, so that inputs fall at every point of the frame.
pause() { sleep "0.0$((RANDOM % 48 + 20))"; }
wander() {  # pointer moves within x 150..489, y 60..299 of the game
  for i in $(seq 1 "$1"); do
    at $((150 + (i * 37) % 340)) $((60 + (i * 53) % 240))
    pause
  done
}

wander 150                      # over the first dialog
at 300 420
pastTitleDialogs                # past the opening dialogs
wander 150                      # over the main screen
at 300 200
for i in $(seq 1 40); do        # turning redraws the view, the mini-map and the log
  if [ $((i % 2)) -eq 0 ]; then xdotool key Left; else xdotool key Right; fi
  sleep "0.$((RANDOM % 3 + 1))$((RANDOM % 10))"
done
sleep 0.5
# Ended from outside, as closing the window would: an ending click has no answer to time.
kill -TERM "$game"
awaitEnd
grep "^latency:" "$work/stderr" || { echo "no figures"; tail "$work/stderr"; exit 1; }
