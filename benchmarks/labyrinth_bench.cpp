// labyrinth_bench.cpp -- the cost of a labyrinth redraw: the map read for the mini-map and the three view bands.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/headless/harness.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "support/game_dir.h"

namespace {

// A copy of the built game directory with the shipped map as its working copy, as after start-up.
// It goes again when the program ends.
struct GameCopy {
  TempGameDir game{"lab-bench", /*withGameData=*/true};
  const std::filesystem::path& dir = game.path;
  GameCopy() { std::filesystem::copy_file(dir / "PIC" / "001.LAB", dir / "TEMPORY" / "001.LAB"); }
};

const std::filesystem::path& gameCopy() {
  static const GameCopy copy;
  return copy.dir;
}

void startAt(LabPosition position) {
  HarnessSetup setup;
  setup.gameDirectory = gameCopy().string();
  setup.idleLimit = 1u << 30;
  harnessStart(setup);
  setGameDir(dosPathOf(setup.gameDirectory) + "\\");
  forgetCursor();
  setCursorPicture("000");
  forgetMouse();
  setLabPosition(position);
  harnessRun([] { openGraphics(installDriver("VGAVESA"), 2, "GRAPH"); });
}

void startAtStartSquare() { startAt({StartRow, StartColumn, StartFacing}); }

void redrawLabyrinthAtStart(benchmark::State& state) {
  startAtStartSquare();
  harnessRun([&] {
    showCursor();
    for (auto _ : state) redrawLabyrinth();
  });
}
BENCHMARK(redrawLabyrinthAtStart);

// In the painted room facing the chest's niche: the chest ahead, a painted wall ahead-left
// seen through the open square beside the party, a round stone on the right; four faces
// drawn over the tile.
void redrawLabyrinthBeforeTheChest(benchmark::State& state) {
  startAt({11, 25, Facing::South});
  harnessRun([&] {
    showCursor();
    for (auto _ : state) redrawLabyrinth();
  });
}
BENCHMARK(redrawLabyrinthBeforeTheChest);

// The two halves, to see where a redraw spends its time.
void miniMapOnly(benchmark::State& state) {
  startAtStartSquare();
  harnessRun([&] {
    showCursor();
    for (auto _ : state) drawMiniMap();
  });
}
BENCHMARK(miniMapOnly);

void viewOnly(benchmark::State& state) {
  startAtStartSquare();
  harnessRun([&] {
    showCursor();
    drawMiniMap();
    for (auto _ : state) drawView();
  });
}
BENCHMARK(viewOnly);

}  // namespace
