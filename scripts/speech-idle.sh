#!/usr/bin/env bash
# speech-idle.sh -- how often the game wakes up while it waits for the player, with speech on and
# with speech off, on a virtual X display with the window tests' stand-in speech service
# (tests/window/speech_service.py) on a socket of its own and an audio device at hand (SDL's
# dummy driver). Each game is taken past the title's dialogs and one step (so that speech has
# connected and said something), left alone for two seconds, then counted: wake-ups (voluntary
# and involuntary context switches) a second of all its threads and of each thread by its name,
# and its CPU share of one core.
# Usage: bash scripts/speech-idle.sh [Release build directory, default build-release] [runs, default 3]
#                                    [seconds per figure, default 10]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build-release}" && pwd)"
runs="${2:-3}"
seconds="${3:-10}"

if [ -z "${SPEECH_IDLE_INSIDE_XVFB:-}" ]; then
  cmake --build "$build" --target tarvosk pixel_watch >/dev/null
  SPEECH_IDLE_INSIDE_XVFB=1 exec bash "$root/tests/window/xvfb_run.sh" bash "$0" "$build" "$runs" "$seconds"
fi

watch="$build/tests/window/pixel_watch"
work=$(mktemp -d "$build/speech-idle.XXXXXX")
pid=""
service=""
trap 'stop; [ -n "$service" ] && kill "$service" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
export SPEECHD_ADDRESS="unix_socket:$work/speech.sock"
export XDG_CONFIG_HOME="$work/config"
export XDG_DATA_HOME="$work/data"

python3 "$root/tests/window/speech_service.py" "$work/speech.sock" "$work/heard" &
service=$!
for _ in $(seq 1 50); do
  [ -S "$work/speech.sock" ] && break
  sleep 0.1
done
[ -S "$work/speech.sock" ] || { echo "the stand-in speech service did not start"; exit 1; }

# shellcheck source=lib/game.sh
. "$root/scripts/lib/game.sh"

# Every thread's name and context switches so far, a line each: id name switches.
threads() {
  local t
  for t in /proc/"$pid"/task/*; do
    printf '%s %s %s\n' "${t##*/}" "$(tr ' ' _ <"$t/comm")" \
      "$(awk '/ctxt_switches/ { s += $2 } END { print s }' "$t/status")"
  done 2>/dev/null
}

figures="$work/figures"
: >"$figures"
for run in $(seq 1 "$runs"); do
  for speech in on off; do
    freshCopy "$build/game" "$work/game"
    rm -rf "$XDG_CONFIG_HOME"
    flag=--no-speech
    [ "$speech" = on ] && flag=--speech
    (cd "$work/game" && exec ./tarvosk "$flag" >/dev/null 2>&1) &
    pid=$!
    w=$(windowNamed tarvosk)
    [ -n "$w" ] || { echo "the game opened no window"; exit 1; }
    # Without a window manager the keys go to the window under the pointer: it rests on the log.
    xdotool mousemove --window "$w" 600 840
    sleep 2
    pastTitleDialogs
    xdotool key Up
    sleep 2
    threads >"$work/before"
    out=$("$watch" idle "$pid" "$seconds")
    threads >"$work/after"
    wakeups=$(awk '$1 == "wakeups" { print $2 }' <<<"$out")
    cpu=$(awk '$1 == "cpu" { print $2 }' <<<"$out")
    echo "run $run, speech $speech: $wakeups wake-ups a second, $cpu % of one core"
    echo "speech-$speech.wakeups $wakeups" >>"$figures"
    echo "speech-$speech.cpu $cpu" >>"$figures"
    # Each thread by its name; the main thread is the one whose id is the process's.
    join <(sort "$work/before") <(sort "$work/after") | while read -r id name a _ b; do
      [ "$id" = "$pid" ] && name=main
      awk -v n="$name" -v d=$((b - a)) -v s="$seconds" 'BEGIN { printf "  %-16s %6.2f wake-ups a second\n", n, d / s }'
    done
    stop
  done
done
grep -q '^SPEAK Norden' "$work/heard" || { echo "the speech service never heard the step"; exit 1; }

echo
echo "over $runs runs (min median max):"
sort -k1,1 -k2,2g "$figures" | awk '
  { v[$1] = v[$1] " " $2; n[$1]++ }
  END {
    for (k in v) {
      c = split(substr(v[k], 2), a, " ")
      printf "%-24s %10s %10s %10s\n", k, a[1], a[int((c + 1) / 2)], a[c]
    }
  }' | sort
