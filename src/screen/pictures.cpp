// pictures.cpp -- drawing POF and TIS pictures, decoded once and read again when their file changes.
#include "screen/pictures.h"

#include <cstring>

#include "platform/files/filecache.h"
#include "platform/machine/heap.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/pof.h"

namespace {

// No image block is larger: a TIS file is never read beyond it.
constexpr uint32_t MaxPictureBytes = 65535;

// bytes[from..to) of the screen take the picture's bytes that are not transparent. Eight at a time:
// the faces of a view cover tens of thousands of pixels at every step of the party.
void coverOpaque(uint8_t* screen, const uint8_t* picture, uint32_t from, uint32_t to) {
  constexpr uint64_t Ones = 0x0101010101010101u, Low = Ones * 0x7F, High = Ones * 0x80;
  uint32_t k = from;
  for (; k + 8 <= to; k += 8) {
    uint64_t p = 0, s = 0;
    std::memcpy(&p, picture + k, 8);
    std::memcpy(&s, screen + k, 8);
    // A byte of `x` is zero exactly where the picture is transparent; its top bit then marks the
    // others, without a carry from one byte into the next.
    const uint64_t x = p ^ (Ones * TransparentColour);
    const uint64_t opaque = (((((x & Low) + Low) | x) & High) >> 7) * 0xFF;
    s = (s & ~opaque) | (p & opaque);
    std::memcpy(screen + k, &s, 8);
  }
  for (; k < to; ++k)
    if (picture[k] != TransparentColour) screen[k] = picture[k];
}

}  // namespace

void drawPofPicture(int16_t x, int16_t y, const std::string& name, uint8_t mode) {
  // The cursor draws its own picture where it has just saved the screen.
  if (mode == PictureCursor) {
    drawPofAsIs(x, y, name);
    return;
  }
  CursorHidden hidden;
  drawPofAsIs(x, y, name);
}

void drawTisPicture(const ScreenRect& area, const std::string& name) {
  CursorHidden hidden;
  const auto bytes = readFileBytes(picPath(pictureFileName(name, ".TIS")), MaxPictureBytes);
  if (!bytes) pictureNotFound(name, ".TIS");
  // The read is sized by the caller's rectangle; the block is drawn by its own header.
  uint32_t size = imageSize(area.x1, area.y1, area.x2, area.y2);
  uint8_t* block = size > 0 ? heapTake(size) : nullptr;
  if (block != nullptr) {
    if (bytes->size() >= size) {
      // The file holds the whole block: drawn from the kept copy, the same bytes, without two more
      // passes over them (the heap's figures are those of the block all the same).
      putImage(area.x1, area.y1, bytes->data(), size);
    } else {
      // A short file leaves the rest of the block at zero, never at what the heap held before.
      std::memset(block, 0, size);
      if (!bytes->empty()) std::memcpy(block, bytes->data(), bytes->size());
      putImage(area.x1, area.y1, block, size);
    }
    heapGive(block, size);
  }
}

void drawMaskedTisPicture(int16_t x, int16_t y, const std::string& name) {
  CursorHidden hidden;
  const auto bytes = readFileBytes(picPath(pictureFileName(name, ".TIS")), MaxPictureBytes);
  if (!bytes) pictureNotFound(name, ".TIS");
  constexpr uint32_t HeaderSize = 4;
  if (bytes->size() >= HeaderSize) {
    const uint8_t* header = bytes->data();
    int right = x + (header[0] | header[1] << 8), bottom = y + (header[2] | header[3] << 8);
    uint32_t size = right < ScreenWidth && bottom < ScreenHeight
                        ? imageSize(x, y, static_cast<int16_t>(right), static_cast<int16_t>(bottom))
                        : 0;
    if (size > 0) {
      uint8_t* picture = heapTake(size);
      uint8_t* screen = heapTake(size);
      // What a short file does not fill stays transparent; a whole one is read where it is kept.
      const uint8_t* opaque = bytes->data();
      if (bytes->size() < size) {
        std::memset(picture, TransparentColour, size);
        std::memcpy(picture, bytes->data(), bytes->size());
        opaque = picture;
      }
      // The screen under the picture is taken, covered where the picture is not transparent,
      // and put back in one block.
      saveImage(x, y, static_cast<int16_t>(right), static_cast<int16_t>(bottom), screen);
      coverOpaque(screen, opaque, HeaderSize, size - 2);
      putImage(x, y, screen, size);
      heapGive(screen, size);
      heapGive(picture, size);
    }
  }
}
