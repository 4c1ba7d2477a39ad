// main.cpp -- the game program: the game with its window backend.
#include <cstdio>

#include "shell/commandline.h"
#include "shell/game.h"

int main(int argc, char** argv) {
  int code = startFromCommandLine(argc, argv, stdout, stderr);
  if (code >= 0) return code;
  runGame();
  return 0;
}
