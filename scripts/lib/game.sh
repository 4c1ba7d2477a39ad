# game.sh -- what the measuring scripts share on their virtual display: a fresh copy of the game
# started, its window found, the title's dialogs passed, its end waited for. Sourced by
# idle-cpu.sh, latency.sh, sleep-costs.sh and speech-idle.sh, which run with set -euo pipefail.

# A copy of the game directory given at the path given, with nothing in TEMPORY: the game writes
# there, and a measurement starts as a player's first game does.
freshCopy() {
  rm -rf "$2"
  cp -r "$1" "$2"
  rm -rf "$2/TEMPORY"/*
}

# Ends the game a measurement started in the background (pid), when one runs, and forgets it.
stop() {
  if [ -n "${pid:-}" ]; then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  fi
  pid=""
}

# Sets work, a folder removed at the end together with the game still running (game): the game
# directory given copied to $work/game and the program given (the copy's own ./tarvosk without
# one) started there, its output to $work/stdout and $work/stderr.
startCopy() {
  work=$(mktemp -d)
  game=""
  trap 'if [ -n "$game" ]; then kill "$game" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
  freshCopy "$1" "$work/game"
  (cd "$work/game" && exec "${2:-./tarvosk}" >"$work/stdout" 2>"$work/stderr") &
  game=$!
}

# Prints the id of the window of the name given, nothing when none came up within 30 s.
windowNamed() {
  local w=""
  for _ in $(seq 1 600); do
    w=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$w" ] && break
    sleep 0.05
  done
  echo "$w"
}

# Sets window to the started game's window and waits until its start is over; ends the script
# with what the game wrote when it opened none.
awaitGameWindow() {
  window=$(windowNamed tarvosk)
  [ -n "$window" ] || { echo "the game opened no window"; cat "$work/stdout" "$work/stderr"; exit 1; }
  sleep 2
}

# Enter for each of the title's three dialogs, into the main loop.
pastTitleDialogs() {
  for _ in 1 2 3; do
    xdotool key Return
    sleep 0.7
  done
}

# Gives the started game 5 s to end.
awaitEnd() {
  for _ in $(seq 1 50); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
  done
}
