// coreentry.cpp -- the reset of the whole core and the host's request to end the program.
#include <atomic>

#include "platform/backend.h"
#include "platform/core.h"
#include "platform/filecache.h"
#include "platform/machine.h"

namespace {

struct QuitState {
  std::atomic<bool> requested{false};  // set by the backend, also from a signal handler
  void (*handler)() = nullptr;         // the game's own orderly end
  bool running = false;                // the handler is on its way; it must not start again
};

QuitState quit;

}  // namespace

void requestQuit() { quit.requested.store(true); }

bool quitRequested() { return quit.requested.load(); }

void setQuitHandler(void (*handler)()) { quit.handler = handler; }

void serviceQuitRequest() {
  if (quit.running || !quit.requested.exchange(false)) return;
  quit.running = true;
  // The request may come in the middle of a tone.
  speakerOff();
  if (quit.handler) quit.handler();
  endProgram(0);
}

void platformReset(uint32_t heapSize) {
  graphicsReset();
  dosReset();
  heapReset(heapSize);
  inputReset();
  mouseReset();
  machineReset();
  textScreenReset();
  failureReset();
  consoleReset();
  pointerReset();
  setFileCacheLimit(DefaultFileCacheLimit);
  fileCacheClear();
  quit.requested.store(false);
  quit.handler = nullptr;
  quit.running = false;
}
