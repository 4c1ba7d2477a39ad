// process.cpp -- the window backend's end of the program and the player's files it leaves alone.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/sdl/audio.h"
#include "platform/sdl/window.h"
#include "platform/sdl/windowstate.h"

// Ends the process, closing the window and SDL first unless the host is gone, and supplies the
// start directory; the file and settings hooks do nothing.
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

void backendPlayerFileWritten(const std::string&) {}
void backendRestoreSettings(const std::string&) {}
void backendKeepSettings(const std::string&) {}
