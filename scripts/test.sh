#!/usr/bin/env bash
# test.sh -- sets up, checks the code, builds with AddressSanitizer and UBSan, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
# An include that points to a higher layer stops the run first.
bash scripts/check-layers.sh
# The layout of the code: every C++ file as .clang-format has it.
bash scripts/format-check.sh
# The findings of cppcheck and clang-tidy stop the run before anything is built.
bash scripts/lint.sh
# The translations: well-formed (msgfmt --check), complete, and made from the sources' texts.
bash scripts/check-po.sh
cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DTARVOSK_SANITIZE=ON -DTARVOSK_TESTS=ON
cmake --build build-test -j"$(nproc)"
cd build-test
ctest --output-on-failure -j"$(nproc)"
cd ..
# The Debian package: built, checked by lintian, installed into a throw-away root, played, removed.
bash tests/package/package_test.sh
# The game in the browser, in headless Chromium.
bash scripts/web-test.sh
# The Windows zip, cross-compiled and played under Wine against the Linux build.
bash scripts/windows.sh --test
# Short, bounded fuzzing of the readers of files a player can replace, from a fixed seed: the
# same inputs in the same order on every run, so a run fails for a change, not for the dice.
FUZZ_OPTIONS="${FUZZ_OPTIONS:--seed=1}" bash scripts/fuzz.sh 20
