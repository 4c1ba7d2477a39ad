// terminal_posix.cpp -- where a Linux program's messages go besides its terminal: the box of a fatal
// message, shown by a process of its own; and the signals that end the game, caught from the start.
#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/backend.h"
#include "platform/core/machine.h"
#include "platform/sdl/wakeup.h"
#include "platform/sdl/window.h"
#include "platform/sdl/windowstate.h"

// The installed launcher asks for the box where there is no terminal.
bool backendHasTerminal() { return true; }

namespace {

// SDL opens a display of its own for the box; without one it fails at once and the lines on
// the terminal stay all there is.
void showBox(const std::string& utf8) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tarvosk", utf8.c_str(), nullptr);
}

// The box waits for the player inside SDL, deaf to signals: it is shown by a process of its own,
// which the game takes down when a signal asks it to end. Returns when either happened.
void showBoxUntilQuit(const std::string& utf8) {
  int alive[2];
  if (pipe2(alive, O_CLOEXEC) != 0) {
    showBox(utf8);
    return;
  }
  pid_t box = fork();
  if (box < 0) {
    close(alive[0]);
    close(alive[1]);
    showBox(utf8);
    return;
  }
  if (box == 0) {
    // Its own group, so that whatever SDL starts for the box goes with it; gone with the game.
    setpgid(0, 0);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) std::signal(s, SIG_DFL);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    close(alive[0]);
    showBox(utf8);
    _exit(0);
  }
  setpgid(box, box);
  close(alive[1]);
  const int quitEnd = wakeupQuitFd();
  for (;;) {
    if (quitRequested()) {
      kill(-box, SIGKILL);
      kill(box, SIGKILL);
      break;
    }
    // The box's end of the pipe closes when its process ends.
    pollfd waits[2] = {{alive[0], POLLIN, 0}, {quitEnd, POLLIN, 0}};
    int n = poll(waits, quitEnd >= 0 ? 2 : 1, -1);
    if (n < 0 && errno != EINTR) break;
    if (n > 0 && waits[0].revents != 0) break;
    drainWakeupQuitFd();
  }
  close(alive[0]);
  int status = 0;
  while (waitpid(box, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace

void backendShowMessageBox(const std::string& utf8) {
  // The window outlives the graphics only for the report of a won game; the box of a fatal
  // message stands alone, as the only window of the game.
  if (!sdlWindow.hostGone) destroyWindow();
  showBoxUntilQuit(utf8);
}

// A terminal is the process's own from its start; nothing to attach to.
void backendCatchQuitSignals() { installSignalHandlers(); }
