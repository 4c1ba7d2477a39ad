#!/usr/bin/env bash
# setup.sh -- installs the Debian packages that are missing: with "play" those that building and
# playing the game need, with "package" also those that make and check its Debian package, with
# "test" those and the ones of the tests, the checks and the fuzzing, with "windows" the play set
# and the cross compilers, Wine and the virtual display that make and test the Windows zip.
# Usage: setup.sh play|package|test|windows
set -euo pipefail
play=(build-essential cmake libsdl2-dev libpng-dev libx11-dev libxi-dev libspeechd-dev libdbus-1-dev)
# dpkg-shlibdeps (dpkg-dev) works out the package's dependencies, with file finding the programs.
package=(dpkg-dev file lintian)
tests=(clang libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-xkb-utils
  openbox imagemagick appstream desktop-file-utils cppcheck clang-tidy clang-format gettext man-db
  mmdebstrap)
# The cross compilers with POSIX threads (SDL and the C++ runtime's threads need them), dpkg-dev
# for fetching SDL's source, Wine, a virtual display and a clock held still for the tests of the zip.
windows=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev wine wine64 zip unzip faketime
  xvfb xauth xdotool x11-utils)
case "${1:-}" in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  test) packages=("${play[@]}" "${package[@]}" "${tests[@]}") ;;
  windows) packages=("${play[@]}" "${windows[@]}") ;;
  *)
    echo "usage: setup.sh play|package|test|windows" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup.sh: every package for $1 is installed"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "setup.sh: installing ${missing[*]} needs root; run this as root or install sudo" >&2
  exit 1
fi

# Another package manager run (an automatic update, a software centre) holds its locks for
# minutes; that is a reason to wait, not to fail. apt-get waits for the dpkg lock itself, but
# not for the lock of the package lists, so a refused lock is also tried again here.
lockWait=1800  # seconds
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
aptGet() {
  local waited=0
  for (( ; ; )); do
    # The English messages, so that a refused lock can be told from other failures.
    if "${sudo[@]}" env LC_ALL=C LANGUAGE= DEBIAN_FRONTEND=noninteractive \
      apt-get -o DPkg::Lock::Timeout="$lockWait" "$@" 2>"$errors"; then
      cat "$errors" >&2
      return 0
    fi
    cat "$errors" >&2
    grep -qE "Could not get lock|Unable to lock|Unable to acquire" "$errors" || return 1
    if [ "$waited" -ge "$lockWait" ]; then
      echo "setup.sh: the package manager stayed busy for $lockWait s; try again later" >&2
      return 1
    fi
    [ "$waited" -eq 0 ] && echo "setup.sh: another program is using the package manager; waiting until it is done"
    sleep 5
    waited=$((waited + 5))
  done
}

echo "setup.sh: installing for $1: ${missing[*]}"
# A source that cannot be reached makes the update fail, yet the others may hold every package.
aptGet update || echo "setup.sh: not every package list could be updated; installing from those there are"
aptGet install -y "${missing[@]}"
