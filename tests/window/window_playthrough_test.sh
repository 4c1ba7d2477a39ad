#!/usr/bin/env bash
# window_playthrough_test.sh -- the whole game in the real window, from the title dialogs to the
# victory with the spell taken and its report on the text screen, closed by a key: arrow keys, the keys
# the story waits for and clicks, by xdotool.
# Usage: window_playthrough_test.sh <game directory> <snapshot folder> [x_cursor]; inside xvfb_run.sh.
#
# Nothing here waits a fixed time and hopes: every step waits on the window's pixels. A step or a
# turn is done when the picture has changed; a click is made only once the picture has stood
# still longer than the longest stretch of texts and tones, so the game is back in its main loop
# and polls the mouse. Keys wait in the game's keyboard buffer, so only their order counts, but
# that buffer holds 15: a walk goes one key at a time.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum
shots=$2
xcursor=${3:-}
mkdir -p "$shots"
makeWork
# A copy of its own: the game rewrites its map in TEMPORY, and other tests run at the same time.
copyGame "$1"
startGame

step="the start"
fail() {
  echo "FAIL at $step: $*"
  [ -n "${window:-}" ] && running && import -window "$window" "$shots/window-play-failed.png" 2>/dev/null &&
    echo "the window as it stood: $shots/window-play-failed.png"
  echo "--- stdout"; tr -d '\r' <"$work/stdout"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  exit 1
}
findWindow

# F a step forward, B a step back, L and R a quarter turn.
walk() {
  local moves=$1 k name before
  for ((k = 0; k < ${#moves}; ++k)); do
    case "${moves:k:1}" in
      F) name=Up ;;
      B) name=Down ;;
      L) name=Left ;;
      R) name=Right ;;
      *) fail "no such move: ${moves:k:1}" ;;
    esac
    before=$(picture)
    xdotool key "$name"
    changedFrom "$before"
  done
}

# One key for each "[Taste]" the story stops at; Enter closes a dialog and ends the victory screen.
pauses() {
  for _ in $(seq 1 "${1:-1}"); do
    xdotool key space
    sleep 0.3
  done
}
enter() {
  for _ in $(seq 1 "${1:-1}"); do
    xdotool key Return
    sleep 0.3
  done
}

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
search() { click 510 360; }
pickLock() { click 180 377; }
useKey() { click 340 377; }
# The portrait of character n opens the view of all characters and closes it again.
portrait() {
  local c=$((($1 - 1) % 2)) r=$((($1 - 1) / 2))
  click $((c == 0 ? 39 : 578)) $((64 + 110 * r))
}
# A backpack cell of character n while that view is open.
backpack() {
  local c=$((($1 - 1) % 2)) r=$((($1 - 1) / 2))
  click $((219 * c + 92 + 20 * $3)) $((110 * r + 11 + 20 * $2))
}
snapshot() {
  settle
  import -window "$window" "$shots/$1" || fail "no screenshot $1"
}

started=$(now)
# Without a window manager the keys go to the window under the pointer.
at 320 200
settle

step="the title dialogs"
enter 3
settle

step="the way to the iron gate"
walk FFRF
snapshot window-play-1-gate-question.png

step="the picked lock and the figures behind the gate"
pickLock
pauses 2

step="the way past the corpses into the ceiling trap"
walk FFFFFF
walk RFFRFFFFF
pauses 2

step="the spell in the broken wall"
walk FR
search
portrait 1
backpack 1 1 2
snapshot window-play-2-all-characters.png
portrait 1

step="the way to the stones"
walk RFFFFFFLFFR
walk FFFFF
walk RFFLFFFF
search
walk F
search

step="the boulder"
walk RRFFFFFLF
search
pauses 1

step="the forest and the stone heap"
walk FFFFLFFFRFFFRFLFFF
walk FFFRFL
search

step="the lattice gate and the way out"
walk LFLFFFFFFRFLFFFLFFFRFFFFFFFRFFFFF
useKey
walk FFLFFRFFLFFRFFFFFFF
snapshot window-play-3-victory.png

step="the victory screen"
before=$(picture)
enter
changedFrom "$before"
step="the text screen with the report"
settle
running || fail "the window closed before the report could be read"
snapshot window-play-4-text-screen.png
# Grey letters on black, nothing of the game's last picture.
colours=$(import -window "$window" -format '%k' info: 2>/dev/null)
[ "$colours" = 2 ] || fail "the text screen shows $colours colours, not grey on black"
# The cursor went with the game's picture: the pointer carries none of it over the text screen.
if [ -n "$xcursor" ]; then
  "$xcursor" pointer | awk 'NR > 1 { for (i = 1; i <= NF; ++i) if (substr($i, 1, 2) == "ff") exit 1 }' ||
    fail "the pointer shows the cursor picture over the text screen"
fi
xdotool key space
endsWithin 300 "the game did not end at a key on the text screen"
[ "$code" -eq 0 ] || fail "exit code $code"

step="the end report"
tr -d '\r' <"$work/stdout" | tail -n 4 >"$work/end"
line1=$(sed -n 1p "$work/end")
line2=$(sed -n 2p "$work/end")
line3=$(sed -n 3p "$work/end")
line4=$(sed -n 4p "$work/end")
case "$line1" in Speicher:*) ;; *) fail "no memory report before the end lines" ;; esac
[ -z "$line2" ] || fail "no empty line after the memory report"
[ "$line3" = "tarvosk wurde gelöst. Ihr findet die ewige Freiheit." ] || fail "no victory line: [$line3]"
[ "$line4" = "Punkte: 100/100" ] || fail "the score reads [$line4], Punkte: 100/100 expected"
echo "PASS: played to 'Punkte: 100/100' in a ${width}x${height} window (${factor}x) in $((($(now) - started) / 1000)) s"
