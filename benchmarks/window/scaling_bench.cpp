// scaling_bench.cpp -- the cost of turning the game's palette indexes into the window's pixels: the
// view a turn redraws, enlarged twice and three times, as a present after a key press converts it.
// The window's surface is not in the caches when a present writes it (the X server read it last,
// a frame or more ago), so each round writes another of surfaces larger together than the caches.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/sdl/scaling.h"

namespace {

// The labyrinth view's box, as the drawings of a turn record it.
constexpr GameRect View{101, 21, 439, 326};

void scaleView(benchmark::State& state) {
  const int factor = static_cast<int>(state.range(0));
  const int width = ScreenWidth * factor, height = ScreenHeight * factor;
  std::vector<uint8_t> indexes(ScreenWidth * ScreenHeight);
  for (size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<uint8_t>(i * 7 + i / ScreenWidth);
  uint32_t palette[256];
  for (uint32_t i = 0; i < 256; ++i) palette[i] = 0xFF000000u | i * 0x010203u;
  constexpr size_t Surfaces = 16;
  std::vector<std::vector<uint32_t>> out(Surfaces, std::vector<uint32_t>(static_cast<size_t>(width) * height));
  const PictureRect picture = pictureRect(width, height);
  size_t next = 0;
  while (state.KeepRunning()) {
    std::vector<uint32_t>& surface = out[next++ % Surfaces];
    scaleArea(indexes.data(), palette, View, picture, surface.data(), width, width, height);
    benchmark::DoNotOptimize(surface.data());
  }
  state.SetBytesProcessed(state.iterations() * int64_t{View.width} * View.height * factor * factor * 4);
}
BENCHMARK(scaleView)->Arg(2)->Arg(3);

}  // namespace
