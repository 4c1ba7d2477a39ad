// imagefile.cpp -- the indexed canvas and the TIS, POF and PNG writers of the asset tool.
#include "imagefile.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "palette.h"

namespace {

// Draws on canvases of palette indexes and writes them out as TIS, POF or PNG files. The drawing
// calls all end in setPixel, which clips, so callers may draw across an edge. TIS and POF keep the
// raw indexes and are built in memory before writeBytes stores them; the PNG writers first turn
// the indexes into RGB through the palette. An output that cannot be made or written ends the
// whole tool, so no writer returns an error to its caller.
[[noreturn]] void fail(const std::string& what, const std::string& path) {
  std::fprintf(stderr, "tarvosk_assets: %s: %s\n", what.c_str(), path.c_str());
  std::exit(1);
}

void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) fail("cannot create", path);
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // fclose stands first so that the file is closed even after a short write; it can also report an
  // error that appears only when buffered data is flushed.
  ok = std::fclose(file) == 0 && ok;
  if (!ok) fail("cannot write", path);
}

}  // namespace

Canvas makeCanvas(int width, int height, uint8_t fill) {
  // The width is widened before the multiplication, so a large area does not overflow int.
  return Canvas{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, fill)};
}

void setPixel(Canvas& canvas, int x, int y, uint8_t index) {
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
  canvas.pixels[static_cast<size_t>(y) * canvas.width + x] = index;
}

uint8_t pixelAt(const Canvas& canvas, int x, int y) {
  // Outside the canvas the answer is index 0, which a caller cannot tell from a real pixel of
  // colour 0.
  if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return 0;
  return canvas.pixels[static_cast<size_t>(y) * canvas.width + x];
}

void fillRect(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t index) {
  // Both corners are included and may come in either order: from 1 to 9 is nine pixels, not eight.
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) setPixel(canvas, x, y, index);
}

void drawRect(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t index) {
  drawLine(canvas, x1, y1, x2, y1, index);
  drawLine(canvas, x1, y2, x2, y2, index);
  drawLine(canvas, x1, y1, x1, y2, index);
  drawLine(canvas, x2, y1, x2, y2, index);
}

void drawBox(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t outline, uint8_t face) {
  fillRect(canvas, x1 + 1, y1 + 1, x2 - 1, y2 - 1, face);
  drawRect(canvas, x1, y1, x2, y2, outline);
}

void drawLine(Canvas& canvas, int x1, int y1, int x2, int y2, uint8_t index) {
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Bresenham's method with dy kept negative, so one error value serves every direction. From (0,
  // 0) to (2, 1) err starts at 2 - 1 = 1 and the pixels are (0, 0), (1, 1) and (2, 1).
  int err = dx + dy;
  for (;;) {
    setPixel(canvas, x1, y1, index);
    if (x1 == x2 && y1 == y2) break;
    // Taken once before either step, so that both tests see the same error; when both pass, the
    // line moves diagonally.
    int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Integer tests only, so that the pictures come out the same on every compiler.
static bool insideEllipse(int dx, int dy, int rx, int ry) {
  // A zero radius in either direction shrinks the ellipse to its centre pixel, whatever the other
  // radius is.
  if (rx <= 0 || ry <= 0) return dx == 0 && dy == 0;
  int64_t a = static_cast<int64_t>(dx) * dx * ry * ry + static_cast<int64_t>(dy) * dy * rx * rx;
  // The extra rx * ry rounds the shape out a little. With both radii 2 the limit is 16 + 4 = 20,
  // so (2, 1) with 16 + 4 = 20 is inside and (2, 2) with 32 is not.
  return a <= static_cast<int64_t>(rx) * rx * ry * ry + static_cast<int64_t>(rx) * ry;
}

void fillEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, uint8_t index) {
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx)
      if (insideEllipse(dx, dy, rx, ry)) setPixel(canvas, cx + dx, cy + dy, index);
}

void drawEllipse(Canvas& canvas, int cx, int cy, int rx, int ry, uint8_t index) {
  for (int dy = -ry; dy <= ry; ++dy)
    for (int dx = -rx; dx <= rx; ++dx) {
      if (!insideEllipse(dx, dy, rx, ry)) continue;
      // A pixel belongs to the edge when at least one of its four direct neighbours falls outside,
      // which gives a closed line without a second formula.
      bool edge = !insideEllipse(dx + 1, dy, rx, ry) || !insideEllipse(dx - 1, dy, rx, ry) ||
                  !insideEllipse(dx, dy + 1, rx, ry) || !insideEllipse(dx, dy - 1, rx, ry);
      if (edge) setPixel(canvas, cx + dx, cy + dy, index);
    }
}

void blit(Canvas& dst, const Canvas& src, int x, int y, int skip) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      uint8_t c = pixelAt(src, sx, sy);
      // skip is an int, so a value outside 0 to 255 matches no pixel and the whole picture is
      // copied.
      if (c != skip) setPixel(dst, x + sx, y + sy, c);
    }
}

Canvas enlarge(const Canvas& canvas, int scale) {
  Canvas big = makeCanvas(canvas.width * scale, canvas.height * scale, 0);
  // Whole-number division repeats each source pixel: at scale 4, columns 0 to 3 all read source
  // column 0.
  for (int y = 0; y < big.height; ++y)
    for (int x = 0; x < big.width; ++x) setPixel(big, x, y, pixelAt(canvas, x / scale, y / scale));
  return big;
}

Canvas composeSheet(const std::vector<const Canvas*>& pictures, int columns, int gap, uint8_t background) {
  int cellW = 0, cellH = 0;
  for (const Canvas* p : pictures) {
    cellW = std::max(cellW, p->width);
    cellH = std::max(cellH, p->height);
  }
  int count = static_cast<int>(pictures.size());
  // Rounds up so that a part-filled last row still gets space: 111 pictures in 12 columns need
  // (111 + 11) / 12 = 10 rows. columns must be above zero.
  int rows = (count + columns - 1) / columns;
  // With fewer pictures than columns the sheet is only as wide as the pictures need.
  int cols = std::min(columns, count);
  Canvas sheet = makeCanvas(gap + cols * (cellW + gap), gap + rows * (cellH + gap), background);
  for (int i = 0; i < count; ++i)
    blit(sheet, *pictures[i], gap + (i % columns) * (cellW + gap), gap + (i / columns) * (cellH + gap));
  return sheet;
}

void writeTis(const std::string& path, const Canvas& canvas) {
  if (canvas.width < 1 || canvas.height < 1 || canvas.width > 65536 || canvas.height > 65536)
    fail("picture has no size a TIS header can hold", path);
  std::vector<uint8_t> bytes;
  // The header stores size minus one, low byte first, which lets 65536 fit into 16 bits. A width
  // of 640 is stored as 639, bytes 7F 02 in hex.
  uint16_t w = static_cast<uint16_t>(canvas.width - 1), h = static_cast<uint16_t>(canvas.height - 1);
  bytes = {static_cast<uint8_t>(w & 0xFF), static_cast<uint8_t>(w >> 8), static_cast<uint8_t>(h & 0xFF),
           static_cast<uint8_t>(h >> 8)};
  bytes.insert(bytes.end(), canvas.pixels.begin(), canvas.pixels.end());
  // Two zero bytes follow the pixels, so the file is width * height + 6 bytes long.
  bytes.push_back(0);
  bytes.push_back(0);
  writeBytes(path, bytes);
}

void writePof(const std::string& path, const Canvas& canvas) {
  if (canvas.width > 255) fail("POF rows hold at most 255 pixels", path);
  std::vector<uint8_t> bytes;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      uint8_t c = pixelAt(canvas, x, y);
      // Each row ends in 13, 10, so a pixel of 13 would look like the start of a row end. Icons
      // pass through makePofSafe first; other pictures must avoid these colours themselves.
      if (c == 13 || c == 26 || (x == 0 && c == 10))
        fail("colour " + std::to_string(c) + " cannot be a POF pixel here", path);
      bytes.push_back(c);
    }
    // A 15 x 15 icon thus takes 17 bytes a row and 255 in all.
    bytes.push_back(13);
    bytes.push_back(10);
  }
  writeBytes(path, bytes);
}

namespace {

// 6-bit intensities to 8 bits, with the top bits repeated so that 63 is full white.
uint8_t eightBits(int sixBits) { return static_cast<uint8_t>(sixBits << 2 | sixBits >> 4); }

void writeRgbPng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) fail("cannot create", path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // With no error handlers given, libpng reports a failure by jumping back to this setjmp, which
  // then returns non-zero and leads into the clean-up. png and info are set before it and not
  // changed until the end, so they still hold their values after the jump.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    fail("cannot write", path);
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows lie back to back at three bytes a pixel, without padding.
  for (int y = 0; y < height; ++y) png_write_row(png, rgb.data() + static_cast<size_t>(y) * width * 3);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fclose(file) != 0) fail("cannot write", path);
}

}  // namespace

void writePng(const std::string& path, const Canvas& canvas) {
  std::vector<uint8_t> rgb(static_cast<size_t>(canvas.width) * canvas.height * 3);
  for (size_t i = 0; i < canvas.pixels.size(); ++i) {
    PaletteColour c = paletteColour(canvas.pixels[i]);
    rgb[i * 3 + 0] = eightBits(c.red);
    rgb[i * 3 + 1] = eightBits(c.green);
    rgb[i * 3 + 2] = eightBits(c.blue);
  }
  writeRgbPng(path, canvas.width, canvas.height, rgb);
}

void writeHalfSizePng(const std::string& path, const Canvas& canvas) {
  // With an odd width or height the last column or row is left out.
  int width = canvas.width / 2, height = canvas.height / 2;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int r = 0, g = 0, b = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          PaletteColour c = paletteColour(pixelAt(canvas, 2 * x + dx, 2 * y + dy));
          // The averaging is done on the RGB values, since the mean of two palette indexes may be
          // an unrelated colour.
          r += eightBits(c.red);
          g += eightBits(c.green);
          b += eightBits(c.blue);
        }
      uint8_t* out = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      // Adding 2 rounds to the nearest value: two white and two black pixels sum to 510 and give
      // 128. Four white ones give 1022 / 4 = 255, which still fits a byte.
      out[0] = static_cast<uint8_t>((r + 2) / 4);
      out[1] = static_cast<uint8_t>((g + 2) / 4);
      out[2] = static_cast<uint8_t>((b + 2) / 4);
    }
  writeRgbPng(path, width, height, rgb);
}
