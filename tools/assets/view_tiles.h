// view_tiles.h -- the plain view tiles, shared by their writer and the pictures of the special squares.
#pragma once

#include <string>

#include "imagefile.h"
#include "view_renderer.h"

// The name the game asks for when these squares are open.
std::string tileName(const ViewSquares& open);
// The whole view of these squares as the three bands show it, rendered once.
const Canvas& plainViewTile(const ViewSquares& open);
