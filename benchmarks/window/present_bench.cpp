// present_bench.cpp -- the cost of showing a cursor move and a labyrinth redraw in the window: the
// game's own drawing followed by the present. On an X display when there is one (run it under
// tests/window/xvfb_run.sh for the 2x window), otherwise on SDL's dummy video driver.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/core/mouseinput.h"
#include "platform/files/dos.h"
#include "platform/sdl/present.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"

namespace {

// A copy of the built game directory with the shipped map as its working copy, as after start-up;
// the game's files are found from it as the current directory.
struct WindowGame {
  std::filesystem::path dir;
  WindowGame() {
    namespace fs = std::filesystem;
    if (std::getenv("DISPLAY") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    dir = fs::temp_directory_path() / ("tarvosk-present-bench-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "TEMPORY");
    fs::copy(fs::path(TARVOSK_GAME_DIR) / "GRAPH", dir / "GRAPH", fs::copy_options::recursive);
    fs::copy(fs::path(TARVOSK_GAME_DIR) / "PIC", dir / "PIC", fs::copy_options::recursive);
    fs::copy_file(dir / "PIC" / "001.LAB", dir / "TEMPORY" / "001.LAB");
    fs::current_path(dir);
    setGameDir(currentDirectory() + "\\");
    openGraphics(installDriver("VGAVESA"), 2, "GRAPH");
    for (int i = 0; i < 256; ++i)
      writeDacRegister(static_cast<uint8_t>(i), static_cast<uint8_t>(i / 4), static_cast<uint8_t>(63 - i / 4), 20);
    setCursorPicture("000");
    setLabPosition({StartRow, StartColumn, StartFacing});
    redrawLabyrinth();
    showCursor();
    presentFrame(true);
  }
  ~WindowGame() {
    closeGraphics();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

void openWindowGame() { static const WindowGame game; }

void presentAfterCursorMove(benchmark::State& state) {
  openWindowGame();
  int16_t x = 300;
  while (state.KeepRunning()) {
    hideCursor();
    mouseSetState(x, mouseState().mouseY, 0);
    readMouse();
    showCursor();
    presentFrame(true);
    x = static_cast<int16_t>(x == 300 ? 301 : 300);
  }
}
BENCHMARK(presentAfterCursorMove);

void presentAfterLabyrinthRedraw(benchmark::State& state) {
  openWindowGame();
  while (state.KeepRunning()) {
    hideCursor();
    redrawLabyrinth();
    showCursor();
    presentFrame(true);
  }
}
BENCHMARK(presentAfterLabyrinthRedraw);

}  // namespace
