#!/usr/bin/env bash
# setup_test.sh -- the set-up installs what the command needs and nothing more, waits for a
# package manager that another program is running, and fails plainly without root or sudo.
# Usage: setup_test.sh <source directory>
set -u
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# A machine of stubs: dpkg-query knows the packages in $work/installed, apt-get writes its
# arguments to $work/apt.log and refuses with a held lock as often as $work/locked says.
stubs() {
  rm -rf "${work:?}/bin" && mkdir "$work/bin"
  for tool in grep cat rm mktemp env; do ln -s "$(command -v "$tool")" "$work/bin/$tool"; done
  cat >"$work/bin/dpkg-query" <<'STUB'
#!/bin/bash
name=${!#}
grep -qx "$name" "$WORK/installed" && echo -n "install ok installed"
exit 0
STUB
  cat >"$work/bin/apt-get" <<'STUB'
#!/bin/bash
echo "$*" >>"$WORK/apt.log"
locked=$(cat "$WORK/locked")
if [ "$locked" -gt 0 ]; then
  echo $((locked - 1)) >"$WORK/locked"
  echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
[ -e "$WORK/broken" ] && { echo "E: Unable to locate package $*" >&2; exit 100; }
exit 0
STUB
  printf '#!/bin/bash\necho sudo >>"$WORK/apt.log"\nexec "$@"\n' >"$work/bin/sudo"
  printf '#!/bin/bash\necho 1000\n' >"$work/bin/id"
  printf '#!/bin/bash\n' >"$work/bin/sleep"
  chmod +x "$work/bin"/*
}

play="build-essential cmake libsdl2-dev libpng-dev libx11-dev libxi-dev libspeechd-dev libdbus-1-dev"
package="dpkg-dev file lintian"
tools="clang libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool x11-utils x11-xkb-utils"
tools+=" openbox imagemagick appstream desktop-file-utils cppcheck clang-tidy clang-format gettext man-db"
tools+=" mmdebstrap"
windows="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev wine wine64 zip unzip faketime"
windows+=" xvfb xauth xdotool x11-utils"

# what | command | installed packages | refused locks | sudo there | other failure | exit | apt-get calls
cases=(
  "a fresh machine, play|play||0|yes|no|0|sudo;update;sudo;install -y $play"
  "a fresh machine, package|package||0|yes|no|0|sudo;update;sudo;install -y $play $package"
  "a fresh machine, test|test||0|yes|no|0|sudo;update;sudo;install -y $play $package $tools"
  "play after test|play|$play $package $tools|0|yes|no|0|"
  "test after play|test|$play|0|yes|no|0|sudo;update;sudo;install -y $package $tools"
  "test after package|test|$play $package|0|yes|no|0|sudo;update;sudo;install -y $tools"
  "a fresh machine, windows|windows||0|yes|no|0|sudo;update;sudo;install -y $play $windows"
  "windows after test|windows|$play $package $tools|0|yes|no|0|sudo;update;sudo;install -y g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix wine wine64 zip unzip faketime"
  "a busy package manager|play||3|yes|no|0|sudo;update;sudo;update;sudo;update;sudo;update;sudo;install -y $play"
  "a failure other than the lock is no reason to wait|play||0|yes|yes|1|sudo;update;sudo;install -y $play"
  "no root and no sudo|play||0|no|no|1|"
  "no command|||0|yes|no|2|"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what command installed locked withSudo broken code calls <<<"$c"
  stubs
  [ "$withSudo" = yes ] || rm "$work/bin/sudo"
  echo "$installed" | tr ' ' '\n' >"$work/installed"
  echo "$locked" >"$work/locked"
  rm -f "$work/apt.log" "$work/broken"
  [ "$broken" = yes ] && touch "$work/broken"
  WORK=$work PATH="$work/bin" /bin/bash "$source_dir/scripts/setup.sh" ${command:+"$command"} >"$work/out" 2>&1
  got=$?
  gotCalls=$( [ -e "$work/apt.log" ] && sed -e 's/^-o DPkg::Lock::Timeout=[0-9]* //' "$work/apt.log" | paste -sd ';')
  if [ "$got" != "$code" ] || [ "$gotCalls" != "$calls" ]; then
    echo "FAIL: $what: exit $got (wanted $code), apt-get: '$gotCalls'"
    echo "  wanted: '$calls'"
    sed 's/^/  | /' "$work/out"
    failures=$((failures + 1))
    continue
  fi
  case "$what" in
    "a busy package manager")
      [ "$(grep -c "waiting until it is done" "$work/out")" -eq 1 ] ||
        { echo "FAIL: $what: the wait is not announced once"; failures=$((failures + 1)); } ;;
    "no root and no sudo")
      grep -q "needs root" "$work/out" || { echo "FAIL: $what: no word about root"; failures=$((failures + 1)); } ;;
    "a fresh machine, play")
      grep -q "installing for play: $play" "$work/out" ||
        { echo "FAIL: $what: the packages are not named"; failures=$((failures + 1)); } ;;
  esac
  echo "ok: $what"
done

# The play build configures without any of the test packages.
if cmake -S "$source_dir" -B "$work/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOSK_TESTS=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/cmake.log" 2>&1; then
  echo "ok: the play build needs no test package"
else
  echo "FAIL: the play build does not configure without the test packages"
  tail -n 20 "$work/cmake.log"
  failures=$((failures + 1))
fi

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
