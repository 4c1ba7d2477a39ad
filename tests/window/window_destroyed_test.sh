#!/usr/bin/env bash
# window_destroyed_test.sh -- the game's window ended by another program is a normal end: the
# end report and exit code 0, once with its X client killed (xdotool windowkill) and once with
# the window destroyed by another X client; then destroyed at many moments of its opening and of
# the first pictures, with the processor busy, each time a normal end as well.
# Usage: window_destroyed_test.sh <game directory> <destroy_window program>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo
makeWork

for how in windowkill XDestroyWindow; do
  failWhere=$how
  copyGame "$1"
  startGame
  findWindow
  # Into the main loop first.
  intoMainLoop 0.5
  case "$how" in
    windowkill) xdotool windowkill "$window" ;;
    XDestroyWindow) "$2" "$window" || fail "the window could not be destroyed" ;;
  esac
  endsWithin 100 "the game still runs without its window"
  [ "$code" -eq 0 ] || fail "exit code $code"
  tr -d '\r' <"$work/stdout" | tail -n 3 >"$work/end"
  case "$(sed -n 1p "$work/end")" in Speicher:*) ;; *) fail "no memory report before the end line" ;; esac
  [ -z "$(sed -n 2p "$work/end")" ] || fail "no empty line after the memory report"
  [ "$(sed -n 3p "$work/end")" = "tarvosk wurde normal beendet." ] || fail "the last line is not the normal end"
  echo "ok: $how ends the game normally"
done

# The end report as the last lines, code 0.
endedNormally() {
  endsWithin 100 "the game still runs without its window"
  [ "$code" -eq 0 ] || fail "exit code $code"
  tr -d '\r' <"$work/stdout" | tail -n 3 >"$work/end"
  case "$(sed -n 1p "$work/end")" in Speicher:*) ;; *) fail "no memory report before the end line" ;; esac
  [ "$(sed -n 3p "$work/end")" = "tarvosk wurde normal beendet." ] || fail "the last line is not the normal end"
}

# Busy processors make the moments between the game's requests on its window long, as a loaded
# desktop does; one busy loop per two processors, at most four.
hogs=()
cores=$(nproc 2>/dev/null || echo 2)
for _ in $(seq 1 $(((cores + 1) / 2 > 4 ? 4 : (cores + 1) / 2))); do
  (while :; do :; done) &
  hogs+=("$!")
done
trap 'kill "${hogs[@]}" 2>/dev/null; [ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
runs=0
for round in 1 2 3; do
  # Microseconds after the window was made: before it shows, while it opens, during the first
  # picture and after it.
  for delay in 0 100 300 1000 2000 4000 8000 15000 30000 60000 120000 250000; do
    delay=$((delay + RANDOM % (delay / 4 + 50)))
    failWhere="destroyed $delay us after it was made (round $round)"
    copyGame "$1"
    : >"$work/destroyer"
    "$2" --next "$delay" >"$work/destroyer" &
    destroyer=$!
    # The destroyer watches before the game starts, so that it sees the window made.
    for _ in $(seq 1 500); do
      grep -q watching "$work/destroyer" && break
      sleep 0.01
    done
    startGame
    wait "$destroyer" || fail "the window could not be destroyed"
    endedNormally
    runs=$((runs + 1))
  done
done
echo "ok: $runs windows destroyed while opening or showing their first pictures, each a normal end"
echo "PASS: a window ended from outside is a normal end"
