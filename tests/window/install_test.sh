#!/usr/bin/env bash
# install_test.sh -- installs into a fresh prefix and starts the game through its launcher.
# Usage: install_test.sh <build directory> <test scripts directory> [--play]
# Without --play the launcher runs with no display: the game gives its message and ends, which is
# enough to check the per-user directory and that the prefix stays untouched.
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
  share/metainfo/org.tarvosk.tarvosk.metainfo.xml share/icons/hicolor/64x64/apps/org.tarvosk.tarvosk.png; do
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
if [ "${3:-}" = "--play" ]; then
  bash "$scripts/xvfb_run.sh" bash "$scripts/game_window_test.sh" --launcher "$prefix/bin/tarvosk" ||
    fail "the installed game did not play"
  # game_window_test.sh keeps its own data directory; check the layout with a run of our own below.
fi
(cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/data" \
  "$prefix/bin/tarvosk" >"$work/stdout" 2>"$work/stderr")
code=$?
[ "$code" -eq 0 ] || { cat "$work/stdout" "$work/stderr"; fail "the launcher ended with code $code"; }
user="$work/data/tarvosk"
[ -d "$user/TEMPORY" ] && [ -w "$user/TEMPORY" ] || fail "no writable TEMPORY in the player's directory"
[ -f "$user/GRAPH/PALETTE.POF" ] || fail "the player's directory does not reach the palette"
ls "$user"/PIC/*.LAB >/dev/null 2>&1 || fail "the player's directory does not reach the maps"
[ -z "$(ls -A "$work/elsewhere")" ] || fail "the launcher wrote into the directory it was started from"
# The launcher hands its options to the game: the version, and a bad option's code 2 with the usage.
version=$(cd "$work/elsewhere" && XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$prefix/bin/tarvosk" --version) || fail "--version through the launcher failed"
[ "${version%% *}" = "tarvosk" ] || fail "--version through the launcher printed: $version"
(cd "$work/elsewhere" && XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$prefix/bin/tarvosk" --no-such-option >/dev/null 2>"$work/stderr")
code=$?
[ "$code" -eq 2 ] && grep -q -- "--lang" "$work/stderr" || fail "a bad option through the launcher gave code $code"
# A second start finds everything in place.
(cd "$work/elsewhere" && env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/data" \
  "$prefix/bin/tarvosk" >/dev/null 2>&1) || fail "the second start failed"
chmod -R u+w "$prefix"
snapshot >"$work/after"
cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after"; fail "the prefix changed"; }
echo "PASS: installed, launched, prefix untouched"
