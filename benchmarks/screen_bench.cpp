// screen_bench.cpp -- the cost of a cursor move, a message and a view band.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/core/mouseinput.h"
#include "platform/files/dos.h"
#include "platform/headless/harness.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/messagelog.h"
#include "screen/pictures.h"

namespace {

// The built game directory, so that the cursor and band are the shipped pictures.
void startInGameDir() {
  HarnessSetup setup;
  setup.gameDirectory = TARVOSK_GAME_DIR;
  setup.idleLimit = 1u << 30;
  harnessStart(setup);
  setGameDir(dosPathOf(TARVOSK_GAME_DIR) + "\\");
  forgetCursor();
  setCursorPicture("000");
  harnessRun([] { openGraphics(installDriver("VGAVESA"), 2, "GRAPH"); });
}

void cursorMove(benchmark::State& state) {
  startInGameDir();
  harnessRun([&] {
    showCursor();
    int16_t x = 100;
    for (auto _ : state) {
      // One move: restore, release, read the mouse at its new place, save and draw the picture there.
      hideCursor();
      mouseSetState(x, mouseState().mouseY, 0);
      readMouse();
      showCursor();
      x = static_cast<int16_t>(x == 100 ? 101 : 100);
    }
  });
}
BENCHMARK(cursorMove);

void messageAppend(benchmark::State& state) {
  startInGameDir();
  harnessRun([&] {
    showCursor();
    // "Bewegt." is the one message without a tone.
    for (auto _ : state) appendMessage("Bewegt.");
  });
}
BENCHMARK(messageAppend);

void viewBand(benchmark::State& state) {
  startInGameDir();
  harnessRun([&] {
    showCursor();
    for (auto _ : state) drawTisPicture({101, 21, 539, 130}, "2L1L2R1R.TI1");
  });
}
BENCHMARK(viewBand);

}  // namespace
