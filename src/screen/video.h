// video.h -- the 640x480 mode with 256 colours, the palette file, the speaker's wait and the way back to text.
#pragma once

#include <cstdint>

void startGraphics();
void loadPalette();
void setDacColour(uint8_t index, int8_t red, int8_t green, int8_t blue);
void biosWait(uint16_t milliseconds);
// Speaker on at the frequency, biosWait, speaker off.
void playTone(uint16_t frequency, uint16_t milliseconds);
// Takes the cursor off and closes the graphics mode: before the late fatal messages and the end reports.
void closeScreen();
