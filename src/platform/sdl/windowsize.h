// windowsize.h -- the window's sizes as the X server really shows them; only this folder includes it.
#pragma once

// Size in pixels of what the picture is drawn into (larger than the window on HiDPI screens),
// as far as the window really shows it.
void drawableSize(int* width, int* height);
// The window's size in window coordinates, as it really is on the screen.
void windowSize(int* width, int* height);
// Cuts a size of SDL's output down to what the X server shows of the window.
void clipToRealSize(int* width, int* height);
