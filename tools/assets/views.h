// views.h -- the plain view tiles: written into the game directory, and shared with the pictures of the special
// squares.
#pragma once

#include <string>

#include "asset_paths.h"
#include "imagefile.h"
#include "view_renderer.h"

void writeViewTiles(const AssetPaths& paths);
// The name the game asks for when these squares are open.
std::string tileName(const ViewSquares& open);
// The whole view of these squares as the three bands show it, rendered once.
const Canvas& plainViewTile(const ViewSquares& open);
