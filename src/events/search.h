// search.h -- the "Suchen" button: stones, boulder, chest and the two items to find.
#pragma once

#include <cstdint>

void searchSquare();
bool pickUpItem(uint8_t item);
