// mainloop.cpp -- pending.
#include "shell/mainloop.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

uint16_t loopState{};
void mainLoop() {}
void restartGame() {}
