// maprewrite.cpp -- pending.
#include "events/maprewrite.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void openMapSquare(uint8_t row, uint8_t column) {}
