// pictures.cpp -- writes the title strip, the panel, the portraits and the body figure into PIC.
#include "artwork.h"
#include "generators.h"

namespace {

const char* const PortraitNames[6] = {"PM001", "PM002", "PM003", "PW001", "PW002", "PW003"};

}  // namespace

void writePictures(const AssetPaths& paths) {
  writeFontSheet(paths.sheetDir);
}
