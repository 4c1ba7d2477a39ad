// main.cpp -- the game program: the game with its window backend.
#include "shell/game.h"

int main() {
  runGame();
  return 0;
}
