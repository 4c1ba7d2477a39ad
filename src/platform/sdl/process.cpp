// process.cpp -- the window backend's start directory and the program's end.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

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

std::string backendStartDirectory() {
  std::error_code error;
  // With the error code passed in, a failed look-up, such as a deleted directory, gives "."
  // instead of throwing.
  std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string(".") : dir.string();
}
