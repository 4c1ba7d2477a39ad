#!/usr/bin/env bash
# idle-cpu.sh -- measures the game's CPU use while it waits for the player, on a virtual X display.
# Usage: bash scripts/idle-cpu.sh [game directory, default build/game] [seconds per figure, default 30]
# Prints the CPU share of one core with the first dialog open and idle in the main loop, and the
# peak resident memory.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game_dir="$(cd "${1:-$root/build/game}" && pwd)"
seconds="${2:-30}"

if [ -z "${IDLE_CPU_INSIDE_XVFB:-}" ]; then
  IDLE_CPU_INSIDE_XVFB=1 exec bash "$root/tests/window/xvfb_run.sh" bash "$0" "$game_dir" "$seconds"
fi

work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$game_dir" "$work/game"
(cd "$work/game" && exec ./tarvosk >"$work/stdout" 2>"$work/stderr") &
game=$!

ticks_per_second=$(getconf CLK_TCK)
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
measure() {
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v d=$((after - before)) -v t="$ticks_per_second" -v s="$seconds" \
    -v what="$1" 'BEGIN { printf "%-28s %6.2f %% of one core over %d s\n", what, d * 100 / t / s, s }'
}

window=""
for _ in $(seq 1 300); do
  window=$(xdotool search --name '^tarvosk$' 2>/dev/null | head -n 1) || true
  [ -n "$window" ] && break
  sleep 0.1
done
[ -n "$window" ] || { echo "the game opened no window"; cat "$work/stdout"; exit 1; }
sleep 2
xdotool mousemove --window "$window" 100 100

measure "first screen (dialog):"
# Past the opening dialogs into the main loop.
for _ in $(seq 1 6); do
  xdotool key Return
  sleep 0.5
done
sleep 1
measure "idle in the main loop:"
echo "peak resident memory:        $(awk '/VmHWM/ {print $2, $3}' "/proc/$game/status")"
xdotool mousedown 3
sleep 0.2
xdotool mouseup 3
for _ in $(seq 1 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
