// core_entry.cpp -- pending.
#include "platform/backend.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// Every function here has an empty body: keys, mouse state, reset and quit requests change
// nothing.
void keyboardPush(uint8_t code) {}
void keyboardPushExtended(uint8_t scan) {}
void keyboardClear() {}
void mouseSetState(int x, int y, uint16_t buttons) {}
void platformReset(uint32_t heapSize) {}
void requestQuit() {}
