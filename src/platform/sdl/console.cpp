// console.cpp -- the terminal, the clock, waits, the time of day and the program's end.
#include <SDL.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <thread>

#include "platform/backend.h"
#include "platform/sdl/sdl_state.h"
#include "platform/settings.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point startTime = Clock::now();

}  // namespace

uint32_t backendClock() {
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - startTime).count());
}

void backendWait(uint32_t milliseconds) {
  presentFrame(true);
  const Clock::time_point end = Clock::now() + std::chrono::milliseconds(milliseconds);
  // Sleep most of it, then spin the last stretch: a sleep may overshoot by a scheduler tick.
  constexpr auto spin = std::chrono::microseconds(1500);
  for (;;) {
    auto left = end - Clock::now();
    if (left <= Clock::duration::zero()) break;
    if (left > spin) std::this_thread::sleep_for(left - spin);
  }
}

void backendConsoleWrite(const std::string& utf8) {
  std::string text = utf8;
  // Muted, the terminal's bell is silent too.
  if (settings.mute) std::erase(text, '\a');
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

void backendConsoleClear() {
  if (isatty(STDOUT_FILENO)) backendConsoleWrite("\x1b[2J\x1b[H");
}

[[noreturn]] void backendExit(int code) {
  if (!sdlWindow.hostGone) {
    destroyWindow();
    SDL_Quit();
  } else {
    closeAudio();
  }
  std::fflush(stdout);
  std::exit(code);
}

void backendShowMessageBox(const std::string& utf8) {
  // The window outlives the graphics only for the report of a won game; the box of a fatal
  // message stands alone, as the only window of the game.
  if (!sdlWindow.hostGone) destroyWindow();
  // SDL opens a display of its own for the box; without one it fails at once and the lines on
  // the terminal stay all there is.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tarvosk", utf8.c_str(), nullptr);
}

uint32_t backendTimeOfDaySeed() {
  auto now = std::chrono::system_clock::now();
  std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  auto hundredths = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000 / 10;
  return static_cast<uint32_t>((local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec) * 100 + hundredths);
}

std::string backendStartDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string(".") : dir.string();
}
