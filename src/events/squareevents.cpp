// squareevents.cpp -- pending.
#include "events/squareevents.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void runSquareEvents() {}
