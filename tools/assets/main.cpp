// main.cpp -- the asset tool: tarvosk_assets <game dir> <contact sheet dir> <data dir>,
// or tarvosk_assets --icon <icon.png> for the desktop icon.
#include <cstdio>
#include <filesystem>
#include <string>

#include "generators.h"

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--icon") {
    if (writeDesktopIcon(argv[2])) return 0;
    std::fprintf(stderr, "tarvosk_assets: cannot write %s\n", argv[2]);
    return 1;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: tarvosk_assets <game dir> <contact sheet dir> <data dir>\n");
    return 2;
  }
  AssetPaths paths{argv[1], argv[2], argv[3]};
  for (const char* sub : {"GRAPH", "PIC", "TEMPORY"}) std::filesystem::create_directories(paths.gameDir + "/" + sub);
  std::filesystem::create_directories(paths.sheetDir);
  writePalette(paths);
  writeDriver(paths);
  writeMap(paths);
  writeViewTiles(paths);
  writeViewFaces(paths);
  writePictures(paths);
  writeItemIcons(paths);
  return 0;
}
