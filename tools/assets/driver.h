// driver.h -- the graphics driver file of the game directory.
#pragma once

#include "asset_paths.h"

void writeDriver(const AssetPaths& paths);
