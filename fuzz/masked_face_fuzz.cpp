// masked_face_fuzz.cpp -- any bytes as the picture of a face drawn over the view: where the
// picture is not transparent its pixels replace the screen's, everywhere else the screen stays as
// it was. The first four bytes are where it goes (x and y, low byte first).
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_game_dir.h"
#include "screen/pictures.h"

namespace {

constexpr uint8_t Transparent = 254;

std::vector<uint8_t> band(int top, int rows) {
  std::vector<uint8_t> block(4 + static_cast<std::size_t>(ScreenWidth * rows) + 2);
  block[0] = (ScreenWidth - 1) & 0xFF;
  block[1] = (ScreenWidth - 1) >> 8;
  block[2] = static_cast<uint8_t>(rows - 1);
  for (int y = 0; y < rows; ++y)
    for (int x = 0; x < ScreenWidth; ++x)
      block[4 + static_cast<std::size_t>(y * ScreenWidth + x)] = static_cast<uint8_t>((x * 7 + (top + y) * 13) % 251);
  return block;
}

// A screen that shows where every pixel came from, put down in a few blocks (pixel by pixel it
// would cost more than the picture itself).
void drawPattern() {
  constexpr int Rows = 96;
  static const std::vector<uint8_t> bands[] = {band(0, Rows), band(Rows, Rows), band(2 * Rows, Rows),
                                               band(3 * Rows, Rows), band(4 * Rows, Rows)};
  for (int i = 0; i < 5; ++i)
    putImage(0, static_cast<int16_t>(i * Rows), bands[i].data(), static_cast<uint32_t>(bands[i].size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const int x = (data[0] | data[1] << 8) % ScreenWidth, y = (data[2] | data[3] << 8) % ScreenHeight;
  const uint8_t* picture = data + 4;
  const std::size_t length = size - 4;
  prepareFuzzRun("FACE.TIS", picture, length);
  static std::vector<uint8_t> before(ScreenWidth * ScreenHeight);
  RunResult drawn = harnessRun([&] {
    drawPattern();
    std::memcpy(before.data(), screenPixels(), before.size());
    drawMaskedTisPicture(static_cast<int16_t>(x), static_cast<int16_t>(y), "FACE");
    // The pointer drawn afterwards is not the picture's.
    hideCursor();
  });
  if (drawn.ended) std::abort();
  // The rectangle the header asks for, when it fits on the screen and in one block.
  int width = 0, height = 0;
  if (length >= 4) {
    const int right = x + (picture[0] | picture[1] << 8), bottom = y + (picture[2] | picture[3] << 8);
    const long cells = static_cast<long>(right - x + 1) * (bottom - y + 1);
    if (right < ScreenWidth && bottom < ScreenHeight && 4 + cells + 2 <= 65535) {
      width = right - x + 1;
      height = bottom - y + 1;
    }
  }
  // Outside the rectangle whole rows and their parts at once, inside pixel by pixel: the
  // check must not cost more than the drawing.
  const uint8_t* after = screenPixels();
  for (int sy = 0; sy < ScreenHeight; ++sy) {
    const std::size_t row = static_cast<std::size_t>(sy) * ScreenWidth;
    if (sy < y || sy >= y + height) {
      if (std::memcmp(after + row, before.data() + row, ScreenWidth) != 0) std::abort();
      continue;
    }
    const std::size_t left = static_cast<std::size_t>(x), right = static_cast<std::size_t>(x + width);
    if (std::memcmp(after + row, before.data() + row, left) != 0 ||
        std::memcmp(after + row + right, before.data() + row + right, ScreenWidth - right) != 0)
      std::abort();
    const std::size_t first = 4 + static_cast<std::size_t>(sy - y) * static_cast<std::size_t>(width);
    for (std::size_t sx = left; sx < right; ++sx) {
      const std::size_t k = first + (sx - left);
      // What the file does not hold is transparent.
      const uint8_t expected = k < length && picture[k] != Transparent ? picture[k] : before[row + sx];
      if (after[row + sx] != expected) std::abort();
    }
  }
  return 0;
}
