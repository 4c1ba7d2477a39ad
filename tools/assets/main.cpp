// main.cpp -- the asset tool: tarvosk_assets <game dir> <contact sheet dir> <data dir>,
// or tarvosk_assets --icon <pixels>|scalable <file> for the desktop icon (PNG or SVG).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "asset_paths.h"
#include "desktop_icon.h"
#include "driver.h"
#include "icons.h"
#include "map.h"
#include "palette.h"
#include "pictures.h"
#include "view_faces.h"
#include "views.h"

// Runs the asset tool in one of two modes: a single desktop icon, or the whole set of game files
// and contact sheets. The icon mode is tested first because both take three arguments, and
// "--icon" would otherwise pass for a game directory. The exit code is 0 on success, 2 for wrong
// arguments and 1 for a file that cannot be written.
int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--icon") {
    std::string size = argv[2];
    bool written = false;
    if (size == "scalable") {
      written = writeScalableDesktopIcon(argv[3]);
    } else {
      int pixels = std::atoi(size.c_str());
      // atoi yields 0 for text without a leading number, so such a size is refused here too.
      if (pixels < 16 || pixels > 1024) {
        std::fprintf(stderr, "tarvosk_assets: --icon %s: not a size from 16 to 1024 pixels\n", argv[2]);
        return 2;
      }
      written = writeDesktopIcon(argv[3], pixels);
    }
    if (written) return 0;
    std::fprintf(stderr, "tarvosk_assets: cannot write %s\n", argv[3]);
    return 1;
  }
  if (argc != 4) {
    std::fprintf(stderr, "usage: tarvosk_assets <game dir> <contact sheet dir> <data dir>\n");
    return 2;
  }
  AssetPaths paths{argv[1], argv[2], argv[3]};
  // The folders must exist before the writers run, since fopen creates files but no directories.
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
