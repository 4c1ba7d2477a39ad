#!/usr/bin/env bash
# package_test.sh -- the Debian package: built by scripts/package.sh, its control fields and its
# files, lintian, then installed with apt-get into a throw-away Debian root made for the test
# (installed_steps.sh), where the game starts, plays in a window and is removed without a trace.
# Run by scripts/test.sh; needs root or sudo for the root, Xvfb and xdotool for the window.
set -u
cd "$(dirname "$0")/../.."
source_dir=$PWD
for tool in dpkg-deb lintian; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "package test: skipped, $tool could not be installed"
    exit 0
  fi
done
# shellcheck source=checks.sh
. tests/package/checks.sh
stop() {
  echo "FAIL: $*"
  exit 1
}

bash scripts/package.sh >"$work/package.log" 2>&1 || { tail -n 40 "$work/package.log"; stop "scripts/package.sh failed"; }
debs=(build-package/tarvosk_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || stop "not one package in build-package: ${debs[*]}"
deb=${debs[0]}
out=build-package/test-output
rm -rf "$out" && mkdir -p "$out"

# The control fields. The version comes from the project's VERSION alone, and the program says it.
field() { dpkg-deb -f "$deb" "$1"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-package/CMakeCache.txt)
[ -n "$version" ] || stop "no project version in build-package/CMakeCache.txt"
[ "$(build-package/game/tarvosk --version)" = "tarvosk $version" ] || fail "--version is not the project's $version"
arch=$(dpkg --print-architecture)
debVersion=$(field Version)
[[ "$debVersion" =~ ^${version//./\\.}-[0-9]+$ ]] || fail "Version $debVersion is not $version and a Debian revision"
[ "$(basename "$deb")" = "tarvosk_${debVersion}_${arch}.deb" ] || fail "the package is named $(basename "$deb")"
# field | what it must be (an extended regular expression for the whole value)
expected=(
  "Package|tarvosk"
  "Architecture|$arch"
  "Section|games"
  "Priority|optional"
  "Maintainer|[^<>]+ <[^@ ]+@[^@ ]+\.[a-z]+>"
  "Installed-Size|[0-9]+"
)
for e in "${expected[@]}"; do
  IFS='|' read -r name pattern <<<"$e"
  value=$(field "$name")
  [[ "$value" =~ ^($pattern)$ ]] || fail "$name is '$value', not /$pattern/"
done
description=$(field Description)
[ "$(echo "$description" | wc -l)" -ge 3 ] || fail "the description has no long part"
[ ${#description} -gt 0 ] && [ "$(echo "$description" | head -n 1 | wc -c)" -le 81 ] || fail "the synopsis is too long"
# The libraries the program links, found by dpkg-shlibdeps, and nothing for building.
depends=$(field Depends)
for library in libc6 libsdl2-2.0-0 libx11-6 libxi6 libspeechd2 libdbus-1-3; do
  [[ ", $depends," == *", $library"[\ ,]* ]] || fail "Depends lacks $library: $depends"
done
[[ "$depends" == *-dev* ]] && fail "Depends names a package for building: $depends"
[ "$(field Recommends)" = speech-dispatcher ] || fail "Recommends is '$(field Recommends)', not speech-dispatcher"

# The files: each in Debian's place for a game, root's, read-only but for the two programs.
dpkg-deb -c "$deb" | awk '{ print $1, $2, $6 }' | sed 's| \./| /|; s|/$||' >"$work/contents"
dpkg-deb -x "$deb" "$work/tree"
awk '$3 != "/usr" && $1 !~ /^d/ { print $3 }' "$work/contents" | sort >"$work/files"
{
  printf '%s\n' /usr/games/tarvosk /usr/lib/games/tarvosk/tarvosk \
    /usr/share/applications/org.tarvosk.tarvosk.desktop /usr/share/metainfo/org.tarvosk.tarvosk.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/org.tarvosk.tarvosk.svg /usr/share/man/man6/tarvosk.6.gz \
    /usr/share/doc/tarvosk/copyright /usr/share/doc/tarvosk/changelog.Debian.gz /usr/share/lintian/overrides/tarvosk
  for size in 48 64 128 256; do echo "/usr/share/icons/hicolor/${size}x${size}/apps/org.tarvosk.tarvosk.png"; done
  (cd build-package/game && find GRAPH PIC -type f | sed 's|^|/usr/share/games/tarvosk/|')
} | sort >"$work/wanted"
if ! cmp -s "$work/wanted" "$work/files"; then
  diff "$work/wanted" "$work/files" | sed 's/^/  | /'
  fail "the package's files are not the game's (< missing, > not expected)"
fi
awk '$2 != "root/root" { print $3 }' "$work/contents" | grep . && fail "files not owned by root"
awk '$1 ~ /^d/ && $1 != "drwxr-xr-x" { print $1, $3 }' "$work/contents" | grep . && fail "directories not 755"
awk '$1 ~ /^-/ { print $1, $3 }' "$work/contents" | while read -r mode path; do
  case "$path" in
    /usr/games/tarvosk | /usr/lib/games/tarvosk/tarvosk) [ "$mode" = "-rwxr-xr-x" ] || echo "$mode $path" ;;
    *) [ "$mode" = "-rw-r--r--" ] || echo "$mode $path" ;;
  esac
done >"$work/modes"
[ -s "$work/modes" ] && fail "files with the wrong mode: $(paste -sd, "$work/modes")"
# Each icon has the size its directory names; the desktop entry's command and icon are in the package.
for size in 48 64 128 256; do
  file -b "$work/tree/usr/share/icons/hicolor/${size}x${size}/apps/org.tarvosk.tarvosk.png" |
    grep -q "PNG image data, $size x $size," || fail "the ${size}x${size} icon is not $size pixels square"
done
file -b "$work/tree/usr/share/icons/hicolor/scalable/apps/org.tarvosk.tarvosk.svg" | grep -q "SVG" ||
  fail "the scalable icon is no SVG"
entry="$work/tree/usr/share/applications/org.tarvosk.tarvosk.desktop"
grep -qx "Exec=tarvosk" "$entry" && grep -qx "Icon=org.tarvosk.tarvosk" "$entry" ||
  fail "the desktop entry does not start /usr/games/tarvosk with its icon"
# The first changelog entry is this version's.
top=$(zcat "$work/tree/usr/share/doc/tarvosk/changelog.Debian.gz" | head -n 1)
[[ "$top" == "tarvosk ($debVersion) "* ]] || fail "the changelog's first entry is not $debVersion: $top"
grep -q "^Format: https://" "$work/tree/usr/share/doc/tarvosk/copyright" || fail "the copyright file is not machine-readable"
# Every override has its reason in the comment above it.
awk '/^#/ { reason = 1; next } NF && !reason { print } { reason = 0 }' \
  "$work/tree/usr/share/lintian/overrides/tarvosk" | grep . && fail "a lintian override without its reason"

# lintian: no error, and no warning that is not overridden.
lintian --show-overrides "$deb" >"$work/lintian" 2>&1
grep -v "running with root privileges" "$work/lintian" | sed 's/^/  lintian: /'
grep -qE "^[EW]: " "$work/lintian" && fail "lintian reports an error or a warning"

echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes, installed $(field Installed-Size) KiB"
[ "$failures" -eq 0 ] || exit 1

# The throw-away root: Debian's own packages from the sources this machine uses, the package
# installed into it with apt-get.
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif sudo -n true 2>/dev/null; then
  sudo=(sudo --preserve-env=DISPLAY,PACKAGE_DEB,PACKAGE_VERSION,WINDOW_SCRIPTS,PACKAGE_OUT)
else
  echo "package test: the installation into a throw-away root needs root or sudo; not installed"
  echo "PASS: the package's fields, files and lintian"
  exit 0
fi
for tool in mmdebstrap Xvfb xdotool import; do
  command -v "$tool" >/dev/null 2>&1 || stop "$tool is not installed (scripts/setup.sh test installs it)"
done
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || stop "this machine names no Debian release in /etc/os-release"
apt-cache policy | awk '
  /^ *[0-9]+ [a-z+]+:\/\// { uri = $2; split($3, where, "/"); suite = where[1]; component = where[2] }
  /release .*o=Debian,/ { if (uri != "") print "deb " uri " " suite " " component; uri = "" }' | sort -u >"$work/sources.list"
[ -s "$work/sources.list" ] || stop "this machine's apt has no Debian sources"
chmod -R a+rX "$work"
cp "$deb" "$work/"
export PACKAGE_DEB PACKAGE_VERSION WINDOW_SCRIPTS PACKAGE_OUT
PACKAGE_DEB=$(basename "$deb")
PACKAGE_VERSION=$version
WINDOW_SCRIPTS=$source_dir/tests/window
PACKAGE_OUT=$source_dir/$out
started=$(date +%s)
bash tests/window/xvfb_run.sh "${sudo[@]}" mmdebstrap --variant=apt --mode=root --format=null \
  --customize-hook="copy-in '$work/$PACKAGE_DEB' /root" \
  --customize-hook="bash '$source_dir/tests/package/installed_steps.sh' \"\$1\"" \
  "$codename" /dev/null "$work/sources.list" >"$work/root.log" 2>&1
code=$?
grep -v "^I: " "$work/root.log"
[ "$code" -eq 0 ] || { grep "^I: " "$work/root.log" | tail -n 5; stop "the installation into a throw-away root failed"; }
echo "PASS: package built, checked, installed, played and removed ($(($(date +%s) - started)) s in the throw-away root)"
