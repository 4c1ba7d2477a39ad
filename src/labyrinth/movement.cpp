// movement.cpp -- pending.
#include "labyrinth/movement.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void moveParty(uint8_t scanCode) {}
