#!/usr/bin/env bash
# sleep-costs.sh -- what the game costs while it waits for the player, side by side with a minimal
# window program of our own (tests/window/minimal_window.cpp), all on one virtual X display:
#   first picture  ms from exec to the first pixels of its picture on the X server
#   idle           CPU share of one core and wake-ups a second, all threads, with an audio device
#                  at hand (SDL's dummy driver): first dialog, main loop, all-characters view
#   motion         wake-ups per pointer move and CPU share, the pointer moving 200 times a second
#                  (the game with nothing and with an item carried, its pointer the host's, and the
#                  same with the cursor drawn into the picture by the game, cursor=drawn);
#                  the minimal program also paced like the game (one present per display frame),
#                  the least any program of this kind pays for a pointer at the display's rate
#   key            ms from a key press to the changed pixels on the X server
# Usage: bash scripts/sleep-costs.sh [Release build directory configured with the tests, default
#                                     build-release] [runs, default 5] [seconds per idle figure, default 10]
# Prints every figure of every run, then min/median/max over the runs and the game's medians as
# ratios to the minimal program's.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-release}" && pwd)"
runs="${2:-5}"
seconds="${3:-10}"

if [ -z "${SLEEP_COSTS_INSIDE_XVFB:-}" ]; then
  cmake --build "$build" --target tarvosk minimal_window pixel_watch >/dev/null
  SLEEP_COSTS_INSIDE_XVFB=1 exec bash "$root/tests/window/xvfb_run.sh" bash "$0" "$build" "$runs" "$seconds"
fi

watch="$build/tests/window/pixel_watch"
minimal="$build/tests/window/minimal_window"
# The copies live beside the build, as a player's game lives in the home directory: the game works
# out the DOS names of every directory above its own, and a /tmp holding thousands of entries from
# earlier runs would add milliseconds to its start that no player's start has.
work=$(mktemp -d "$build/sleep-costs.XXXXXX")
pid=""
trap 'stop; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
# The game's pointer as it comes (the host's pointer carries the cursor), and drawn by the game.
mkdir -p "$work/config-system/tarvosk" "$work/config-drawn/tarvosk"
printf '[tarvosk]\n' >"$work/config-system/tarvosk/settings.ini"
printf '[tarvosk]\ncursor=drawn\n' >"$work/config-drawn/tarvosk/settings.ini"
figures="$work/figures"
: >"$figures"
note() { echo "$1 $2" >>"$figures"; echo "run $run: $1 $2"; }

# shellcheck source=lib/game.sh
. "$root/scripts/lib/game.sh"
fresh_game() { freshCopy "$build/game" "$work/game"; }
# The minimal program in the mode given (none, paced, poll10), its window's id in w.
start_minimal() {
  "$minimal" "$@" & pid=$!
  w=$(windowNamed minimal)
}
# A fresh game with the settings in the folder given, its window's id in w; without a window
# manager the keys go to the window under the pointer, which rests on the log.
start_game() {
  fresh_game
  (cd "$work/game" && XDG_CONFIG_HOME="$1" exec ./tarvosk >/dev/null 2>&1) & pid=$!
  w=$(windowNamed tarvosk)
  xdotool mousemove --window "$w" 600 840
  sleep 2
}
value() { awk -v k="$1" '$1 == k { print $2 }'; }
idle() {  # figure name
  local out
  out=$("$watch" idle "$pid" "$seconds")
  note "$1.cpu" "$(value cpu <<<"$out")"
  note "$1.wakeups" "$(value wakeups <<<"$out")"
}
motion() {  # figure name, window name
  local out
  out=$("$watch" motion "$2" "$pid" 200 5)
  note "$1.wakeups" "$(value wakeups <<<"$out")"
  note "$1.cpu" "$(value cpu <<<"$out")"
}
keys() {  # figure name, window name, key, key; the area lies in the game's view and the minimal square
  local out
  out=$("$watch" keys "$2" 20 400 300 128 128 "$3" "$4")
  note "$1" "$(value median <<<"$out")"
}

for run in $(seq 1 "$runs"); do
  # First pictures: the minimal program's blue, the game's title banner; three of each, taken in
  # turns, as a start varies more than anything else measured here.
  for _ in 1 2 3; do
    note minimal.first "$("$watch" first minimal 640 480 -- "$minimal" | value first)"
    fresh_game
    note game.first "$(cd "$work/game" && "$watch" first tarvosk 300 20 -- ./tarvosk | value first)"
  done

  start_minimal
  xdotool mousemove --window "$w" 100 100
  sleep 1
  idle minimal.idle
  motion minimal.motion minimal
  sleep 0.5
  keys minimal.key minimal Left Right
  stop
  start_minimal paced
  xdotool mousemove --window "$w" 100 100
  sleep 1
  motion minimal-paced.motion minimal
  stop
  start_minimal poll10
  sleep 1
  idle minimal-poll10.idle
  stop

  start_game "$work/config-system"
  idle game.dialog.idle
  pastTitleDialogs
  sleep 2
  idle game.main.idle
  keys game.key tarvosk Left Right
  sleep 0.5
  motion game.motion tarvosk
  # An item taken from the first character's hand rides on the pointer; put back afterwards.
  # (the message's tone opens the audio device: it rests again after a second of silence)
  xdotool mousemove --window "$w" 178 160 click 1
  sleep 2
  motion game.motion-item tarvosk
  xdotool mousemove --window "$w" 178 160 click 1
  sleep 0.5
  xdotool mousemove --window "$w" 80 120 click 1
  xdotool mousemove --window "$w" 600 400
  sleep 2
  idle game.allcharacters.idle
  stop

  # The cursor drawn into the picture (cursor=drawn, as in the classic game), beside.
  start_game "$work/config-drawn"
  pastTitleDialogs
  sleep 2
  motion drawn.motion tarvosk
  xdotool mousemove --window "$w" 178 160 click 1
  sleep 2
  motion drawn.motion-item tarvosk
  stop
done

echo
echo "over $runs runs (min median max):"
sort -k1,1 -k2,2g "$figures" | awk '
  { v[$1] = v[$1] " " $2; n[$1]++ }
  END {
    for (k in v) {
      c = split(substr(v[k], 2), a, " ")
      printf "%-28s %10s %10s %10s\n", k, a[1], a[int((c + 1) / 2)], a[c]
    }
  }' | sort | tee "$work/summary"
median() { awk -v k="$1" '$1 == k { print $3 }' "$work/summary"; }
ratio() { awk -v a="$(median "$2")" -v b="$(median "$3")" -v w="$1" 'BEGIN { if (b > 0) printf "%-44s %.2f\n", w, a / b; else printf "%-44s %s / 0\n", w, a }'; }
echo
echo "ratios of medians, game to minimal program:"
ratio "first picture:" game.first minimal.first
ratio "key to pixels:" game.key minimal.key
ratio "CPU while the pointer moves:" game.motion.cpu minimal.motion.cpu
ratio "  the same, paced like the game:" minimal-paced.motion.cpu minimal.motion.cpu
ratio "  with an item carried:" game.motion-item.cpu minimal.motion.cpu
ratio "  the cursor drawn by the game:" drawn.motion.cpu minimal.motion.cpu
ratio "  drawn, with an item carried:" drawn.motion-item.cpu minimal.motion.cpu
ratio "wake-ups per move:" game.motion.wakeups minimal.motion.wakeups
ratio "  with an item carried:" game.motion-item.wakeups minimal.motion.wakeups
ratio "  the cursor drawn by the game:" drawn.motion.wakeups minimal.motion.wakeups
