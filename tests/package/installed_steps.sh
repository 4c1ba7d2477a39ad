#!/usr/bin/env bash
# installed_steps.sh -- what the package test does in its throw-away Debian root, run from the
# host (mmdebstrap's customize hook) with the root's path: apt-get installs the package, a player
# starts the installed game, plays it in a window on the host's virtual display up to its first
# picture and ends it; apt-get removes the package, and nothing of it may remain but the player's
# own files in the home directory.
# Usage: installed_steps.sh <root>; the package in <root>/root/$PACKAGE_DEB, the version wanted in
# PACKAGE_VERSION, the window tests' scripts in WINDOW_SCRIPTS, pictures and logs to PACKAGE_OUT.
set -u
root=$1
# shellcheck source=../window/window_wait.sh
. "$WINDOW_SCRIPTS/window_wait.sh"
work=$(mktemp -d)
game=""
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
touch "$work/stdout" "$work/stderr"

inRoot() { chroot "$root" "$@"; }
# A player of the root with a home of their own: the game is never run as root.
home=/home/player
asPlayer() {
  chroot "$root" setpriv --reuid=1000 --regid=1000 --clear-groups \
    env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin:/usr/games DISPLAY="$DISPLAY" "$@"
}
apt() { inRoot env DEBIAN_FRONTEND=noninteractive LC_ALL=C apt-get -y "$@"; }
# Every path of the root outside the places that change by themselves (apt's and dpkg's own
# records, caches, logs) and the player's home.
snapshot() {
  inRoot find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
    -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/cache -o -path /var/log -o -path /home \) \
    -prune -o -print | sort
}

snapshot >"$work/before"
apt install "/root/$PACKAGE_DEB" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get install failed"; }
# What apt pulled in for the game: libraries to run it, nothing to build with.
sed -n '/NEW packages will be installed/,/^[0-9]* upgraded/p' "$work/apt.log" | sed '1d;$d' | tr ' ' '\n' |
  grep . | sort >"$work/pulled"
echo "apt-get installed $(wc -l <"$work/pulled") packages: $(paste -sd' ' "$work/pulled")"
grep -q '^tarvosk$' "$work/pulled" || fail "apt-get did not name tarvosk among the new packages"
grep -E -- '-dev$|^(gcc|g\+\+|cmake|make|binutils)' "$work/pulled" && fail "the package pulls in tools for building"
inRoot dpkg-query -L tarvosk >"$work/files" || fail "dpkg knows no files of tarvosk"

inRoot mkdir -p "$home"
inRoot chown 1000:1000 "$home"
version=$(asPlayer /usr/games/tarvosk --version 2>&1)
[ "$version" = "tarvosk $PACKAGE_VERSION" ] || fail "/usr/games/tarvosk --version printed: $version"
echo "ok: /usr/games/tarvosk --version: $version"

# The installed game in a window, as the desktop's menu starts it: the desktop entry's command
# found on the PATH, no terminal on standard error. --mute is remembered, so the player's
# settings file is written.
command=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/org.tarvosk.tarvosk.desktop")
[ -n "$command" ] || fail "the desktop entry has no command"
# shellcheck disable=SC2086 # the entry's command line is split into its words, as the desktop does
asPlayer $command --mute >"$work/stdout" 2>"$work/stderr" </dev/null &
game=$!
findWindow
# The first picture: the window shows more than one colour.
deadline=$(($(now) + 30000))
while :; do
  colours=$(import -window "$window" png:- 2>/dev/null | identify -format '%k' - 2>/dev/null)
  [ "${colours:-0}" -gt 1 ] && break
  [ "$(now)" -lt "$deadline" ] || fail "the installed game showed no picture"
  running || fail "the installed game ended before its first picture"
  sleep 0.1
done
import -window "$window" "$PACKAGE_OUT/first-picture.png" 2>/dev/null
echo "ok: the installed game's first picture ($colours colours, $PACKAGE_OUT/first-picture.png)"
endByEnterAndRightClick "the installed game did not end after Enter and a right click"
[ "$code" -eq 0 ] || fail "the installed game ended with code $code"
tr -d '\r' <"$work/stdout" | tail -n 1 | grep -qx "tarvosk wurde normal beendet." || fail "no normal end"
grep -q "^mute=true" "$root$home/.config/tarvosk/settings.ini" || fail "the player's settings were not written"
[ -z "$(ls -d "$root$home"/.local/share/tarvosk/run.* 2>/dev/null)" ] || fail "the run's directory stayed behind"
[ -f "$root$home/.local/share/tarvosk/saves/AUTOSAVE.SAV" ] || fail "the game ended by a right click was not saved"
echo "ok: the installed game played in a window and ended normally"

apt remove tarvosk >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get remove failed"; }
# Without configuration files of its own, dpkg forgets the package at once.
status=$(inRoot dpkg-query -W -f='${db:Status-Abbrev}' tarvosk 2>/dev/null)
[ -z "$status" ] || [ "$status" = "un " ] || fail "dpkg still knows tarvosk after its removal: $status"
# What the package installed is gone, but for directories other packages own as well.
while read -r path; do
  [ -e "$root$path" ] || [ -L "$root$path" ] || continue
  [ -d "$root$path" ] && inRoot dpkg-query -S "$path" >/dev/null 2>&1 && continue
  echo "$path"
done <"$work/files" >"$work/left"
[ -s "$work/left" ] && fail "left after the removal: $(paste -sd' ' "$work/left")"
# The player's own files stay in the home directory: settings, the save of the game that was
# ended, the data directory.
[ -f "$root$home/.config/tarvosk/settings.ini" ] && [ -f "$root$home/.local/share/tarvosk/saves/AUTOSAVE.SAV" ] ||
  fail "the removal took the player's files"
# With the libraries it pulled in gone too, the root is as it was before the installation.
apt autoremove --purge >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt-get autoremove failed"; }
snapshot >"$work/after"
if ! cmp -s "$work/before" "$work/after"; then
  diff "$work/before" "$work/after" | head -n 40
  fail "the root differs from before the installation"
fi
echo "ok: removed without a trace; the player's settings, save and data directory stay in the home directory"
