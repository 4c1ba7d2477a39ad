// main.cpp -- the game program: the game with its window backend.
#include "platform/machine.h"
#include "shell/exitcodes.h"
#include "shell/game.h"

int main(int argc, char** argv) {
  if (!takeProgramOptions(argc, argv)) return ExitUnknownOption;
  runGame();
  return 0;
}
