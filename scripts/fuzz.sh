#!/usr/bin/env bash
# fuzz.sh -- builds the fuzzers with clang and runs each for a bounded time, seeded from the game's
# own files and the committed corpora in fuzz/corpus. Usage: fuzz.sh [seconds] [target...]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] ||
  targets=(pof_reader tis_reader map textline_reader palette dospath save_reader settings commandline masked_face driver)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTARVOSK_SANITIZE=ON -DTARVOSK_FUZZERS=ON -DTARVOSK_TESTS=OFF -DTARVOSK_WINDOW=OFF >/dev/null
cmake --build build-fuzz -j"${FUZZ_BUILD_JOBS:-6}" --target "${targets[@]/#/fuzz_}"
game=build-fuzz/game

# Seeds from the game data, as the fuzzer's first inputs.
seed() {
  local target=$1 dir=build-fuzz/seeds-$1
  rm -rf "$dir"
  mkdir -p "$dir"
  case $target in
    pof_reader) cp "$game"/PIC/00[0-9].POF "$dir"/ ;;
    tis_reader) cp "$game"/PIC/title.TIS "$game"/PIC/char.TIS "$dir"/ ;;
    palette) cp "$game"/GRAPH/PALETTE.POF "$dir"/ ;;
    textline_reader) cp "$game"/PIC/001.LAB "$game"/PIC/001.POF "$game"/GRAPH/PALETTE.POF "$dir"/ ;;
    # The party's row and column first: the start square, and in front of the iron gate.
    map)
      { printf '\013\006'; cat "$game"/PIC/001.LAB; } >"$dir"/start
      { printf '\011\010'; cat "$game"/PIC/001.LAB; } >"$dir"/gate
      ;;
    dospath) (cd "$game"/PIC && ls | head -n 12) >"$dir"/game-names ;;
    # Real saves of the play-throughs are committed in fuzz/corpus/save_reader.
    save_reader) ;;
    # The change to write first, then the file.
    settings)
      printf '\x15\x0d# mine\n[tarvosk]\nlanguage=en\nfullscreen=true\nvolume=3\nlater=1\n' >"$dir"/written
      printf '\xff\xff\xef\xbb\xbfmute = 1\r\n;note\r\nspeaker=soft\r\nscale=2\r\nclassic=0' >"$dir"/by-hand
      ;;
    commandline)
      printf -- '--lang\0en\0--fullscreen\0--scale=3' >"$dir"/options
      printf -- '--mute\0--sound\0--message-box\0--classic\0--window' >"$dir"/switches
      ;;
    # Where the face goes, then the face: the iron gate's, where the view draws it.
    masked_face)
      for face in "$game"/PIC/EIS*.TIS; do
        { printf '\x40\x00\x20\x00'; cat "$face"; } >"$dir/$(basename "$face")"
      done
      ;;
    driver) cp "$game"/GRAPH/VGAVESA.DRV "$dir"/ ;;
  esac
  echo "$dir"
}

for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus-$target
  mkdir -p "$corpus"
  seeds=$(seed "$target")
  committed=fuzz/corpus/$target
  [ -d "$committed" ] || committed=""
  ./build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -max_len=70000 -rss_limit_mb=4096 \
    ${FUZZ_OPTIONS:-} "$corpus" "$seeds" $committed
done
