// terminal_windows.cpp -- where a Windows program's messages go: the console it was started from, if
// any, and a box for a fatal message; Ctrl+C and the console's closing end the game from the start.
#include <SDL.h>
#include <windows.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/sdl/wakeup.h"
#include "platform/sdl/window.h"
#include "platform/sdl/windowstate.h"

namespace {

bool hasTerminal = false;  // the standard error goes to a console, a file or a pipe

// A handle the program was given at its start: a console, or a file or pipe it was redirected to.
bool givenHandle(DWORD which) {
  HANDLE handle = GetStdHandle(which);
  return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// A program of the desktop writes to the console it was started from, when there is one.
void attachToConsole() {
  const bool out = givenHandle(STD_OUTPUT_HANDLE), err = givenHandle(STD_ERROR_HANDLE);
  // Started from a console (not redirected): the lines go to it, below the command that started
  // the game, as a console program's would.
  const bool attached = (!out || !err) && AttachConsole(ATTACH_PARENT_PROCESS);
  if (attached) {
    if (!out) std::freopen("CONOUT$", "w", stdout);
    if (!err) std::freopen("CONOUT$", "w", stderr);
    // The escape that clears the text screen, and the colours of none.
    HANDLE console = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (GetConsoleMode(console, &mode)) SetConsoleMode(console, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
  }
  // The console speaks the system's code page; the game's lines are UTF-8.
  SetConsoleOutputCP(CP_UTF8);
  hasTerminal = err || attached;
}

}  // namespace

bool backendHasTerminal() { return hasTerminal; }

void backendShowMessageBox(const std::string& utf8) {
  // The box of a fatal message stands alone, as the only window of the game.
  if (!sdlWindow.hostGone) destroyWindow();
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "tarvosk", utf8.c_str(), nullptr);
}

void backendCatchQuitSignals() {
  attachToConsole();
  installSignalHandlers();
}
