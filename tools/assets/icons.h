// icons.h -- the item pictures written into the game directory.
#pragma once

#include "asset_paths.h"

void writeItemIcons(const AssetPaths& paths);  // 000..110
