# window_wait.sh -- what the window tests that play the game by xdotool share: a copy of the
# game to start, finding its window, waiting on its pixels. Sourced first thing; a test that
# reports its failures otherwise defines its own fail after it.

# Skips the test (exit code 77) when one of the named tools is not installed.
needTools() {
  local tool
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$tool is not installed: skipped"
      exit 77
    fi
  done
}

now() { date +%s%3N; }

# Sets work, a folder removed at the end together with the game still running (game).
makeWork() {
  work=$(mktemp -d)
  game=""
  trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
}

# A copy of its own in $work/game: the game writes into TEMPORY, and other tests run at the same time.
copyGame() {
  rm -rf "$work/game"
  cp -r "$1" "$work/game"
  rm -rf "$work/game/TEMPORY"/*
}

# Starts the copy with the options given; its output goes to $work/stdout and $work/stderr.
startGame() {
  (cd "$work/game" && exec ./tarvosk "$@" >"$work/stdout" 2>"$work/stderr") &
  game=$!
}

running() { kill -0 "$game" 2>/dev/null; }

# Reports the failure with what the game wrote, and ends the test; failWhere, when set, names
# the case.
fail() {
  echo "FAIL${failWhere:+ ($failWhere)}: $*"
  echo "--- stdout"; tr -d '\r' <"$work/stdout"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  exit 1
}

# What each thread of a game that should have ended is doing: its state, where it sleeps in the
# kernel and the system call it is in (number and arguments), for a failure that comes only now
# and then.
describeThreads() {
  local t
  echo "--- threads of $game"
  for t in /proc/"$game"/task/*; do
    echo "$(cat "$t/comm" 2>/dev/null) state $(awk '{ print $3 }' "$t/stat" 2>/dev/null)" \
      "wchan $(cat "$t/wchan" 2>/dev/null) syscall $(cat "$t/syscall" 2>/dev/null)"
  done
}

# Waits at most the given tenths of a second for the game to end, fails with the message given
# while it still runs, and sets code to its exit code.
endsWithin() {
  for _ in $(seq 1 "$1"); do
    running || break
    sleep 0.1
  done
  if running; then
    describeThreads
    fail "$2"
  fi
  wait "$game"
  code=$?
  game=""
}

# Into the main loop: Enter for the dialogs of the title, the given pause after each, then the
# picture at rest.
intoMainLoop() {
  xdotool mousemove --window "$window" $((width / 2)) $((height / 2))
  for _ in 1 2 3; do
    xdotool key Return
    sleep "$1"
  done
  settle
}

# Sets window, width, height, factor, left and top: the window named tarvosk, its size, the
# whole factor its picture is enlarged by and where the picture starts, centred in the window.
findWindow() {
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --name '^tarvosk$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    running || fail "the game ended before its window appeared"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window named tarvosk"
  for _ in $(seq 1 100); do
    xwininfo -id "$window" | grep -q "IsViewable" && break
    sleep 0.1
  done
  local info
  info=$(xwininfo -id "$window")
  width=$(echo "$info" | awk '/Width:/ {print $2}')
  height=$(echo "$info" | awk '/Height:/ {print $2}')
  factor=$((width / 640 < height / 480 ? width / 640 : height / 480))
  [ "$factor" -ge 1 ] || fail "the window ${width}x${height} is smaller than the game's picture"
  left=$(((width - 640 * factor) / 2))
  top=$(((height - 480 * factor) / 2))
}

# The window's pixels as the X server has them, as one fingerprint.
picture() { import -window "$window" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1; }

# Waits until the picture differs from the one given (the game took the input), at most 20 s.
changedFrom() {
  local deadline=$(($(now) + 20000))
  while [ "$(now)" -lt "$deadline" ]; do
    running || fail "the game ended"
    [ "$(picture)" != "$1" ] && return 0
    sleep 0.05
  done
  fail "the picture did not change"
}

# The longest stretch the game shows nothing new while still busy is the gate encounter's two
# tones, 1.2 s; a picture unchanged for longer means the game waits for input.
StillFor=2500
settle() {
  local last current since deadline=$(($(now) + 60000))
  last=$(picture)
  since=$(now)
  while [ "$(now)" -lt "$deadline" ]; do
    running || fail "the game ended"
    sleep 0.25
    current=$(picture)
    if [ "$current" != "$last" ]; then
      last=$current
      since=$(now)
    elif [ $(($(now) - since)) -ge "$StillFor" ]; then
      return 0
    fi
  done
  fail "the picture did not come to rest"
}

# Game pixel to window pixel: the middle of the block the pixel became.
at() { xdotool mousemove --window "$window" $((left + $1 * factor + factor / 2)) $((top + $2 * factor + factor / 2)); }
