// video.cpp -- pending.
#include "screen/video.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

void startGraphics() {}
void loadPalette() {}
void setDacColour(uint8_t index, int8_t red, int8_t green, int8_t blue) {}
void biosWait(uint16_t milliseconds) {}
void playTone(uint16_t frequency, uint16_t milliseconds) {}
