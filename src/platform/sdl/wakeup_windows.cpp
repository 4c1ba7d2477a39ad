// wakeup_windows.cpp -- Ctrl+C, Ctrl+Break and the closing of the console end the game as the signals
// do on Linux. Windows calls the handler on a thread of its own, which may post SDL's event itself.
#include <SDL.h>
#include <windows.h>

#include <mutex>

#include "platform/backend.h"
#include "platform/core/machine.h"
#include "platform/sdl/wakeup.h"

namespace {

struct WakeupState {
  bool handlerSet = false;  // the console handler is in place
  std::mutex lock;          // held while posting and while the event queue opens or closes
  bool queueOpen = false;   // SDL's event queue exists (the display is open)
};

// Never destroyed: the handler's thread may still run while the program ends.
WakeupState& wakeups = *new WakeupState;

BOOL WINAPI onConsoleEvent(DWORD event) {
  requestQuit();
  wakeFromSignal();
  // After a closed console, a logoff or a shutdown Windows ends the process as soon as the handler
  // returns: it waits while the game makes its normal end, which ends the process itself.
  if (event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) Sleep(5000);
  return TRUE;
}

}  // namespace

void startWakeups() {}

int wakeupQuitFd() { return -1; }

void drainWakeupQuitFd() {}

void startWakeupThread() {}

void wakeFromSignal() {
  std::lock_guard<std::mutex> hold(wakeups.lock);
  if (!wakeups.queueOpen) return;
  SDL_Event e{};
  e.type = WakeupEvent;
  SDL_PushEvent(&e);
}

void setWakeupQueueOpen(bool open) {
  std::lock_guard<std::mutex> hold(wakeups.lock);
  wakeups.queueOpen = open;
}

void installSignalHandlers() {
  if (wakeups.handlerSet) return;
  wakeups.handlerSet = true;
  SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}
