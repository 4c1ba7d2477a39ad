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

work=$(mktemp -d)
game=""
trap 'if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
cp -r "$build/game" "$work/game"
rm -rf "$work/game/TEMPORY"/*
(cd "$work/game" && exec "$build/tests/window/latency_probe" >"$work/stdout" 2>"$work/stderr") &
game=$!

window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^tarvosk$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the game opened no window"; cat "$work/stdout" "$work/stderr"; exit 1; }
sleep 2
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
for _ in $(seq 1 3); do         # past the opening dialogs
  xdotool key Return
  sleep 0.7
done
wander 150                      # over the main screen
at 300 200
for i in $(seq 1 40); do        # turning redraws the view, the mini-map and the log
  if [ $((i % 2)) -eq 0 ]; then xdotool key Left; else xdotool key Right; fi
  sleep "0.$((RANDOM % 3 + 1))$((RANDOM % 10))"
done
sleep 0.5
# Ended from outside, as closing the window would: an ending click has no answer to time.
kill -TERM "$game"
for _ in $(seq 1 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
grep "^latency:" "$work/stderr" || { echo "no figures"; tail "$work/stderr"; exit 1; }
