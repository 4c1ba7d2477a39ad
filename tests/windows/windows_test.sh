#!/usr/bin/env bash
# windows_test.sh -- the Windows zip under Wine, against the Linux build of the same sources: the zip
# unpacks, --version answers, the window "tarvosk" opens, the same keys and clicks give the same
# pictures pixel for pixel (the title, the main screen, after steps and at a gate) and the same
# score, a save moves between the two both ways, and a missing picture ends with its code and message.
# Usage: windows_test.sh <zip> <Linux game directory> <snapshot folder>; inside xvfb_run.sh.
set -u
# shellcheck source=../window/window_wait.sh
. "$(dirname "$0")/../window/window_wait.sh"
needTools xdotool xwininfo import md5sum unzip wine
zip=$1
linuxGame=$2
shots=$3
mkdir -p "$shots"
makeWork
failures=0
# Wine's own notes (no sound card on a virtual display, its first start) are not the game's.
export WINEDEBUG=-all
export WINEPREFIX=$work/wine
# Wine's server outlives the last program by a few seconds, writing into its prefix.
readOnly=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; wineserver -k 2>/dev/null
  [ -n "$readOnly" ] && umount "$readOnly" 2>/dev/null; chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT

# The party is rolled from the time of day: both games see the same moment, held still (their
# waits run on the monotonic clock, which goes on).
faketime=$(find /usr/lib -name libfaketime.so.1 -print -quit 2>/dev/null)
[ -n "$faketime" ] || { echo "libfaketime is not installed: skipped"; exit 77; }
heldTime=(env LD_PRELOAD="$faketime" FAKETIME="2027-01-01 12:00:00" DONT_FAKE_MONOTONIC=1 TZ=UTC)

# Which game the helpers start: the Linux program or tarvosk.exe under Wine.
system=linux
startGame() {
  if [ "$system" = windows ]; then
    (cd "$work/game" && exec "${heldTime[@]}" wine tarvosk.exe "$@" >"$work/stdout" 2>"$work/stderr") &
  else
    (cd "$work/game" && exec "${heldTime[@]}" ./tarvosk "$@" >"$work/stdout" 2>"$work/stderr") &
  fi
  game=$!
}
step="the start"
fail() {
  echo "FAIL ($system, $step): $*"
  echo "--- stdout"; tr -d '\r' <"$work/stdout"
  echo "--- stderr"; grep -v '^ALSA lib' "$work/stderr" | tail -n 30
  exit 1
}

step="unpacking"
mkdir -p "$work/unpacked"
unzip -q "$zip" -d "$work/unpacked" || fail "the zip does not unpack"
windowsGame=$work/unpacked/tarvosk
for file in tarvosk.exe README.txt LICENSE.txt GRAPH/PALETTE.POF GRAPH/VGAVESA.DRV PIC/001.LAB; do
  [ -e "$windowsGame/$file" ] || fail "the zip holds no tarvosk/$file"
done
# Every run has a TEMPORY of its own in the profile: the zip has none.
[ ! -e "$windowsGame/TEMPORY" ] || fail "the zip holds a TEMPORY"
# The program stands alone: every library it loads is one of Windows' own.
if command -v x86_64-w64-mingw32-objdump >/dev/null; then
  foreign=$(x86_64-w64-mingw32-objdump -p "$windowsGame/tarvosk.exe" | awk '/DLL Name:/ { print $3 }' |
    grep -viE '^(kernel32|user32|gdi32|advapi32|shell32|ole32|oleaut32|imm32|version|winmm|setupapi|msvcrt)\.dll$')
  [ -z "$foreign" ] || fail "tarvosk.exe needs libraries beside it: $foreign"
fi
echo "ok: the zip unpacks with the program, its data, README.txt and the licence"

step="--version"
system=windows
wine "$windowsGame/tarvosk.exe" --version >"$work/stdout" 2>"$work/stderr"
code=$?
linuxVersion=$("$linuxGame/tarvosk" --version)
[ "$code" -eq 0 ] && [ "$(tr -d '\r' <"$work/stdout")" = "$linuxVersion" ] ||
  fail "--version printed [$(cat "$work/stdout")] with code $code, [$linuxVersion] expected"
echo "ok: tarvosk.exe --version prints '$linuxVersion'"

# The saves of each: the Linux game's under XDG_DATA_HOME, Wine's in its profile's application data.
linuxSaves=$XDG_DATA_HOME/tarvosk/saves
windowsSaves() { echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/tarvosk/saves"; }

# Snapshots of the window named after the system and the moment.
snapshot() {
  settle
  import -window "$window" "$shots/$system-$1.png" || fail "no screenshot $1"
  import -window "$window" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1 >"$shots/$system-$1.sum"
}
copyOf() {
  if [ "$system" = windows ]; then copyGame "$windowsGame"; else copyGame "$linuxGame"; fi
}
openWindow() {
  findWindow
  # Wine takes keys only into the window X has given the focus.
  xdotool windowfocus "$window" 2>/dev/null
  at 320 200
}

# The whole game, photographed on the way: the same for both, so the pictures must be the same.
stretch() {
  step=$1
  case "$step" in
    "the picked lock"*) snapshot 3-after-steps ;;
    "the way past the corpses"*) snapshot 4-gate-opened ;;
  esac
}
pauses() {
  for _ in $(seq 1 "${1:-1}"); do
    xdotool key space
    sleep 0.3
  done
}
playThrough() {
  system=$1
  copyOf
  startGame
  step="the title"
  openWindow
  snapshot 1-title
  for _ in 1 2 3; do
    xdotool key Return
    sleep 0.3
  done
  step="the main screen"
  snapshot 2-main-screen
  playToFullMarks
  step="the victory"
  snapshot 5-victory
  xdotool key Return
  settle
  xdotool key space
  endsWithin 300 "the game did not end at a key on the text screen"
  [ "$code" -eq 0 ] || fail "exit code $code"
  step="the end report"
  endLinesAre "tarvosk wurde gelöst. Ihr findet die ewige Freiheit." "Punkte: 100/100"
  echo "ok: $system: played to 'Punkte: 100/100'"
}
started=$(now)
playThrough linux
linuxTime=$(($(now) - started))
started=$(now)
playThrough windows
windowsTime=$(($(now) - started))
for shot in 1-title 2-main-screen 3-after-steps 4-gate-opened 5-victory; do
  if [ "$(cat "$shots/linux-$shot.sum")" = "$(cat "$shots/windows-$shot.sum")" ]; then
    echo "ok: $shot: the same pixels"
  else
    echo "FAIL: $shot: the pictures differ ($shots/linux-$shot.png, $shots/windows-$shot.png)"
    failures=$((failures + 1))
  fi
done
echo "ok: the play-through took $((linuxTime / 1000)) s on Linux, $((windowsTime / 1000)) s under Wine"

# A game kept by one system at its end, taken up with --continue by both: the same picture, the
# line that says it was loaded included. Every run is played as it was first kept.
keepAGame() {
  system=$1
  copyOf
  startGame --mute
  step="a game to keep"
  openWindow
  for _ in 1 2 3; do
    xdotool key Return
    sleep 0.3
  done
  settle
  walk "$2"
  endByEnterAndRightClick "the game did not end by the right button"
  [ "$code" -eq 0 ] || fail "exit code $code"
}
takeUpTheGame() {
  system=$1
  copyOf
  startGame --continue
  step="the game kept on $2 taken up"
  openWindow
  for _ in 1 2 3; do
    xdotool key Return
    sleep 0.3
  done
  snapshot "taken-up-from-$2"
  endByEnterAndRightClick "the game did not end by the right button"
}
savesOf() { if [ "$1" = windows ]; then windowsSaves; else echo "$linuxSaves"; fi; }
for way in "windows FFR" "linux FFRF"; do
  read -r keeper moves <<<"$way"
  keepAGame "$keeper" "$moves"
  if [ "$keeper" = windows ]; then
    # The option chosen on the command line is remembered in the profile's roaming data.
    settingsFile="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/tarvosk/settings.ini"
    tr -d '\r' <"$settingsFile" 2>/dev/null | grep -qx 'mute=true' || fail "--mute is not remembered in $settingsFile"
    [ -z "$(find "$(dirname "$settingsFile")" "$(windowsSaves)" -name '*.tmp*' -o -name '*.new')" ] ||
      fail "a temporary file was left beside the settings or the saves"
    echo "ok: --mute is remembered in %APPDATA%\\tarvosk\\settings.ini"
  fi
  [ -s "$(savesOf "$keeper")/AUTOSAVE.SAV" ] || fail "no AUTOSAVE.SAV in $(savesOf "$keeper")"
  cp "$(savesOf "$keeper")/AUTOSAVE.SAV" "$work/kept.SAV"
  for taker in windows linux; do
    mkdir -p "$(savesOf "$taker")"
    rm -f "$(savesOf "$taker")"/*.SAV
    cp "$work/kept.SAV" "$(savesOf "$taker")/AUTOSAVE.SAV"
    takeUpTheGame "$taker" "$keeper"
  done
  if [ "$(cat "$shots/windows-taken-up-from-$keeper.sum")" = "$(cat "$shots/linux-taken-up-from-$keeper.sum")" ]; then
    echo "ok: a game kept on $keeper goes on the same on Windows and on Linux"
  else
    echo "FAIL: a game kept on $keeper goes on otherwise on Windows than on Linux" \
      "($shots/windows-taken-up-from-$keeper.png, $shots/linux-taken-up-from-$keeper.png)"
    failures=$((failures + 1))
  fi
done

# A picture missing: the game's message on the console, the cause on standard error, code 14.
system=windows
step="a missing picture"
copyOf
rm "$work/game/PIC/title.TIS"
startGame
endsWithin 300 "the game did not end without its title picture"
[ "$code" -eq 14 ] || fail "exit code $code, 14 expected"
# The lines end as Windows' lines do, in CR LF.
tr -d '\r' <"$work/stdout" | grep -q '^Grafikdatei .*PIC\\title.TIS nicht gefunden\.' ||
  fail "no message for the missing picture"
tr -d '\r' <"$work/stderr" | grep -q '^tarvosk: cannot open .*/PIC/TITLE.TIS: No such file or directory$' ||
  fail "no cause on standard error"
echo "ok: a missing picture ends with code 14 and its message"

# The same with --message-box: the message and its cause in a box of Windows', closed by Enter.
step="a missing picture in a box"
copyOf
rm "$work/game/PIC/title.TIS"
startGame --message-box
# The game's own window comes and goes first; the box is the window of that name smaller than it.
box=""
for _ in $(seq 1 300); do
  for candidate in $(xdotool search --onlyvisible --name '^tarvosk$' 2>/dev/null); do
    boxWidth=$(xwininfo -id "$candidate" 2>/dev/null | awk '/Width:/ {print $2}')
    [ -n "$boxWidth" ] && [ "$boxWidth" -lt 640 ] && box=$candidate
  done
  [ -n "$box" ] && break
  running || fail "the game ended without a box"
  sleep 0.1
done
[ -n "$box" ] || fail "no box named tarvosk"
sleep 1
import -window "$box" "$shots/windows-message-box.png" 2>/dev/null
running || fail "the game ended before the box was closed"
xdotool windowfocus "$box" 2>/dev/null
xdotool key Return
endsWithin 300 "the game did not end when its box was closed"
[ "$code" -eq 14 ] || fail "exit code $code after the box, 14 expected"
echo "ok: with --message-box the message shows in a box, and its code follows its close"

# The runs' folders, each game's own in the profile: %LOCALAPPDATA%\tarvosk\run.xxxxxx.
runs() { dirname "$(windowsSaves)"; }
runFolders() { find "$(runs)" -mindepth 1 -maxdepth 1 -name 'run.*' 2>/dev/null | LC_ALL=C sort; }
[ -z "$(runFolders)" ] || fail "run folders were left behind: $(runFolders)"
echo "ok: every game above removed its run folder at its end"

# The unpacked folder read-only, as it is in Program Files: the system's own refusal where this
# test may make one (a read-only mount as root, the permissions otherwise), and in any case
# every file as it was before.
system=windows
step="the read-only folder"
state() { (cd "$windowsGame" && find . -printf '%p %s %T@\n' | LC_ALL=C sort); }
before=$(state)
if [ "$(id -u)" -eq 0 ]; then
  if mount --bind "$windowsGame" "$windowsGame" 2>/dev/null; then
    readOnly=$windowsGame
    mount -o remount,ro,bind "$windowsGame" 2>/dev/null || { umount "$windowsGame"; readOnly=""; }
  fi
else
  chmod -R a-w "$windowsGame" && readOnly=permissions
fi
if [ -n "$readOnly" ] && (: >"$windowsGame/written") 2>/dev/null; then fail "the folder is not read-only"; fi
[ -n "$readOnly" ] || echo "note: the folder cannot be made read-only here; it is only checked unchanged"

# Two games at once from that one folder, each in its own run folder, both playing. Their windows
# are set apart, so that each gets the keys and the pictures are its own.
step="two games at once"
declare -a pids windows
for n in 1 2; do
  (cd "$windowsGame" && exec wine tarvosk.exe --mute --scale 1 >"$work/stdout.$n" 2>"$work/stderr.$n") &
  pids[n]=$!
  game=${pids[n]}
  window=""
  for _ in $(seq 1 300); do
    for candidate in $(xdotool search --onlyvisible --name '^tarvosk$' 2>/dev/null); do
      [ "$candidate" = "${windows[1]:-}" ] || window=$candidate
    done
    [ -n "$window" ] && break
    running || { cp "$work/stderr.$n" "$work/stderr"; fail "game $n ended before its window appeared"; }
    sleep 0.1
  done
  [ -n "$window" ] || fail "no window of game $n"
  windows[n]=$window
  xdotool windowmove "$window" $(((n - 1) * 640)) $(((n - 1) * 512))
done
# Wine gives the keys to the window it last saw clicked, whatever X focuses: a click over the
# view, where it does nothing, makes a game's window the one that takes them.
activate() {
  xdotool mousemove --window "$window" 320 200
  xdotool windowfocus "$window" 2>/dev/null
  xdotool click 1
  sleep 0.3
}
[ "$(runFolders | wc -l)" -eq 2 ] || fail "not two run folders while two games play: $(runFolders)"
for n in 1 2; do
  game=${pids[n]} window=${windows[n]}
  findWindowSize=$(xwininfo -id "$window")
  width=$(echo "$findWindowSize" | awk '/Width:/ {print $2}')
  height=$(echo "$findWindowSize" | awk '/Height:/ {print $2}')
  factor=$((width / 640 < height / 480 ? width / 640 : height / 480))
  left=$(((width - 640 * factor) / 2))
  top=$(((height - 480 * factor) / 2))
  activate
  intoMainLoop 0.3
  walk F
done
for folder in $(runFolders); do
  [ -s "$folder/TEMPORY/001.LAB" ] || fail "no working copy of the first map in $folder/TEMPORY"
done
echo "ok: two games from one folder play at once, each with its own TEMPORY in $(basename "$(runFolders | head -n 1)") and $(basename "$(runFolders | tail -n 1)")"

# A start meanwhile leaves the playing games' folders alone, however old: their games hold them.
step="a start beside two games"
for folder in $(runFolders); do touch -d '5 minutes ago' "$folder"; done
playing=$(runFolders)
wine "$windowsGame/tarvosk.exe" --version >"$work/stdout" 2>"$work/stderr" || fail "--version failed"
[ "$(runFolders)" = "$playing" ] || fail "the run folders changed from [$playing] to [$(runFolders)]"
echo "ok: the folders of games still playing stay, however old"

for n in 1 2; do
  game=${pids[n]} window=${windows[n]}
  activate
  endByEnterAndRightClick "game $n did not end by the right button"
  [ "$code" -eq 0 ] || { cp "$work/stderr.$n" "$work/stderr"; fail "game $n ended with code $code"; }
done
[ -z "$(runFolders)" ] || fail "run folders were left behind: $(runFolders)"
[ "$(state)" = "$before" ] || fail "the unpacked folder changed: $(diff <(echo "$before") <(state))"
echo "ok: both ended, their run folders are gone and the unpacked folder is as it was${readOnly:+ (read-only)}"
if [ "$readOnly" = permissions ]; then chmod -R u+w "$windowsGame"; elif [ -n "$readOnly" ]; then umount "$readOnly"; fi
readOnly=""

# A run folder whose game was killed goes at the next start, once it is over a minute old and
# its lock is free; a younger one may belong to a game still starting, and stays.
step="a stale run folder"
mkdir -p "$(runs)/run.killed/TEMPORY" "$(runs)/run.young1/TEMPORY"
echo "a map" >"$(runs)/run.killed/TEMPORY/001.LAB"
touch -d '2 minutes ago' "$(runs)/run.killed"
wine "$windowsGame/tarvosk.exe" --version >"$work/stdout" 2>"$work/stderr" || fail "--version failed"
[ "$(runFolders)" = "$(runs)/run.young1" ] || fail "the run folders after a start: [$(runFolders)], only run.young1 expected"
rm -rf "$(runs)/run.young1"
echo "ok: a run folder over a minute old that no game holds is removed at a start, a young one stays"

# The window closed as Windows closes it (Alt+F4): the game ends in order, and its folder goes.
step="the window closed"
copyOf
startGame
openWindow
[ "$(runFolders | wc -l)" -eq 1 ] || fail "not one run folder while the game plays: $(runFolders)"
activate
xdotool key alt+F4
endsWithin 300 "the game did not end when its window was closed"
[ "$code" -eq 0 ] || fail "exit code $code after the window was closed"
[ -z "$(runFolders)" ] || fail "the run folder was left behind: $(runFolders)"
echo "ok: the window closed by Alt+F4 ends the game in order and removes its run folder"

# No data folder to be had: the game's message for a working folder it cannot write to, code 13.
step="no run folder"
copyOf
mv "$(runs)" "$work/kept-runs"
echo "a file in the data folder's place" >"$(runs)"
startGame
endsWithin 300 "the game did not end without its run folder"
rm -f "$(runs)"
mv "$work/kept-runs" "$(runs)"
[ "$code" -eq 13 ] || fail "exit code $code, 13 expected"
tr -d '\r' <"$work/stdout" | grep -qx 'Im Verzeichnis TEMPORY darf nicht geschrieben werden\.' ||
  fail "not the game's message for an unwritable working folder"
tr -d '\r' <"$work/stderr" | grep -q '^tarvosk: cannot create C:/users/.*/AppData/Local/tarvosk: Not a directory$' ||
  fail "no cause on standard error"
echo "ok: a run folder that cannot be made ends with code 13 and the game's message"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
