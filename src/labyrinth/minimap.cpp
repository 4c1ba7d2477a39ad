// minimap.cpp -- the map window drawn as text from the working copy, the arrow and the compass.
#include "labyrinth/minimap.h"

#include "labyrinth/position.h"
#include "lang/translate.h"
#include "platform/files/filecache.h"
#include "platform/files/hostfailure.h"
#include "platform/files/textfile.h"
#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/exitcodes.h"
#include "screen/fatal.h"
#include "screen/gamefiles.h"
#include "screen/text.h"

namespace {

constexpr uint8_t FrameColour = 96;
constexpr std::size_t WindowSquares = 12;

// The characters the last drawMiniMap printed into the window, row by row (element 0 is
// window row 1), each from window square 1 on; empty where a row was not drawn.
constexpr int MiniMapRows = 11;
std::string miniMapRows[MiniMapRows];

[[noreturn]] void mapNotFound() {
  // The message names the delivered map, although the working copy is what failed to open.
  endWithLines({fill(tr("Grafikdatei %1 nicht gefunden.") + "\a", {picPath(currentMapName() + ".LAB")})},
               ExitMapMissing, lastHostFailure());
}

std::string arrowFor(Facing facing) {
  switch (facing) {
    case Facing::North:
      return std::string(1, '\x1E');
    case Facing::East:
      return std::string(1, '\x10');
    case Facing::South:
      return std::string(1, '\x1F');
    case Facing::West:
      return std::string(1, '\x11');
  }
  return {};
}

// The working copy's lines as the cache keeps them, or straight from the file where the map is
// too large to be kept.
struct MapReader {
  std::shared_ptr<const CachedText> kept;
  std::size_t next = 0;
  TextFile file;

  bool direct() const { return !kept->complete; }
  bool eof() { return direct() ? textEof(file) : next >= kept->lines.size(); }
  std::string readLine() {
    if (direct()) return textReadLine(file);
    return next < kept->lines.size() ? kept->lines[next++] : std::string();
  }
};

void drawWindowRows(MapReader& file) {
  resetMiniMap();
  const int wanted = 48 + labPosition().row;
  // The row six above the party; lines with codes below 48 stand for rows above row 0.
  while (!file.eof()) {
    std::string line = file.readLine();
    if (!line.empty() && static_cast<uint8_t>(line[0]) + 6 == wanted) break;
  }
  if (file.eof()) return;
  moveTo(542, 382);
  int start = labPosition().column - 4;
  if (start < 1) start = 1;
  for (std::string& row : miniMapRows) {
    std::string line = file.readLine();
    moveTo(542, static_cast<int16_t>(textY() + 8));
    if (static_cast<std::size_t>(start) <= line.size()) {
      row = line.substr(start - 1, WindowSquares);
      outText(row);
    }
  }
}

}  // namespace

void resetMiniMap() {
  for (std::string& row : miniMapRows) row.clear();
}

void drawMiniMap() {
  CursorHidden hidden;
  setColour(FrameColour);
  setFill(MiniMapBackground);
  drawBar3d(540, 388, 639, 479);
  drawBar3d(569, 352, 609, 386);
  drawLine(589, 362, 589, 384);
  drawLine(571, 369, 607, 369);

  const std::string path = temporyPath(currentMapName() + ".LAB");
  MapReader map;
  map.kept = readTextLines(path, SIZE_MAX);
  if (!map.kept) mapNotFound();
  if (map.direct() && !textOpenRead(map.file, path)) mapNotFound();
  map.readLine();
  map.readLine();
  SmallText small;
  drawWindowRows(map);
  if (map.direct()) textClose(map.file);

  std::string arrow = arrowFor(labPosition().facing);
  if (!arrow.empty()) {
    moveTo(590, 430);
    outText(arrow);
    moveTo(586, 354);
    outText(std::string(1, facingLetter(labPosition().facing)));
  }
}

bool isOpenSquare(int16_t x, int16_t y) { return getPixel(x, y) == MiniMapBackground; }

uint8_t miniMapCharacter(int16_t x, int16_t y) {
  // Window row 1 has its centres at y = 394, square 1 at x = 546.
  int row = (y - 394) / 8, square = (x - 546) / 8;
  if (y < 394 || x < 546 || row >= MiniMapRows) return ' ';
  const std::string& drawn = miniMapRows[row];
  return static_cast<std::size_t>(square) < drawn.size() ? static_cast<uint8_t>(drawn[static_cast<std::size_t>(square)])
                                                         : ' ';
}

// A cell's centre is its glyph's column 4, row 4 (the window's cells start 4 pixels left
// and above the centres the movement tests).
bool mapCharacterIsOpen(uint8_t code) { return (fontGlyph(code)[4] & 0x08) == 0; }
