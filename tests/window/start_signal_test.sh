#!/usr/bin/env bash
# start_signal_test.sh -- a signal at any moment of the start, up to and past the first picture,
# ends the game in order: the normal end report and code 0, and through the launcher no run
# directory left behind.
# Usage: start_signal_test.sh <game directory>                      (the game started directly)
#        start_signal_test.sh --launcher <launcher> <data directory> (the installed launcher)
# Inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
makeWork
if [ "$1" = --launcher ]; then
  launcher=$2
  data=$3
  mkdir -p "$work/from"
else
  launcher=""
  GAME="$1"
fi

# The moment the program's own code catches the quit signals: before it, the program is still
# being loaded, and the system ends it like any other program.
# The shell that starts it catches signals of its own until its exec: not yet the program.
shell=$(readlink -f "$BASH")
catching() {
  local mask
  [ "$(readlink "/proc/$1/exe" 2>/dev/null)" != "$shell" ] || return 1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$1/status" 2>/dev/null)
  [ -n "$mask" ] && [ $((0x$mask & 0x4003)) -eq $((0x4003)) ]
}

# signal, and whether it goes to the whole process group as Ctrl+C in a terminal sends it.
cases=("TERM one" "INT one" "HUP one" "INT group")
runs=0
for delay in 0 1 2 3 5 8 12 17 23 30 40 55 75 100 140 190 260 350 480 650; do
  for which in 0 1; do
    set -- ${cases[$(((runs + which + RANDOM % 2) % 4))]}
    [ -z "$launcher" ] && [ "$2" = group ] && set -- INT one
    # Spread within each step: no two runs hit the same moment.
    wait_ms=$((delay + RANDOM % (delay / 3 + 1)))
    failWhere="SIG$1 to $2 after $wait_ms ms${launcher:+ through the launcher}"
    if [ -n "$launcher" ]; then
      (cd "$work/from" && XDG_DATA_HOME="$data" exec setsid "$launcher" >"$work/stdout" 2>"$work/stderr") &
      game=$!
    else
      copyGame "$GAME"
      startGame
    fi
    # From its first line on (the game's main routine, the launcher's first command), not from
    # the exec before it.
    for _ in $(seq 1 2000); do catching "$game" && break; done
    sleep "$(printf '0.%03d' "$wait_ms")"
    if [ "$2" = group ]; then kill -"$1" -- "-$game"; else kill -"$1" "$game"; fi
    endsWithin 100 "it did not end within 10 s"
    [ "$code" -eq 0 ] || fail "exit code $code"
    grep -q "normal beendet" "$work/stdout" || fail "no normal end report"
    if [ -n "$launcher" ]; then
      [ -z "$(ls -d "$data"/tarvosk/run.* 2>/dev/null)" ] || fail "a run directory stayed behind"
    fi
    runs=$((runs + 1))
  done
done
echo "PASS: $runs signals during the start${launcher:+ through the launcher}, each an orderly end"
