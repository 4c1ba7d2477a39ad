// pictures.cpp -- drawing POF and TIS pictures, read from their files at every draw.
#include "screen/pictures.h"

#include <algorithm>
#include <cstring>

#include "lang/translate.h"
#include "platform/dos.h"
#include "platform/failure.h"
#include "platform/graphics.h"
#include "platform/heap.h"
#include "screen/cursor.h"
#include "screen/exitcodes.h"
#include "screen/fatal.h"
#include "screen/gamefiles.h"

namespace {

[[noreturn]] void pictureNotFound(const std::string& name, const std::string& extension) {
  // The message names the picture as the caller did, with the format's extension after it.
  endWithLines({fill(tr("Grafikdatei %1 nicht gefunden.") + "\a", {picPath(name + extension)})}, ExitPictureMissing,
               lastHostFailure());
}

}  // namespace

std::string pictureFileName(const std::string& name, const std::string& defaultExtension) {
  if (name.size() >= 4 && name[name.size() - 4] == '.') return name;
  return name + defaultExtension;
}

void drawPofPicture(int16_t x, int16_t y, const std::string& name, uint8_t mode) {
  if (mode != PictureCursor) hideCursor();
  // Kept on purpose: every POF draw paints the top-left screen pixel with the fill colour.
  drawBar(0, 0, 0, 0);
  TextFile file;
  if (!textOpenRead(file, picPath(pictureFileName(name, ".POF")))) pictureNotFound(name, ".POF");
  // Column 0 and row 0 of the screen are never set by a POF picture.
  const int skip = std::max(1 - static_cast<int>(x), 0);
  int row = y;
  for (;;) {
    std::string line = textReadLine(file);
    if (row > 0 && skip < static_cast<int>(line.size()))
      putPixelRow(x + skip, row, reinterpret_cast<const uint8_t*>(line.data()) + skip,
                  static_cast<int>(line.size()) - skip, TransparentColour);
    if (textEof(file)) break;
    ++row;
    // Nothing below the screen's last row can be seen: an endless file is not read to its end.
    if (row >= ScreenHeight) break;
  }
  textClose(file);
  if (mode != PictureCursor) showCursor();
}

void drawTisPicture(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& name) {
  hideCursor();
  BlockFile file;
  if (!blockOpen(file, picPath(pictureFileName(name, ".TIS")))) pictureNotFound(name, ".TIS");
  // The read is sized by the caller's rectangle; the block is drawn by its own header.
  uint32_t size = imageSize(x1, y1, x2, y2);
  uint8_t* block = size > 0 ? heapTake(size) : nullptr;
  if (block != nullptr) {
    // A short file leaves the rest of the block at zero, never at what the heap held before.
    std::memset(block, 0, size);
    blockRead(file, block, size);
  }
  blockClose(file);
  if (block != nullptr) {
    putImage(x1, y1, block, size);
    heapGive(block, size);
  }
  showCursor();
}

void drawMaskedTisPicture(int16_t x, int16_t y, const std::string& name) {
  hideCursor();
  BlockFile file;
  if (!blockOpen(file, gameDir() + "PIC\\" + pictureFileName(name, ".TIS"))) pictureNotFound(name, ".TIS");
  uint8_t header[4] = {};
  if (blockRead(file, header, sizeof header) == sizeof header) {
    int right = x + (header[0] | header[1] << 8), bottom = y + (header[2] | header[3] << 8);
    uint32_t size = right < ScreenWidth && bottom < ScreenHeight
                        ? imageSize(x, y, static_cast<int16_t>(right), static_cast<int16_t>(bottom))
                        : 0;
    if (size > 0) {
      uint8_t* picture = heapTake(size);
      uint8_t* screen = heapTake(size);
      // What a short file does not fill stays transparent.
      std::memset(picture, TransparentColour, size);
      std::memcpy(picture, header, sizeof header);
      blockRead(file, picture + sizeof header, size - static_cast<uint32_t>(sizeof header));
      // The screen under the picture is taken, covered where the picture is not transparent,
      // and put back in one block.
      saveImage(x, y, static_cast<int16_t>(right), static_cast<int16_t>(bottom), screen);
      for (uint32_t k = sizeof header; k + 2 < size; ++k)
        if (picture[k] != TransparentColour) screen[k] = picture[k];
      putImage(x, y, screen, size);
      heapGive(screen, size);
      heapGive(picture, size);
    }
  }
  blockClose(file);
  showCursor();
}
