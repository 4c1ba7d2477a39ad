// mainloop.h -- the game's heart beat, a step or turn, and a new start.
#pragma once

#include <cstdint>

#include "labyrinth/movement.h"

void mainLoop();
// An arrow key's move: the step or turn, then the events of the square.
void handleArrowKey(Move move);
// A new party on the start square, the story from its beginning, the labyrinth drawn.
void restartGame();
