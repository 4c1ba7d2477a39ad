#!/usr/bin/env bash
# fuzz.sh -- builds the picture-reader fuzzers with clang and runs each for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVOSK_SANITIZE=ON -DTARVOSK_FUZZERS=ON -DTARVOSK_TESTS=OFF -DTARVOSK_WINDOW=OFF
cmake --build build-fuzz -j"$(nproc)" --target fuzz_pof_reader fuzz_tis_reader
for target in pof_reader tis_reader; do
  corpus=build-fuzz/corpus-$target
  mkdir -p "$corpus"
  ./build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=70000 -rss_limit_mb=4096 "$corpus"
done
