// mainloop.h -- the game's heart beat and the command bar.
#pragma once

#include <cstdint>

#include "labyrinth/movement.h"

// 201 ends the main loop.
extern uint16_t loopState;
constexpr uint16_t LoopEnd = 201;

void mainLoop();
// An arrow key's move: the step or turn, then the events of the square.
void handleArrowKey(Move move);
// A new party on the start square, the story from its beginning, the labyrinth drawn.
void restartGame();
