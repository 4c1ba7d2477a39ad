// dialog_bench.cpp -- the cost of opening and closing a dialog: the screen under it through
// its file or kept in memory, and the whole exit question answered by a key.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "dialogs/background.h"
#include "dialogs/messagedialog.h"
#include "platform/headless/harness.h"
#include "platform/input/keys.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "support/game_dir.h"

namespace {

constexpr ScreenRect ExitQuestion = {210, 206, 430, 274};

void startIn(const TempGameDir& dir) {
  HarnessSetup setup = dir.setup();
  setup.idleLimit = 1u << 30;
  harnessStart(setup);
  forgetCursor();
  setCursorPicture("000");
  forgetMouse();
  runInGameDir(dir, [] { openGraphics(installDriver("VGAVESA"), 2, "GRAPH"); });
}

// Save and restore of the exit question's background; with keepInMemory the file's place
// is taken by a directory, so the block stays on the heap.
void saveAndRestore(benchmark::State& state, bool keepInMemory) {
  TempGameDir dir("dialog-bench", true);
  if (keepInMemory) std::filesystem::create_directories(dir.path / "TEMPORY" / MessageDialogBackgroundFile);
  startIn(dir);
  runInGameDir(dir, [&] {
    SavedBackground background{};
    for (auto _ : state) {
      saveWindowBackground(ExitQuestion, MessageDialogBackgroundFile, background);
      restoreWindowBackground(ExitQuestion, MessageDialogBackgroundFile, background);
    }
  });
}
void backgroundThroughFile(benchmark::State& state) { saveAndRestore(state, false); }
void backgroundInMemory(benchmark::State& state) { saveAndRestore(state, true); }
BENCHMARK(backgroundThroughFile);
BENCHMARK(backgroundInMemory);

// The exit question opened, drawn, answered with Escape and closed again.
void exitQuestionAnswered(benchmark::State& state) {
  TempGameDir dir("dialog-bench", true);
  startIn(dir);
  runInGameDir(dir, [&] {
    showCursor();
    for (auto _ : state) {
      harnessAppendScript({key(KeyEscape, 1)});
      benchmark::DoNotOptimize(messageDialog("end tarvosk", "really exit tarvosk?", "", DialogYesNo));
    }
  });
}
BENCHMARK(exitQuestionAnswered);

}  // namespace
