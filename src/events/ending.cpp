// ending.cpp -- pending.
#include "events/ending.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

[[noreturn]] void finishGame() { for (;;) {} }
