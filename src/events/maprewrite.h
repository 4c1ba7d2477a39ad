// maprewrite.h -- opening one square of the working copy of the map.
#pragma once

#include <cstdint>

void openMapSquare(uint8_t row, uint8_t column);
// How many squares were opened in this run, so that the shell can keep the game after each.
uint32_t mapRewriteCount();
