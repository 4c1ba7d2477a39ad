#!/usr/bin/env bash
# options_window_test.sh -- what the window options do to the real window, and that fullscreen
# switched by Alt+Enter is there again at the next start.
# Usage: options_window_test.sh <game directory>; inside xvfb_run.sh (a 1280x1024 display), with
# openbox as the window manager.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo xprop openbox
work=$(mktemp -d)
game=""
# Fullscreen is the window manager's to grant: without one the X window keeps its size.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; kill "$wm" 2>/dev/null; rm -rf "$work"' EXIT
# The window manager names its check window early in its start, and a window mapped from then
# until it has taken over the windows already there may never be mapped: the game would wait in
# its window's opening for good. Its list of clients comes last.
for _ in $(seq 1 300); do
  xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q "window id" && break
  sleep 0.1
done
cp -r "$1" "$work/game"
export XDG_CONFIG_HOME="$work/config"
settingsFile="$XDG_CONFIG_HOME/tarvosk/settings.ini"

fail() {
  echo "FAIL: $*"
  echo "--- stderr"; tail -n 30 "$work/stderr"
  [ -f "$settingsFile" ] && { echo "--- settings.ini"; cat "$settingsFile"; }
  exit 1
}

# Each start is named with its time, so that a test that runs out of time shows how far it came.
start() {
  echo "$(date +%T.%N | cut -c1-12) tarvosk${*:+ $*}"
  rm -rf "$work/game/TEMPORY"/*
  (cd "$work/game" && exec ./tarvosk "$@" >/dev/null 2>"$work/stderr") &
  game=$!
  findWindow
}
# The window's size once it has stopped changing (fullscreen takes a moment to arrive).
sizeIs() {
  local info w h
  # shellcheck disable=SC2154 # set by findWindow
  for _ in $(seq 1 50); do
    info=$(xwininfo -id "$window")
    w=$(echo "$info" | awk '/Width:/ {print $2}')
    h=$(echo "$info" | awk '/Height:/ {print $2}')
    [ "${w}x${h}" = "$1" ] && return 0
    sleep 0.1
  done
  fail "$2: the window is ${w}x${h}, $1 expected"
}
# SIGTERM ends the game as closing its window does; one still running after it is a failure of its
# own, with what its threads wait on, not a wait that runs into the test's time-out.
stop() {
  kill "$game"
  endsWithin 150 "the game did not end within 15 s of SIGTERM"
}

# --scale asks for a factor; more than fits is capped to the largest that fits (2x here).
while read -r expected options; do
  # shellcheck disable=SC2086 # the options are words
  start $options
  sizeIs "$expected" "tarvosk $options"
  stop
done <<'EOF'
640x480 --scale=1
1280x960 --scale 2
1280x960 --scale 99
1280x1024 --fullscreen
1280x960 --fullscreen --window
EOF
# Only the --window of the last start is remembered: the next plain start is a window.
start
sizeIs 1280x960 "a start after --window"
# Alt+Enter goes fullscreen, and the settings file keeps it.
xdotool mousemove --window "$window" 640 480
xdotool key alt+Return
sizeIs 1280x1024 "after Alt+Enter"
for _ in $(seq 1 50); do
  grep -qx "fullscreen=true" "$settingsFile" 2>/dev/null && break
  sleep 0.1
done
grep -qx "fullscreen=true" "$settingsFile" || fail "Alt+Enter was not remembered"
stop
start
sizeIs 1280x1024 "the start after Alt+Enter"
stop
# The command line wins over the file, and what it says is kept.
start --window
sizeIs 1280x960 "--window over a remembered fullscreen"
stop
grep -qx "fullscreen=false" "$settingsFile" || fail "--window was not remembered"
echo "PASS: --scale, --fullscreen, --window and Alt+Enter, remembered between starts"
