// labyrinth_bench.cpp -- the cost of a labyrinth redraw: the map read for the mini-map and the three view bands.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/headless/harness.h"
#include "screen/cursor.h"
#include "shell/game.h"

namespace {

// A copy of the built game directory with the shipped map as its working copy, as after start-up.
std::filesystem::path gameCopy() {
  static const std::filesystem::path dir = [] {
    namespace fs = std::filesystem;
    fs::path d = fs::temp_directory_path() / ("tarvosk-lab-bench-" + std::to_string(::getpid()));
    fs::remove_all(d);
    fs::create_directories(d / "TEMPORY");
    fs::copy(fs::path(TARVOSK_GAME_DIR) / "GRAPH", d / "GRAPH", fs::copy_options::recursive);
    fs::copy(fs::path(TARVOSK_GAME_DIR) / "PIC", d / "PIC", fs::copy_options::recursive);
    fs::copy_file(d / "PIC" / "001.LAB", d / "TEMPORY" / "001.LAB");
    return d;
  }();
  return dir;
}

void startAtStartSquare() {
  HarnessSetup setup;
  setup.gameDirectory = gameCopy().string();
  setup.idleLimit = 1u << 30;
  harnessStart(setup);
  gameDir = dosPathOf(setup.gameDirectory) + "\\";
  cursorBackgroundSaved = false;
  cursorItem = "000";
  mouseState = {};
  labPosition = {StartRow, StartColumn, StartFacing};
  currentMapName = "001";
  harnessRun([] { openGraphics(installDriver("VGAVESA"), 2, "GRAPH"); });
}

void redrawLabyrinthAtStart(benchmark::State& state) {
  startAtStartSquare();
  harnessRun([&] {
    showCursor();
    for (auto _ : state) redrawLabyrinth();
  });
}
BENCHMARK(redrawLabyrinthAtStart);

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
