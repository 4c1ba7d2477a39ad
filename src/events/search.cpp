// search.cpp -- pending.
#include "events/search.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void searchSquare() {}
bool pickUpItem(uint8_t item) { return {}; }
