#!/usr/bin/env bash
# install_test.sh -- installs into a fresh prefix and starts the game through its launcher.
# Usage: install_test.sh <build directory> <test scripts directory> [--play | --two]
# Without an option the launcher runs with no display: the game gives its message and ends, which
# is enough to check the player's directory, the run's own directory and that the prefix stays
# untouched. --play plays the installed game in a window, --two two of them at once.
set -u
build=$1
scripts=$2
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

cmake --install "$build" --prefix "$work/prefix" >/dev/null || fail "cmake --install failed"
prefix="$work/prefix"
for f in bin/tarvosk share/tarvosk/GRAPH/PALETTE.POF share/applications/org.tarvosk.tarvosk.desktop \
  share/metainfo/org.tarvosk.tarvosk.metainfo.xml share/icons/hicolor/{48x48,64x64,128x128,256x256}/apps/org.tarvosk.tarvosk.png \
  share/icons/hicolor/scalable/apps/org.tarvosk.tarvosk.svg share/man/man6/tarvosk.6.gz; do
  [ -e "$prefix/$f" ] || fail "$f was not installed"
done
[ -x "$prefix/bin/tarvosk" ] || fail "the launcher is not executable"
ls "$prefix"/share/tarvosk/PIC/*.LAB >/dev/null 2>&1 || fail "no maps installed"
if command -v appstreamcli >/dev/null 2>&1; then
  appstreamcli validate --no-net "$prefix/share/metainfo/org.tarvosk.tarvosk.metainfo.xml" ||
    fail "the metainfo does not validate"
else
  echo "appstreamcli is not installed: metainfo not validated"
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$prefix/share/applications/org.tarvosk.tarvosk.desktop" ||
    fail "the desktop entry does not validate"
else
  echo "desktop-file-validate is not installed: desktop entry not validated"
fi
# A software centre or a menu shows the game in German or in English.
desktop="$prefix/share/applications/org.tarvosk.tarvosk.desktop"
metainfo="$prefix/share/metainfo/org.tarvosk.tarvosk.metainfo.xml"
for key in Name GenericName Comment; do
  grep -q "^$key=" "$desktop" && grep -q "^$key\[de\]=" "$desktop" || fail "the desktop entry lacks $key in English or German"
done
for tag in name summary p; do
  grep -q "<$tag>" "$metainfo" && grep -q "<$tag xml:lang=\"de\">" "$metainfo" || fail "the metainfo lacks <$tag> in English or German"
done

# Nothing may ever be written below the prefix: make it read-only and compare afterwards.
snapshot() { (cd "$prefix" && find . -print0 | sort -z | xargs -0 ls -ld --time-style=+%s | awk '{print $1, $5, $6, $7}'); }
snapshot >"$work/before"
chmod -R a-w "$prefix"

mkdir -p "$work/elsewhere"
case "${3:-}" in
  --play)
    bash "$scripts/xvfb_run.sh" bash "$scripts/game_window_test.sh" --launcher "$prefix/bin/tarvosk" ||
      fail "the installed game did not play"
    ;;
  --signals)
    # Signals at every moment of the start, to the launcher and to its process group (Ctrl+C).
    bash "$scripts/xvfb_run.sh" bash "$scripts/start_signal_test.sh" --launcher "$prefix/bin/tarvosk" "$work/signals"
    code=$?
    [ "$code" -eq 77 ] && exit 77
    [ "$code" -eq 0 ] || fail "a signal during the start through the launcher"
    ;;
  --two)
    command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: skipped"; exit 77; }
    # Two launches by one player at the same time, each on a display of its own: both play to
    # their normal end, neither disturbs the other's files.
    shared="$work/shared"
    mkdir -p "$shared/together"
    pids=()
    for which in a b; do
      WINDOW_TEST_DATA_HOME="$shared" WINDOW_TEST_TOGETHER="$shared/together" \
        bash "$scripts/xvfb_run.sh" bash "$scripts/game_window_test.sh" --launcher "$prefix/bin/tarvosk" \
        >"$work/$which.log" 2>&1 &
      pids+=("$!")
    done
    wait "${pids[0]}"
    code_a=$?
    wait "${pids[1]}"
    code_b=$?
    [ "$code_a" -eq 77 ] && { cat "$work/a.log"; exit 77; }
    [ "$code_a" -eq 0 ] || { cat "$work/a.log"; fail "the first of two games did not play (code $code_a)"; }
    [ "$code_b" -eq 0 ] || { cat "$work/b.log"; fail "the second of two games did not play (code $code_b)"; }
    [ -z "$(ls -d "$shared"/tarvosk/run.* 2>/dev/null)" ] || fail "a run directory stayed behind"
    echo "PASS: two installed games played at once"
    ;;
esac
run() {
  (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/data" \
    "$prefix/bin/tarvosk" >"$work/stdout" 2>"$work/stderr")
}
run
code=$?
# 11: the graphics mode could not be switched on, with the cause on standard error.
[ "$code" -eq 11 ] || { cat "$work/stdout" "$work/stderr"; fail "the launcher ended with code $code, not 11"; }
grep -q "^tarvosk: no display could be opened" "$work/stderr" || { cat "$work/stderr"; fail "no cause on stderr"; }
grep -q "^Der Grafikmodus konnte nicht eingeschaltet werden." "$work/stdout" || fail "no graphics message"
user="$work/data/tarvosk"
[ -d "$user" ] || fail "no player's directory"
[ -z "$(ls -d "$user"/run.* 2>/dev/null)" ] || fail "the run's directory stayed behind"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the launcher wrote into the directory it was started from"
# A GRAPH of the player's own is used instead of the installed one: here one without the driver.
mkdir -p "$user/GRAPH"
run
[ $? -eq 11 ] || fail "the start with the player's GRAPH did not end with code 11"
grep -q "^tarvosk: the graphics driver is not in the current directory" "$work/stderr" ||
  { cat "$work/stderr"; fail "the player's own GRAPH was not used"; }
rmdir "$user/GRAPH"
# A run left behind by a killed launcher goes at the next start once its game has ended.
mkdir -p "$user/run.stale/TEMPORY"
touch -d '-2 minutes' "$user/run.stale"
run
[ ! -e "$user/run.stale" ] || fail "the directory of an ended run stayed"
# The launcher hands its options to the game: the version, and a bad option's code 2 with the usage.
version=$(cd "$work/elsewhere" && XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$prefix/bin/tarvosk" --version) || fail "--version through the launcher failed"
[ "${version%% *}" = "tarvosk" ] || fail "--version through the launcher printed: $version"
(cd "$work/elsewhere" && XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$prefix/bin/tarvosk" --no-such-option >/dev/null 2>"$work/stderr")
code=$?
[ "$code" -eq 2 ] && grep -q -- "--lang" "$work/stderr" || fail "a bad option through the launcher gave code $code"
# The launcher's own failures: the game's message for a working folder it cannot write, the
# cause on stderr, code 13, and nothing left behind.
launcherFails() {
  local what=$1 data=$2 shown=$3
  (cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$data" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    ${asPlayer:-} "$prefix/bin/tarvosk" >"$work/stdout" 2>"$work/stderr")
  code=$?
  [ "$code" -eq 13 ] || { cat "$work/stdout" "$work/stderr"; fail "$what: the launcher ended with code $code, not 13"; }
  grep -q "^Im Verzeichnis TEMPORY darf nicht geschrieben werden." "$work/stdout" ||
    { cat "$work/stdout"; fail "$what: not the game's message"; }
  grep -q "^tarvosk: cannot create $shown" "$work/stderr" || { cat "$work/stderr"; fail "$what: no cause on stderr"; }
  [ "$(wc -l <"$work/stderr")" -eq 1 ] || { cat "$work/stderr"; fail "$what: more than the cause on stderr"; }
}
touch "$work/a-file"
launcherFails "a file in the way" "$work/a-file/data" "$work/a-file/data/tarvosk: Not a directory"
mkdir -p "$work/locked/tarvosk"
chmod 555 "$work/locked/tarvosk"
# The folder's permissions count for a player, not for root.
asPlayer=""
if [ "$(id -u)" -eq 0 ]; then
  chmod o+rx "$work" "$work/elsewhere"
  asPlayer="setpriv --reuid=65534 --regid=65534 --clear-groups"
fi
launcherFails "a read-only data folder" "$work/locked" "$work/locked/tarvosk/run.XXXXXX: Permission denied"
asPlayer=""
[ -z "$(ls -A "$work/locked/tarvosk")" ] || fail "the read-only data folder got something"
# A relative data folder is ignored: the one in the home folder is used.
mkdir -p "$work/home"
(cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="relative/data" HOME="$work/home" \
  "$prefix/bin/tarvosk" >/dev/null 2>&1)
[ -d "$work/home/.local/share/tarvosk" ] || fail "a relative XDG_DATA_HOME was not ignored"
[ ! -e "$work/elsewhere/relative" ] || fail "a relative XDG_DATA_HOME was used"
chmod -R u+w "$prefix"
snapshot >"$work/after"
cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after"; fail "the prefix changed"; }
echo "PASS: installed, launched, prefix untouched"
