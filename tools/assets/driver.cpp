// driver.cpp -- GRAPH/VGAVESA.DRV, the file the platform looks for before it opens the display.
#include "driver.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "asset_paths.h"

void writeDriver(const AssetPaths& paths) {
  const std::string text =
      "TARVOSK-VGAVESA 640x480x256\r\n"
      "Display driver of tarvosk: 640 x 480 pixels, 256 colours from GRAPH\\PALETTE.POF.\r\n";
  std::string path = paths.gameDir + "/GRAPH/VGAVESA.DRV";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file || std::fwrite(text.data(), 1, text.size(), file) != text.size() || std::fclose(file) != 0) {
    std::fprintf(stderr, "tarvosk_assets: cannot write %s\n", path.c_str());
    std::exit(1);
  }
}
