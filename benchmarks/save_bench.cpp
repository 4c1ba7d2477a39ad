// save_bench.cpp -- the cost of keeping a game and of bringing it back: the whole save written to
// disk (with both flushes), and the whole load with its checks and its redraw. The file's size
// is reported with each.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "labyrinth/position.h"
#include "party/party.h"
#include "party/startparty.h"
#include "platform/headless/harness.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "shell/saves.h"
#include "support/game_dir.h"

namespace {

struct GameCopy {
  TempGameDir game{"save-bench", /*withGameData=*/true};
  GameCopy() { std::filesystem::copy_file(game.path / "PIC" / "001.LAB", game.path / "TEMPORY" / "001.LAB"); }
};

const GameCopy& gameCopy() {
  static const GameCopy copy;
  return copy;
}

// A game on the start square with its party, drawn, as the main loop has it.
void startGame() {
  HarnessSetup setup = gameCopy().game.setup();
  setup.idleLimit = 1u << 30;
  harnessStart(setup);
  setGameDir(gameCopy().game.dosDir());
  forgetCursor();
  setCursorPicture("000");
  forgetMouse();
  resetLabPosition();
  harnessRun([] {
    openGraphics(installDriver("VGAVESA"), 2, "GRAPH");
    showCursor();
    initParty();
  });
}

void keepTheGame(benchmark::State& state) {
  startGame();
  const SaveTarget target = saveTargetOf("BENCH");
  harnessRun([&] {
    std::string problem;
    for (auto _ : state)
      if (!writeGame(target, problem)) state.SkipWithError(problem.c_str());
  });
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target.hostPath));
}
BENCHMARK(keepTheGame)->Unit(benchmark::kMillisecond);

void bringTheGameBack(benchmark::State& state) {
  startGame();
  const SaveTarget target = saveTargetOf("BENCH");
  harnessRun([&] {
    std::string problem;
    if (!writeGame(target, problem)) state.SkipWithError(problem.c_str());
    for (auto _ : state)
      if (loadGame(target, problem) != SaveProblem::None) state.SkipWithError("the save was refused");
  });
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(target.hostPath));
}
BENCHMARK(bringTheGameBack)->Unit(benchmark::kMillisecond);

}  // namespace
