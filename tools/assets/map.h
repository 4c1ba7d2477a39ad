// map.h -- the labyrinth's map, from its source in the data folder.
#pragma once

#include "asset_paths.h"

void writeMap(const AssetPaths& paths);
