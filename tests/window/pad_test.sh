#!/usr/bin/env bash
# pad_test.sh -- the whole game in the real window with a game controller alone, a virtual pad
# that goes through SDL's own game-controller path: Start through the title dialogs, the d-pad
# walking, the shoulder buttons jumping the pointer from place to place, A clicking, B closing a
# dialog, Start at every "[Taste]", the pad pulled out and plugged in again on the way, no wake-up
# while it lies untouched, and the victory to "Punkte: 100/100".
# Usage: pad_test.sh <game directory> <pad probe program>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum
makeWork
copyGame "$1"
mkfifo "$work/pad"
# A write after the game's end is an error to report, not the end of the test.
trap '' PIPE
(cd "$work/game" && exec "$2" <"$work/pad" >"$work/stdout" 2>"$work/stderr") &
game=$!
exec 3>"$work/pad"

failWhere="the start"
shots=$(dirname "$1")/test-output
mkdir -p "$shots"
fail() {
  echo "FAIL at $failWhere: $*"
  [ -n "${window:-}" ] && running && import -window "$window" "$shots/window-pad-failed.png" 2>/dev/null &&
    echo "the window as it stood: $shots/window-pad-failed.png"
  echo "--- stdout"; tr -d '\r' <"$work/stdout"
  echo "--- stderr"; grep -v '^ok ' "$work/stderr" | tail -n 30
  exit 1
}
findWindow
origin=$(xwininfo -id "$window")
originX=$(echo "$origin" | awk '/Absolute upper-left X:/ {print $4}')
originY=$(echo "$origin" | awk '/Absolute upper-left Y:/ {print $4}')

# One line to the pad; it has been done once the probe says so.
said=0
pad() {
  said=$((said + 1))
  echo "$*" >&3
  local deadline=$(($(now) + 10000))
  while [ "$(grep -c '^ok \|^failed ' "$work/stderr")" -lt "$said" ]; do
    [ "$(now)" -lt "$deadline" ] || fail "the pad did not take: $*"
    running || fail "the game ended at: $*"
    sleep 0.02
  done
  grep -q "^failed $*\$" "$work/stderr" && fail "the pad refused: $*"
  return 0
}
press() {
  pad button "$1" 1
  sleep 0.05
  pad button "$1" 0
}
# A press whose answer shows on the screen.
pressShown() {
  local before
  before=$(picture)
  press "$1"
  changedFrom "$before"
}

# The pointer in game pixels, from the host's pointer, which follows the game's.
pointer() {
  local x y
  eval "$(xdotool getmouselocation --shell)"
  pointerX=$(((X - originX - left) / factor))
  pointerY=$(((Y - originY - top) / factor))
}
# The shoulder buttons take the pointer from place to place until it lies in the rectangle.
jumpInto() {
  local x1=$1 y1=$2 x2=$3 y2=$4 button n
  for n in $(seq 1 200); do
    pointer
    if [ "$pointerX" -ge "$x1" ] && [ "$pointerX" -le "$x2" ] && [ "$pointerY" -ge "$y1" ] && [ "$pointerY" -le "$y2" ]; then
      return 0
    fi
    # Backwards when the place's middle comes earlier in reading order.
    local mx=$(((x1 + x2) / 2)) my=$(((y1 + y2) / 2))
    if [ "$my" -lt "$pointerY" ] || { [ "$my" -eq "$pointerY" ] && [ "$mx" -lt "$pointerX" ]; }; then
      button=leftshoulder
    else
      button=rightshoulder
    fi
    press "$button"
    sleep 0.05
  done
  fail "the pointer never came to $x1,$y1-$x2,$y2 (at $pointerX,$pointerY)"
}
# A click in a place (a rectangle of game pixels): the pointer jumped into it, and A.
clickPlace() {
  settle
  jumpInto "$@"
  local before
  before=$(picture)
  press a
  changedFrom "$before"
}

# The d-pad where the keyboard has its arrow keys.
walk() {
  local moves=$1 k
  for ((k = 0; k < ${#moves}; ++k)); do
    moveKey "${moves:k:1}"
    pressShown "${key,,}"
  done
}
pauses() {
  for _ in $(seq 1 "${1:-1}"); do
    press start
    sleep 0.3
  done
}
# Each stretch of the way named for a failure; the pad pulled out and plugged in again on the way.
stretch() {
  failWhere=$1
  if [ "$failWhere" = "the way past the corpses into the ceiling trap" ]; then
    failWhere="the pad pulled out and plugged in again"
    pad detach
    sleep 0.5
    running || fail "the game ended when the pad went"
    pad attach
    sleep 0.5
    failWhere=$1
  fi
}

# Context switches of all the game's threads: each is a wake-up or a sleep.
switches() {
  cat /proc/"$game"/task/*/status 2>/dev/null | awk '/ctxt_switches/ { n += $2 } END { print n }'
}

started=$(now)
pad attach
at 320 200
settle

failWhere="the title dialogs, by Start"
for _ in 1 2 3; do
  pressShown start
  settle
done

failWhere="the pad lying untouched"
before=$(switches)
sleep 3
after=$(switches)
[ $((after - before)) -le 6 ] || fail "$((after - before)) wake-ups in 3 s with the pad untouched"
echo "ok: $((after - before)) context switches in 3 s with the pad plugged in and untouched"
# The left stick held half way for two seconds: the pointer moves a frame at a time, no faster (the
# game's wake-up each frame and the present's round trip to the X server; 2 s are 120 frames).
before=$(switches)
pad axis leftx 0.5
sleep 2
pad axis leftx 0
after=$(switches)
moved=$((after - before))
[ "$moved" -le 400 ] || fail "$moved context switches in 2 s with the stick held: more than a few a frame"
echo "ok: $moved context switches in 2 s with the stick held half way"
at 320 200

failWhere="Info by the shoulder buttons and A, closed by B"
clickPlace 0 350 119 367
pressShown b
settle

playToFullMarks

failWhere="the victory screen and the report"
pressShown start
settle
# The key on the text screen ends the game: nothing reads the pad after it.
echo "button start 1" >&3
endsWithin 300 "the game did not end at Start on the text screen"
[ "$code" -eq 0 ] || fail "exit code $code"
score=$(tr -d '\r' <"$work/stdout" | tail -n 1)
[ "$score" = "Punkte: 100/100" ] || fail "the score reads [$score], Punkte: 100/100 expected"
echo "PASS: played to 'Punkte: 100/100' with a game controller alone in $((($(now) - started) / 1000)) s"
