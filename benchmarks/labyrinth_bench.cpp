// labyrinth_bench.cpp -- the cost of a labyrinth redraw: the map read for the mini-map and the three view bands.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/files/dos.h"
#include "platform/headless/harness.h"
#include "platform/video/graphics.h"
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

constexpr LabPosition StartSquare{StartRow, StartColumn, StartFacing};

// Times the drawing given with the party at the place given and the cursor shown, as in the main
// loop; what is drawn first, once, stands in for what the main loop has drawn before.
void timeDrawing(benchmark::State& state, LabPosition position, void (*draw)(), void (*drawnFirst)() = nullptr) {
  startAt(position);
  harnessRun([&] {
    showCursor();
    if (drawnFirst != nullptr) drawnFirst();
    for (auto _ : state) draw();
  });
}

void redrawLabyrinthAtStart(benchmark::State& state) { timeDrawing(state, StartSquare, redrawLabyrinth); }
BENCHMARK(redrawLabyrinthAtStart);

// In the painted room facing the chest's niche: the chest ahead, a painted wall ahead-left
// seen through the open square beside the party, a round stone on the right; four faces
// drawn over the tile.
void redrawLabyrinthBeforeTheChest(benchmark::State& state) {
  timeDrawing(state, {11, 25, Facing::South}, redrawLabyrinth);
}
BENCHMARK(redrawLabyrinthBeforeTheChest);

// The two halves, to see where a redraw spends its time.
void miniMapOnly(benchmark::State& state) { timeDrawing(state, StartSquare, drawMiniMap); }
BENCHMARK(miniMapOnly);

void viewOnly(benchmark::State& state) { timeDrawing(state, StartSquare, drawView, drawMiniMap); }
BENCHMARK(viewOnly);

}  // namespace
