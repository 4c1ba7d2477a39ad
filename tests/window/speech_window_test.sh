#!/usr/bin/env bash
# speech_window_test.sh -- the real window with a stand-in speech service on a socket of its own
# (its address in SPEECHD_ADDRESS, as the service's client library reads it): with --speech the
# title's dialogs, a step and the ending are received; without speech the game never connects;
# with no service at all the game plays on as without speech and says why in one line.
# Usage: speech_window_test.sh <game directory> <stand-in service>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum python3
makeWork
copyGame "$1"
service=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; [ -n "$service" ] && kill "$service" 2>/dev/null; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/config"
export SPEECHD_ADDRESS="unix_socket:$work/speech.sock"
heard="$work/heard"

startService() {
  local standIn=$1
  : >"$heard"
  python3 "$standIn" "$work/speech.sock" "$heard" &
  service=$!
  for _ in $(seq 1 50); do
    [ -S "$work/speech.sock" ] && return 0
    sleep 0.1
  done
  fail "the stand-in speech service did not start"
}
# Waits up to 10 s for the service to have been told the text (a whole SPEAK line).
heardWithin() {
  for _ in $(seq 1 100); do
    grep -qxF "SPEAK $1" "$heard" && return 0
    sleep 0.1
  done
  fail "the speech service never heard \"$1\"; it heard: $(cat "$heard")"
}

# Without speech: the service is there, the game never connects.
startService "$2"
startGame --no-speech
findWindow
intoMainLoop 0.3
walk F
settle
endByEnterAndRightClick "the game without speech did not end"
[ "$code" -eq 0 ] || fail "the game without speech ended with code $code"
[ ! -s "$heard" ] || fail "the game without speech spoke to the service: $(cat "$heard")"
echo "ok: without speech the game never connects to the speech service"

# With speech: the title's dialogs, a step and the end question arrive as the game shows them.
startGame --speech
findWindow
heardWithin "tarvosk informations. tarvosk a role-playing game by the tarvosk developers Copyright (c) 2026 the tarvosk developers All rights reserved. Buttons: OK. Enter chooses OK."
intoMainLoop 0.3
heardWithin "note. tarvosk does not run with windows 95 and 98! Buttons: OK. Enter chooses OK."
walk F
heardWithin "Norden. vorn frei, links Wand, rechts Wand"
grep -qx "SET SELF LANGUAGE de" "$heard" || fail "the voice was never set to German: $(cat "$heard")"
grep -qx "SET SELF LANGUAGE en" "$heard" || fail "the information dialogs were not said in English: $(cat "$heard")"
click 60 470
heardWithin "end tarvosk. really exit tarvosk? Buttons: Ja, Nein. Enter chooses Ja."
xdotool key Return
endsWithin 100 "the game did not end after Ja"
[ "$code" -eq 0 ] || fail "the speaking game ended with code $code"
[ "$(grep -c '^CONNECT$' "$heard")" -eq 1 ] || fail "the game connected $(grep -c '^CONNECT$' "$heard") times"
echo "ok: the titles, a step and the end question reached the speech service"

# No service at all: the game plays as without speech, and says why once.
kill "$service"
wait "$service" 2>/dev/null
service=""
rm -f "$work/speech.sock"
startGame --speech
findWindow
intoMainLoop 0.3
walk F
settle
running || fail "the game ended without a speech service"
endByEnterAndRightClick "the game without a speech service did not end"
[ "$code" -eq 0 ] || fail "the game without a speech service ended with code $code"
[ "$(grep -c 'no speech' "$work/stderr")" -eq 1 ] || fail "not one line on stderr says why there is no speech"
echo "ok: without a speech service the game plays on: $(grep 'no speech' "$work/stderr")"
