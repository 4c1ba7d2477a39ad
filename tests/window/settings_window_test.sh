#!/usr/bin/env bash
# settings_window_test.sh -- in the real window, "Einstellungen", the language changed with the
# keyboard and Escape: the command bar then looks as the English game draws it, and the settings
# file says language=en. Then the window made one size smaller in the dialog.
# Usage: settings_window_test.sh <game directory>; inside xvfb_run.sh.
set -u
# shellcheck source=window_wait.sh
. "$(dirname "$0")/window_wait.sh"
needTools xdotool xwininfo import md5sum
makeWork
copyGame "$1"

# A part of the picture, given in game pixels (x y width height), as one fingerprint.
# shellcheck disable=SC2154 # window, factor, left and top are set by findWindow
crop() {
  import -window "$window" -crop "$(($3 * factor))x$(($4 * factor))+$((left + $1 * factor))+$((top + $2 * factor))" \
    rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
# The command buttons: the column on the left, "Suchen" and "Rasten" beside the log.
commandBar() { echo "$(crop 0 350 120 130) $(crop 482 352 57 35)"; }
# The pointer over the view, where the game's own cursor covers none of the buttons.
restPointer() {
  at 320 100
  settle
}

# How the English game draws its command bar, from a start with settings of its own.
export XDG_CONFIG_HOME="$work/english-config"
startGame --lang en
findWindow
intoMainLoop 0.3
restPointer
english=$(commandBar)
kill "$game"
wait "$game" 2>/dev/null

export XDG_CONFIG_HOME="$work/config"
settingsFile="$XDG_CONFIG_HOME/tarvosk/settings.ini"
startGame
findWindow
intoMainLoop 0.3
restPointer
german=$(commandBar)
[ "$german" != "$english" ] || fail "the German command bar looks like the English one"

at 60 409
before=$(picture)
xdotool click 1
changedFrom "$before"
settle
before=$(picture)
# The dialog opens on its first row, the language.
xdotool key Right
changedFrom "$before"
settle
xdotool key Escape
settle
restPointer
[ "$(commandBar)" = "$english" ] || fail "the command bar does not read as in English (\"Search\") after the change"
grep -qx "language=en" "$settingsFile" 2>/dev/null || fail "the settings file does not say language=en: $(cat "$settingsFile" 2>/dev/null)"
running || fail "the game ended"
echo "ok: the language changed in the settings dialog redrew the command bar in English and was kept"

# The window size, two rows down, one step back: 2x on this screen becomes 1x.
[ "$factor" -eq 2 ] || fail "the window starts at ${factor}x, 2x expected on a 1280x1024 screen"
at 60 409
xdotool click 1
settle
xdotool key Down Down Left
for _ in $(seq 1 50); do
  [ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" = 640 ] && break
  sleep 0.1
done
xdotool key Return
[ "$(xwininfo -id "$window" | awk '/Width:/ {print $2}')" = 640 ] || fail "the window did not become 640 pixels wide"
grep -qx "scale=1" "$settingsFile" 2>/dev/null || fail "the settings file does not say scale=1: $(cat "$settingsFile")"
running || fail "the game ended"
echo "ok: the window size chosen in the settings dialog resized the window and was kept"
