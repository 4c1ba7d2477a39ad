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

# Each stretch of the way named for a failure; the gate's question and the view of all characters
# with the spell in its backpack photographed on the way.
stretch() {
  step=$1
  case "$step" in
    "the picked lock"*) snapshot window-play-1-gate-question.png ;;
    "the view of all characters closed") snapshot window-play-2-all-characters.png ;;
  esac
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

playToFullMarks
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
endLinesAre "tarvosk wurde gelöst. Ihr findet die ewige Freiheit." "Punkte: 100/100"
echo "PASS: played to 'Punkte: 100/100' in a ${width}x${height} window (${factor}x) in $((($(now) - started) / 1000)) s"
