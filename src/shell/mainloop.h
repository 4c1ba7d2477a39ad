// mainloop.h -- the game's heart beat and the command bar.
#pragma once

#include <cstdint>

void mainLoop();
// An arrow key: the step or turn, then the events of the square.
void handleArrowKey(uint8_t scanCode);
// A new party on the start square, the story from its beginning, the labyrinth drawn.
void restartGame();
