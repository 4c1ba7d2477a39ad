// asset_paths.h -- where the asset tool writes the game data and its review sheets, and reads its sources.
#pragma once

#include <string>

struct AssetPaths {
  std::string gameDir;   // build/game: GRAPH/, PIC/, TEMPORY/
  std::string sheetDir;  // contact sheets for review
  std::string dataDir;   // tools/data: map source and pixel grids
};
