#!/usr/bin/env bash
# two_games_test.sh -- two games sharing one save folder, ended together by one SIGTERM (a
# logout), again and again: each keeps its game without a word of failure, and AUTOSAVE.SAV is
# one of them, whole, every time; the last one is what --continue brings back. Then links put at
# the temporary names are never followed, and an end that cannot keep the game exits with 18.
# Usage: two_games_test.sh <game directory> [runs]; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum python3
GAME=$1
runs=${2:-20}
makeWork
export XDG_DATA_HOME="$work/data"
autosave="$XDG_DATA_HOME/tarvosk/saves/AUTOSAVE.SAV"
others=""
trap 'for p in $game $others; do kill "$p" 2>/dev/null; done; rm -rf "$work"' EXIT

run=0
fail() {
  echo "FAIL in run $run of $runs: $*"
  for n in a b; do
    echo "--- stderr of game $n"
    tail -n 20 "$work/$n.stderr" 2>/dev/null
  done
  ls -la "$(dirname "$autosave")" 2>/dev/null
  exit 1
}

# The save is whole: its first line, and the CRC-32 of everything before its last line.
whole() {
  python3 - "$1" <<'EOF'
import sys, zlib
data = open(sys.argv[1], "rb").read()
at = data.rfind(b"\ncrc32=") + 1
ok = data.startswith(b"tarvosk save 1\n") and at > 0 and data.endswith(b"\n")
ok = ok and int(data[at + 6:].strip(), 16) == zlib.crc32(data[:at])
sys.exit(0 if ok else 1)
EOF
}

# Starts game n (a or b) from a copy of its own, so that each holds the lock of its own
# directory, and takes it into the main loop; sets game and window to it.
startInto() {
  rm -rf "${work:?}/$1"
  cp -r "$GAME" "$work/$1"
  rm -rf "$work/$1/TEMPORY"/*
  (cd "$work/$1" && exec ./tarvosk "${@:2}" >"$work/$1.stdout" 2>"$work/$1.stderr") &
  game=$!
  window=""
  for _ in $(seq 1 300); do
    window=$(xdotool search --pid "$game" --name '^tarvosk$' 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    running || fail "game $1 ended before its window appeared"
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window of game $1"
  for _ in $(seq 1 100); do
    xwininfo -id "$window" | grep -q "IsViewable" && break
    sleep 0.1
  done
  width=$(xwininfo -id "$window" | awk '/Width:/ {print $2}')
  height=$(xwininfo -id "$window" | awk '/Height:/ {print $2}')
  intoMainLoop 0.3
}

for run in $(seq 1 "$runs"); do
  startInto a
  first=$game
  others=$first
  startInto b
  second=$game
  # The second game a quarter turn away from the first, so that the two saves differ.
  xdotool key Left
  settle
  kill -TERM "$first" "$second"
  for pid in $first $second; do
    game=$pid
    endsWithin 150 "a game did not end after SIGTERM"
    [ "$code" -eq 0 ] || fail "a game ended with code $code"
  done
  others=""
  for n in a b; do
    ! grep -q "could not be kept" "$work/$n.stderr" || fail "game $n could not keep its game"
  done
  whole "$autosave" || fail "AUTOSAVE.SAV is not whole"
done

run=last
startInto a --continue
grep -q "was not loaded" "$work/a.stderr" && fail "the last automatic save was not loaded"
# Links at every name the game's end save would take first, and at the name writers used
# before: none is followed, and the save is written whole all the same.
echo "the player's other file" >"$work/elsewhere"
ln -s "$work/elsewhere" "$autosave.new"
for n in $(seq 1 60); do
  ln -s "$work/elsewhere" "$(dirname "$autosave")/.AUTOSAVE.SAV.$game.$n.tmp"
done
kill -TERM "$game"
endsWithin 150 "the game did not end after SIGTERM"
[ "$code" -eq 0 ] || fail "the end beside the links ended with code $code"
[ "$(cat "$work/elsewhere")" = "the player's other file" ] || fail "a link at a temporary name was followed"
[ ! -L "$autosave" ] && whole "$autosave" || fail "AUTOSAVE.SAV is not a whole file of its own"

run="a save folder that cannot be made"
rm -rf "$XDG_DATA_HOME"
mkdir -p "$XDG_DATA_HOME"
echo "not a folder" >"$XDG_DATA_HOME/tarvosk"
startInto a
kill -TERM "$game"
endsWithin 150 "the game did not end after SIGTERM"
[ "$code" -eq 18 ] || fail "an end that could not keep the game exited with $code, not 18"
grep -q "could not be kept in AUTOSAVE.SAV" "$work/a.stderr" || fail "the failed save is not named on stderr"
echo "PASS: $runs times two games ended by one signal, AUTOSAVE.SAV whole each time and loaded at the end;" \
  "no link at a temporary name followed; an end that could not keep the game exits with 18"
