// views.cpp -- the 32 first-person view tiles, each cut into the three bands .TI1, .TI2 and .TI3.
#include "views.h"

#include <map>
#include <string>
#include <vector>

#include "asset_paths.h"
#include "imagefile.h"
#include "palette.h"
#include "sheet_text.h"
#include "view_colours.h"
#include "view_renderer.h"

// The name the game builds for these squares, cut to 8 characters after every part, so
// that all five open lose the final "2" of "R2".
std::string tileName(const ViewSquares& open) {
  std::string name = open.ahead ? "2" : "1";
  auto append = [&](bool present, const char* part) {
    // With all five open, "2L1L2R1" has 7 characters and adding "R2" makes 9, so the cut leaves
    // "2L1L2R1R". That still differs from the name without "R2", so the 32 combinations keep 32
    // different names.
    if (present) name = (name + part).substr(0, 8);
  };
  append(open.left, "L1");
  append(open.aheadLeft, "L2");
  append(open.right, "R1");
  append(open.aheadRight, "R2");
  return name;
}

namespace {

Canvas renderTile(const ViewSquares& open) {
  std::vector<ColourF> colours = renderView(open);
  Canvas tile = makeCanvas(ViewWidth, ViewHeight, colour::Black);
  // The colours come row by row, so the pixel (5, 2) is entry 2 * 439 + 5 = 883.
  for (int y = 0; y < ViewHeight; ++y)
    for (int x = 0; x < ViewWidth; ++x)
      setPixel(tile, x, y, ditheredIndex(colours[static_cast<size_t>(y) * ViewWidth + x], x, y));
  return tile;
}

// Copies whole rows at full width; firstRow + rows must not pass the height of the tile.
Canvas band(const Canvas& tile, int firstRow, int rows) {
  Canvas part = makeCanvas(tile.width, rows, colour::Black);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < tile.width; ++x) setPixel(part, x, y, pixelAt(tile, x, firstRow + y));
  return part;
}

}  // namespace

const Canvas& plainViewTile(const ViewSquares& open) {
  // Keyed by name, which works because no two combinations share one. Entries are never removed
  // and a std::map does not move them, so the returned references stay valid while later tiles are
  // added.
  static std::map<std::string, Canvas> tiles;
  std::string name = tileName(open);
  auto found = tiles.find(name);
  if (found == tiles.end()) found = tiles.emplace(name, renderTile(open)).first;
  return found->second;
}

void writeViewTiles(const AssetPaths& paths) {
  // The bands must meet without gap or overlap and add up to ViewHeight: 110 + 109 + 110 = 329.
  const struct {
    const char* extension;
    int firstRow, rows;
  } Bands[] = {{".TI1", 0, 110}, {".TI2", 110, 109}, {".TI3", 219, 110}};
  std::vector<Canvas> cells;
  for (int mask = 0; mask < 32; ++mask) {
    // The bits follow the order of the members of ViewSquares; mask 5 opens ahead and aheadLeft,
    // giving "2L2".
    ViewSquares open{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, (mask & 8) != 0, (mask & 16) != 0};
    std::string name = tileName(open);
    const Canvas& tile = plainViewTile(open);
    for (const auto& b : Bands) writeTis(paths.gameDir + "/PIC/" + name + b.extension, band(tile, b.firstRow, b.rows));
    cells.push_back(labelledCell(tile, name));  // each tile under its name
  }
  // Pointers are taken only once cells is complete, since a push_back may move its elements.
  std::vector<const Canvas*> sheet;
  for (const Canvas& cell : cells) sheet.push_back(&cell);
  Canvas full = composeSheet(sheet, 4, 6, colour::LogBack);
  writePng(paths.sheetDir + "/view_tiles.png", full);
  writeHalfSizePng(paths.sheetDir + "/view_tiles_small.png", full);
}
