#!/usr/bin/env bash
# web.sh -- sets up, builds the game for the browser into build-web/ and serves it on
# http://127.0.0.1:8000/ (with --build: builds and stops). build-web/ holds static files only.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
bash scripts/setup-web.sh

# The emscripten pitfalls of a Debian machine (the toolchain file knows them as well): emcc must
# run under Debian's python3, not another one earlier on PATH, and its JavaScript optimizer finds
# acorn only in Debian's nodejs module folder.
export EMSDK_PYTHON=/usr/bin/python3
export NODE_PATH=/usr/share/nodejs

# The game's data and its English texts come from tools built for this machine first.
cmake -S . -B build-web-work/data -DCMAKE_BUILD_TYPE=Release -DTARVOSK_WINDOW=OFF -DTARVOSK_TESTS=OFF
cmake --build build-web-work/data --target game_data english_texts web_icons -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake -S . -B build-web-work/wasm -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/web-toolchain.cmake" \
  -DTARVOSK_WEB_DATA="$root/build-web-work/data/game" -DTARVOSK_WEB_SITE="$root/build-web" \
  -DTARVOSK_WEB_TEXTS="$root/build-web-work/data/generated/english_texts.cpp" \
  -DTARVOSK_WEB_ICONS="$root/build-web-work/data/web-icons"
cmake --build build-web-work/wasm -j"${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
echo "built: $root/build-web/index.html"

if [ "${1:-}" = "--build" ]; then exit 0; fi
echo "serving on http://127.0.0.1:8000/ (Ctrl+C stops)"
cd build-web
exec python3 -m http.server 8000 --bind 127.0.0.1
