// minimap.cpp -- pending.
#include "labyrinth/minimap.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void drawMiniMap() {}
bool isOpenSquare(int16_t x, int16_t y) { return {}; }
