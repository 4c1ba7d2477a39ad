// pictures.h -- the large pictures of the game directory.
#pragma once

#include "asset_paths.h"

void writePictures(const AssetPaths& paths);  // title, char, portraits, invman
