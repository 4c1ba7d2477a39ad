#!/usr/bin/env bash
# idle-cpu.sh -- measures the game's CPU use while it waits for the player, on a virtual X display.
# Usage: bash scripts/idle-cpu.sh [game directory, default build/game] [seconds per figure, default 30]
#                                 [directory for a screenshot of each state]
# Prints the CPU share of one core (from /proc/<pid>/stat) with the first dialog open, idle in the
# main loop and with the view of all characters open, then the peak resident memory (VmHWM).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game_dir="$(cd "${1:-$root/build/game}" && pwd)"
seconds="${2:-30}"
shots="${3:-}"

if [ -z "${IDLE_CPU_INSIDE_XVFB:-}" ]; then
  IDLE_CPU_INSIDE_XVFB=1 exec bash "$root/tests/window/xvfb_run.sh" bash "$0" "$game_dir" "$seconds" "$shots"
fi

# shellcheck source=lib/game.sh
. "$root/scripts/lib/game.sh"
startCopy "$game_dir"

ticks_per_second=$(getconf CLK_TCK)
# utime and stime of the whole process, all its threads (the audio thread too).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
measure() {
  local before after
  kill -0 "$game" 2>/dev/null || { echo "the game ended early"; cat "$work/stdout"; exit 1; }
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  awk -v d=$((after - before)) -v t="$ticks_per_second" -v s="$seconds" \
    -v what="$1" 'BEGIN { printf "%-30s %6.2f %% of one core over %d s\n", what, d * 100 / t / s, s }'
}
shot() {
  if [ -n "$shots" ] && command -v import >/dev/null 2>&1; then
    mkdir -p "$shots"
    import -window "$window" "$shots/$1.png"
  fi
}
click() {  # button, x, y in game pixels
  xdotool mousemove --window "$window" $(($2 * factor + factor / 2)) $(($3 * factor + factor / 2))
  sleep 0.2
  xdotool mousedown "$1"
  sleep 0.2
  xdotool mouseup "$1"
}

awaitGameWindow
width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
factor=$((width / 640))
# Without a window manager the keys go to the window under the pointer; park it over the log.
xdotool mousemove --window "$window" $((300 * factor)) $((420 * factor))

shot dialog
measure "first screen (dialog open):"
# Past the three opening dialogs into the main loop.
pastTitleDialogs
sleep 1
shot mainloop
measure "idle in the main loop:"
# A click on the first portrait opens the view of all characters; the pointer then rests inside it.
click 1 40 60
xdotool mousemove --window "$window" $((300 * factor)) $((200 * factor))
sleep 1
shot allcharacters
measure "all characters view open:"
echo "peak resident memory:          $(awk '/VmHWM/ {print $2, $3}' "/proc/$game/status")"
# Close the view (a click on a portrait), then a right click alone ends the game.
click 1 40 60
sleep 0.5
click 3 300 200
awaitEnd
