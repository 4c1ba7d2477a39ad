# window_wait.sh -- what the window tests that play the game by xdotool share: a copy of the
# game to start, finding its window, waiting on its pixels, its clicks and walks, its end, and the
# way to full marks. Sourced first thing; a test that reports its failures otherwise defines its
# own fail after it, one that plays otherwise its own walk or click.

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

# A left click once the game polls the mouse again; it must show on the screen.
click() {
  local before
  at "$1" "$2"
  settle
  before=$(picture)
  xdotool mousedown 1
  sleep 0.1
  xdotool mouseup 1
  changedFrom "$before"
}

# Sets key to the arrow key of one move of a walk: F a step forward, B a step back, L and R a
# quarter turn.
moveKey() {
  case "$1" in
    F) key=Up ;;
    B) key=Down ;;
    L) key=Left ;;
    R) key=Right ;;
    *) fail "no such move: $1" ;;
  esac
}

# The moves given, one key at a time, each once the one before showed: the game's keyboard
# buffer holds 15.
walk() {
  local moves=$1 k before
  for ((k = 0; k < ${#moves}; ++k)); do
    moveKey "${moves:k:1}"
    before=$(picture)
    xdotool key "$key"
    changedFrom "$before"
  done
}

# Whatever dialogs come first take Enter; in the main loop a right click alone ends the game.
# Fails with the message given when it still runs after, and sets code to its exit code.
endByEnterAndRightClick() {
  # Without a window manager the keyboard goes to the window under the pointer.
  xdotool mousemove --window "$window" $((width / 2)) $((height / 2))
  for _ in $(seq 1 25); do
    running || break
    xdotool key Return
    sleep 0.3
    running || break
    xdotool mousedown 3
    sleep 0.2
    xdotool mouseup 3
    sleep 0.5
  done
  endsWithin 100 "$1"
}

# The end of what the game wrote: its memory report, an empty line, then the lines given.
endLinesAre() {
  local n=3 line
  tr -d '\r' <"$work/stdout" | tail -n $(($# + 2)) >"$work/end"
  case "$(sed -n 1p "$work/end")" in Speicher:*) ;; *) fail "no memory report before the end lines" ;; esac
  [ -z "$(sed -n 2p "$work/end")" ] || fail "no empty line after the memory report"
  for line in "$@"; do
    [ "$(sed -n "${n}p" "$work/end")" = "$line" ] || fail "the end reads [$(sed -n "${n}p" "$work/end")], [$line] expected"
    n=$((n + 1))
  done
}

# The places the way to full marks clicks, as rectangles of game pixels (x1 y1 x2 y2): the
# buttons, the first portrait, the cell of the first backpack the spell goes into.
SearchButton="482 352 538 368"
PickLockButton="141 369 219 386"
UseKeyButton="301 369 379 386"
FirstPortrait="0 20 78 109"
SpellCell="123 22 141 40"

# A click in the middle of a place.
clickPlace() { click $((($1 + $3) / 2)) $((($2 + $4) / 2)); }

# The way from the main loop's start to full marks, each test playing it by its own walk,
# clickPlace and pauses (a key for each "[Taste]" the story stops at); stretch is told the name of
# each stretch before it is played, for a failure to name it or for the test's own steps there.
# shellcheck disable=SC2086 # a place is its four corners, split into words
playToFullMarks() {
  stretch "the way to the iron gate"
  walk FFRF
  stretch "the picked lock and the figures behind the gate"
  clickPlace $PickLockButton
  pauses 2
  stretch "the way past the corpses into the ceiling trap"
  walk FFFFFF
  walk RFFRFFFFF
  pauses 2
  stretch "the spell in the broken wall"
  walk FR
  clickPlace $SearchButton
  clickPlace $FirstPortrait
  clickPlace $SpellCell
  stretch "the view of all characters closed"
  clickPlace $FirstPortrait
  stretch "the way to the stones"
  walk RFFFFFFLFFR
  walk FFFFF
  walk RFFLFFFF
  clickPlace $SearchButton
  walk F
  clickPlace $SearchButton
  stretch "the boulder"
  walk RRFFFFFLF
  clickPlace $SearchButton
  pauses 1
  stretch "the forest and the stone heap"
  walk FFFFLFFFRFFFRFLFFF
  walk FFFRFL
  clickPlace $SearchButton
  stretch "the lattice gate and the way out"
  walk LFLFFFFFFRFLFFFLFFFRFFFFFFFRFFFFF
  clickPlace $UseKeyButton
  walk FFLFFRFFLFFRFFFFFFF
}
