// shading.h -- light, dither and grain for the hand-made pictures: smooth ramps in 256 colours.
#pragma once

#include <cstdint>

#include "imagefile.h"

// A fixed pseudo-random value 0..255 for a pixel, so that every build draws the same grain.
int grain(int x, int y, int seed);
// A shade level with a fractional part becomes a whole level by an ordered 4 x 4 dither.
int ditherLevel(double level, int x, int y);
// The pixel of a ramp for a fractional level, dithered and clamped to 0..length-1.
uint8_t rampPixel(uint8_t base, int length, double level, int x, int y);
// Lambert light on a sphere of radii (rx, ry) at offset (dx, dy) from its centre, from the
// upper left and a little in front: 0 (turned away) to 1 (facing the light).
double sphereLight(double dx, double dy, double rx, double ry);
