// main.cpp -- the game program: the game with its window backend.
#include <cstdio>

#include "platform/machine/machine.h"
#include "shell/commandline.h"
#include "shell/game.h"

int main(int argc, char** argv) {
  // Before anything else: a signal during the start ends the game in order, like one later.
  catchQuitSignals();
  int code = startFromCommandLine(argc, argv, stdout, stderr);
  if (code >= 0) return code;
  runGame();
  return 0;
}
