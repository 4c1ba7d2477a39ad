// generators.h -- the parts of the game data, each written into the game directory.
#pragma once

#include <string>

struct AssetPaths {
  std::string gameDir;   // build/game: GRAPH/, PIC/, TEMPORY/
  std::string sheetDir;  // contact sheets for review
  std::string dataDir;   // tools/data: map source and pixel grids
};

void writePalette(const AssetPaths& paths);
void writeDriver(const AssetPaths& paths);
void writeMap(const AssetPaths& paths);
void writeViewTiles(const AssetPaths& paths);
void writeViewFaces(const AssetPaths& paths);  // the special squares' faces over the tiles
void writePictures(const AssetPaths& paths);   // title, char, portraits, invman
void writeItemIcons(const AssetPaths& paths);  // 000..110

// The desktop icon for installing, an RGBA PNG of size x size pixels, and the same drawn as SVG;
// false when it cannot be written.
bool writeDesktopIcon(const std::string& path, int size);
bool writeScalableDesktopIcon(const std::string& path);
