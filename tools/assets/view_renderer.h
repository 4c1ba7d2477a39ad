// view_renderer.h -- the small perspective renderer that draws the first-person view tiles.
#pragma once

#include <vector>

#include "view_textures.h"

constexpr int ViewWidth = 439;   // the view area of the screen, (101,21)-(539,349)
constexpr int ViewHeight = 329;

// The five squares a view tile stands for; true where the square is open.
struct ViewSquares {
  bool ahead = false;
  bool left = false;
  bool aheadLeft = false;
  bool right = false;
  bool aheadRight = false;
};

// The view from the back of the party's square, row by row, ViewWidth * ViewHeight colours.
// Squares beyond the five are open and lie past the reach of the lamp, so that they fade
// into darkness whatever the map holds there.
std::vector<ColourF> renderView(const ViewSquares& open);
