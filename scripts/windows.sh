#!/usr/bin/env bash
# windows.sh -- sets up, cross-compiles the game for 64-bit Windows and writes the zip a Windows
# player unpacks: build-windows/tarvosk-<version>-windows-x86_64.zip. SDL2 is built once, from
# the source of Debian's own libsdl2 package, into build-windows/deps/.
# Usage: windows.sh [--test]   (--test also runs the zip's tests under Wine on a virtual display)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
bash scripts/setup.sh windows

out=$root/build-windows
deps=$out/deps
mkdir -p "$deps"

# SDL2 as a static library for the cross compiler, from the source Debian builds its own from.
# apt is given a source list of its own for this one call, made of the machine's own sources
# turned into deb-src; the machine's apt configuration and lists stay as they are.
sdlPrefix=$deps/sdl2
if [ ! -e "$sdlPrefix/.built" ]; then
  apt=$deps/apt
  rm -rf "$apt" "$deps/sdl2-source" "$deps/sdl2-build" "$sdlPrefix"
  mkdir -p "$apt/parts" "$apt/lists/partial" "$apt/cache/archives/partial" "$deps/sdl2-source"
  : >"$apt/sources.list"
  for list in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$list" ] || continue
    sed -n -E 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$list" >>"$apt/sources.list"
  done
  n=0
  for sources in /etc/apt/sources.list.d/*.sources; do
    [ -f "$sources" ] || continue
    n=$((n + 1))
    sed -E 's/^Types:.*/Types: deb-src/' "$sources" >"$apt/parts/$n-$(basename "$sources")"
  done
  aptOptions=(-o Dir::Etc::SourceList="$apt/sources.list" -o Dir::Etc::SourceParts="$apt/parts"
    -o Dir::State::Lists="$apt/lists" -o Dir::Cache="$apt/cache" -o APT::Sandbox::User="$(id -un)")
  # A source without source packages (a third party's) fails its part of the update; Debian's
  # is the one that counts, and apt-get source says plainly when it is missing.
  apt-get "${aptOptions[@]}" update || echo "windows.sh: not every source list could be updated"
  (cd "$deps/sdl2-source" && apt-get "${aptOptions[@]}" source --download-only libsdl2 &&
    dpkg-source --no-check -x ./libsdl2_*.dsc tree)
  cmake -S "$deps/sdl2-source/tree" -B "$deps/sdl2-build" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$sdlPrefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_STATIC_PIC=OFF
  cmake --build "$deps/sdl2-build" -j"$jobs"
  cmake --install "$deps/sdl2-build"
  touch "$sdlPrefix/.built"
fi

# The game's data and its English texts come from tools built for this machine first; the same
# build makes the Linux game the zip's tests compare the Windows one with.
cmake -S . -B "$out/host" -DCMAKE_BUILD_TYPE=Release -DTARVOSK_WINDOW=ON -DTARVOSK_TESTS=OFF
cmake --build "$out/host" -j"$jobs"
cmake -S . -B "$out/game" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-toolchain.cmake" -DSDL2_DIR="$sdlPrefix/lib/cmake/SDL2" \
  -DTARVOSK_WINDOWS_DATA="$out/host/game" \
  -DTARVOSK_WINDOWS_TEXTS="$out/host/generated/english_texts.cpp" -DTARVOSK_TESTS=OFF
cmake --build "$out/game" -j"$jobs"

version=$(sed -n -E 's/^project\(tarvosk VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
zip=$out/tarvosk-$version-windows-x86_64.zip
rm -f "$zip"
# Every file with the time of the last commit and no owners: the same sources make the same zip.
# No TEMPORY: every run has its own in the player's profile.
stamp=$(git log -1 --format=%cI 2>/dev/null || date -u +%FT%TZ)
(cd "$out/game" && find tarvosk -exec touch -d "$stamp" {} + &&
  find tarvosk -path tarvosk/TEMPORY -prune -o -print | LC_ALL=C sort | zip -X -q "$zip" -@)
echo "built: $zip ($(du -k "$zip" | cut -f1) KB)"

if [ "${1:-}" = "--test" ]; then
  bash tests/window/xvfb_run.sh bash tests/windows/windows_test.sh "$zip" "$out/host/game" "$out/test-output"
fi
