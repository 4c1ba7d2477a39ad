// console.cpp -- the window backend's text console: the terminal, and a box for a fatal message.
#include <SDL.h>

#include <unistd.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/sdl/window.h"
#include "platform/sdl/windowstate.h"
#include "platform/settings.h"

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

void backendShowMessageBox(const std::string& utf8) {
  // The window outlives the graphics only for the report of a won game; the box of a fatal
  // message stands alone, as the only window of the game.
  if (!sdlWindow.hostGone) destroyWindow();
  // SDL opens a display of its own for the box; without one it fails at once and the lines on
  // the terminal stay all there is.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tarvosk", utf8.c_str(), nullptr);
}
