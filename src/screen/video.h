// video.h -- the 640x480 mode with 256 colours, the palette file and the speaker's wait.
#pragma once

#include <cstdint>

void startGraphics();
void loadPalette();
void setDacColour(uint8_t index, int8_t red, int8_t green, int8_t blue);
void biosWait(uint16_t milliseconds);
// Speaker on at the frequency, biosWait, speaker off.
void playTone(uint16_t frequency, uint16_t milliseconds);
