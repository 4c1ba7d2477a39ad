// focus.h -- the keyboard's focus as the rest of the platform works it: the key reads hand it
// its keys first, the display lays its frame over the framebuffer.
#pragma once

#include <cstdint>

// Takes Tab and Shift+Tab, and Enter and Space while the frame shows, out of the front of the
// keyboard buffer and acts on them; what the game reads comes after them.
void takeFocusKeys();
// The pad's jump: the pointer to the place after or before it, which is said as Tab's is.
void jumpPointer(int direction);
// What the display shows while the graphics are on: the framebuffer itself, or a copy with the
// focus frame drawn in, and a count that changes whenever the frame comes, moves or goes.
const uint8_t* focusFramedPixels(const uint8_t* framebuffer);
uint32_t focusFrameVersion();
void focusReset();
