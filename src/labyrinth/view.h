// view.h -- the first-person view put together from three tile bands.
#pragma once

#include <string>

// The tile name for the current facing, from the mini-map on the screen.
std::string viewTileName();
void drawView();
void redrawLabyrinth();  // drawMiniMap, then drawView
