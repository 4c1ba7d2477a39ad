#!/usr/bin/env bash
# play.sh -- sets up, builds and starts the game in its window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVOSK_TESTS=OFF
cmake --build build -j"$(nproc)"
cd build/game
exec ./tarvosk
