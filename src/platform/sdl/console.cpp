// console.cpp -- the window backend's text console: the terminal the game was started from.
#include <unistd.h>

#include <cstdio>

#include "platform/backend.h"
#include "platform/settings/settings.h"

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
