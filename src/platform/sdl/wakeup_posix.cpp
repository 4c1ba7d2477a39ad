// wakeup_posix.cpp -- lets a signal end the main thread's sleep in SDL's event wait.
//
// A signal handler may call neither SDL nor anything that locks, and SDL's wait goes straight
// back to sleep after a poll interrupted by a signal. So the handler writes one byte into a pipe;
// a thread asleep on the pipe's other end posts an event, and posting an event wakes SDL's wait.
// The thread sleeps in read() and costs nothing until a signal comes. It starts with the first
// sleep, not with the pipe: a second thread makes every change to the address space cost a signal
// to another processor, and SDL's start maps a great many libraries (several milliseconds before
// the first picture). A byte written before the thread runs waits in the pipe.
#include <SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <mutex>
#include <thread>

#include "platform/backend.h"
#include "platform/core/machine.h"
#include "platform/sdl/wakeup.h"

namespace {

struct WakeupState {
  int readEnd = -1, writeEnd = -1;    // the pipe, or -1 without one
  int quitRead = -1, quitWrite = -1;  // a second one, read by the main thread alone
  bool signalsCaught = false;         // the signal handlers are in place
  std::mutex lock;                    // held while posting and while the event queue opens or closes
  bool queueOpen = false;             // SDL's event queue exists (the display is open)
  bool threadStarted = false;         // main thread only
};

// Never destroyed: the thread may still run while the program ends.
WakeupState& wakeups = *new WakeupState;

// Straight to the core: the game may be inside a wait or a file read, not in a poll. The wake-up
// ends the poll's sleep when it is in one.
void onSignal(int) {
  requestQuit();
  wakeFromSignal();
}

void postWakeups() {
  for (;;) {
    char bytes[16];
    ssize_t n = read(wakeups.readEnd, bytes, sizeof bytes);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    std::lock_guard<std::mutex> hold(wakeups.lock);
    if (!wakeups.queueOpen) continue;
    SDL_Event e{};
    e.type = WakeupEvent;
    SDL_PushEvent(&e);
  }
}

}  // namespace

void startWakeups() {
  if (wakeups.readEnd >= 0) return;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) return;
  // A full pipe already holds a wake-up; the handler must never block on it.
  fcntl(ends[1], F_SETFL, fcntl(ends[1], F_GETFL) | O_NONBLOCK);
  wakeups.readEnd = ends[0];
  wakeups.writeEnd = ends[1];
  if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeups.quitRead = ends[0];
  wakeups.quitWrite = ends[1];
}

int wakeupQuitFd() { return wakeups.quitRead; }

void drainWakeupQuitFd() {
  char bytes[64];
  while (wakeups.quitRead >= 0 && read(wakeups.quitRead, bytes, sizeof bytes) > 0) {
  }
}

void startWakeupThread() {
  if (wakeups.threadStarted || wakeups.readEnd < 0) return;
  wakeups.threadStarted = true;
  std::thread(postWakeups).detach();
}

void wakeFromSignal() {
  if (wakeups.writeEnd < 0) return;
  int saved = errno;
  char byte = 1;
  ssize_t ignored = write(wakeups.writeEnd, &byte, 1);
  if (wakeups.quitWrite >= 0) ignored = write(wakeups.quitWrite, &byte, 1);
  (void)ignored;
  errno = saved;
}

void setWakeupQueueOpen(bool open) {
  std::lock_guard<std::mutex> hold(wakeups.lock);
  wakeups.queueOpen = open;
}

void installSignalHandlers() {
  if (wakeups.signalsCaught) return;
  wakeups.signalsCaught = true;
  startWakeups();
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  // The terminal was closed: the game ends as the player had asked it to.
  sigaction(SIGHUP, &action, nullptr);
  // A shell starts a program in the background with these two ignored; the game is not a
  // background job of the player's, and Ctrl+\ is to end it as it ends any program.
  struct sigaction quitKey {};
  if (sigaction(SIGQUIT, nullptr, &quitKey) == 0 && quitKey.sa_handler == SIG_IGN) {
    quitKey.sa_handler = SIG_DFL;
    sigaction(SIGQUIT, &quitKey, nullptr);
  }
}
