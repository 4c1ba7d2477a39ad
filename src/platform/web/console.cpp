// console.cpp -- the text screen, the clock, waits, the time of day, the game directory and the end.
#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "platform/backend.h"
#include "platform/core/failure.h"
#include "platform/core/textscreen.h"
#include "platform/core/timeofday.h"
#include "platform/video/graphics.h"
#include "platform/web/display.h"
#include "platform/web/webstate.h"

namespace {

// Where the page's file package puts GRAPH and PIC.
constexpr const char* GameDirectory = "/game";

const double startTime = emscripten_get_now();

// clang-format off
// A promise that never settles: the program's stack is put away for good and nothing of it runs
// again, while the page stays as it is.
EM_ASYNC_JS(void, webHalt, (), { await new Promise(function() {}); });
// clang-format on

// The delivered data cannot be changed by the game, as on the CD it came on.
void makeReadOnly(const std::filesystem::path& dir) {
  std::error_code error;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir, error))
    ::chmod(entry.path().c_str(), entry.is_directory() ? 0555 : 0444);
  ::chmod(dir.c_str(), 0555);
}

}  // namespace

uint32_t backendClock() { return static_cast<uint32_t>(emscripten_get_now() - startTime); }

void backendWait(uint32_t milliseconds) {
  presentFrame(true);
  emscripten_sleep(milliseconds);
}

// The core keeps the text screen itself; the browser's console gets a copy.
void backendConsoleWrite(const std::string& utf8) {
  std::fwrite(utf8.data(), 1, utf8.size(), stdout);
  std::fflush(stdout);
}

void backendConsoleClear() {}

// A page has no signals.
void backendCatchQuitSignals() {}

[[noreturn]] void backendExit(int code) {
  const std::string& error = lastRuntimeErrorLine();
  if (!error.empty()) {
    // A run-time error is written on the text screen, as the program's run-time library did.
    if (graphicsOpen()) closeGraphics();
    textScreenWrite(error + "\r\n");
  }
  std::fflush(stdout);
  showEndPage(code);
  for (;;) webHalt();
}

// The page shows the text screen with the message on its canvas at the end: no box over it.
void backendShowMessageBox(const std::string&) {}

// The page is the box.
bool backendHasTerminal() { return true; }

uint32_t backendTimeOfDaySeed() { return hostTimeOfDaySeed(); }

// The save folder lives in the browser's storage; every change goes there at once.
void backendPlayerFileWritten(const std::string& hostPath) {
  EM_ASM(
      {
        if (Module.syncSaves) Module.syncSaves(UTF8ToString($0));
      },
      hostPath.c_str());
}

// The settings file lives in the page's memory; the page keeps its text in the browser's storage.
void backendRestoreSettings(const std::string& hostPath) {
  EM_ASM({ tarvoskPage.restoreSettings(UTF8ToString($0)); }, hostPath.c_str());
}

void backendKeepSettings(const std::string& hostPath) {
  EM_ASM({ tarvoskPage.keepSettings(UTF8ToString($0)); }, hostPath.c_str());
}

// The game directory lives in the page's memory: the data read-only, TEMPORY writable.
std::string backendStartDirectory() {
  const std::filesystem::path dir = GameDirectory;
  std::error_code error;
  std::filesystem::create_directories(dir / "TEMPORY", error);
  makeReadOnly(dir / "GRAPH");
  makeReadOnly(dir / "PIC");
  return dir.string();
}

std::vector<ShownFolder> backendShownFolders() { return {}; }
