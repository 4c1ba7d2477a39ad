// mainloop.h -- the game's heart beat and the command bar.
#pragma once

#include <cstdint>

// 201 ends the main loop; the character panel uses 0 and 105 for its own loop.
extern uint16_t loopState;
constexpr uint16_t LoopEnd = 201;
constexpr uint16_t LoopCloseView = 105;

void mainLoop();
void restartGame();
