// view_faces.h -- the pictures of the special squares in the view.
#pragma once

#include "asset_paths.h"

void writeViewFaces(const AssetPaths& paths);  // the special squares' faces over the tiles
