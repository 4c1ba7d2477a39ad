// graphics.cpp -- the framebuffer, the colour registers and the drawing operations.
#include "platform/video/graphics.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/backend.h"
#include "platform/core/dos.h"
#include "platform/core/graphics.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostopen.h"
#include "platform/files/dos.h"
#include "platform/files/hostfailure.h"
#include "platform/video/font8x8.h"

namespace {

// Holds the screen in memory: drawing calls write palette indexes into one shared state, and a
// backend later reads the pixels, the colour registers and a version number from it. Each write to
// the pixels also widens a dirty box in its band of rows, which takeDrawnAreas hands out and
// empties. Drawing does not check that graphics mode is open; openGraphics checks the driver file,
// opens the display and starts from a cleared picture. Shapes are cut to the screen before or
// while they are written, so coordinates may lie outside it.
constexpr int VgaVesaDriver = 1;
constexpr int VgaVesaMode = 2;
constexpr const char* DriverSignature = "TARVOSK-VGAVESA 640x480x256";

struct GraphicsState {
  uint8_t pixels[ScreenWidth * ScreenHeight];  // palette index per pixel, row by row
  DacColour dac[256];                          // 6-bit colour registers
  bool open;                                   // the graphics mode is on
  uint8_t colour;                              // lines, outlines and text
  uint8_t fill;                                // bars
  int16_t textX, textY;                        // text position
  uint8_t textSize;                            // as set; every size draws 8x8 cells
  uint32_t version;                            // bumped at every change of pixels or DAC
};

GraphicsState g = {{}, {}, false, 15, 15, 0, 0, 2, 1};

// The box drawn into within one band of rows since the backend last took it; empty while
// right < left.
struct DrawnBand {
  // The box starts inside out so that the first write replaces all four sides through min and max,
  // with no separate flag for an empty band.
  int left = ScreenWidth, right = -1, top = ScreenHeight, bottom = -1;
};
DrawnBand drawn[ChangeBands];

// Orders the corners of an inclusive rectangle and cuts it to the screen; false when nothing is left.
bool clipToScreen(int& x1, int& y1, int& x2, int& y2) {
  // The swap must precede the cut. Corners 700 and -5 become -5..700, then 0..639; a box wholly to
  // the right, 700..710, becomes 700..639 and is reported as empty.
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, ScreenWidth - 1);
  y2 = std::min(y2, ScreenHeight - 1);
  return x1 <= x2 && y1 <= y2;
}

// Records a write to the pixels x1..x2, y1..y2 (inclusive, in any order, cut to the screen).
void markDrawn(int x1, int y1, int x2, int y2) {
  if (!clipToScreen(x1, y1, x2, y2)) return;
  // A write across several bands is split among them. Rows 10..40 give rows 10..15 to band 0,
  // 16..31 to band 1 and 32..40 to band 2. The cut above keeps the band index within the array.
  for (int band = y1 / ChangeBand; band <= y2 / ChangeBand; ++band) {
    DrawnBand& b = drawn[band];
    b.left = std::min(b.left, x1);
    b.right = std::max(b.right, x2);
    b.top = std::min(b.top, std::max(y1, band * ChangeBand));
    b.bottom = std::max(b.bottom, std::min(y2, band * ChangeBand + ChangeBand - 1));
  }
}

void markAllDrawn() { markDrawn(0, 0, ScreenWidth - 1, ScreenHeight - 1); }

bool onScreen(int x, int y) { return x >= 0 && x < ScreenWidth && y >= 0 && y < ScreenHeight; }

// Neither marks the area nor bumps the version: the callers do both once for the whole shape, not
// per pixel.
void plot(int x, int y, uint8_t index) {
  if (onScreen(x, y)) g.pixels[y * ScreenWidth + x] = index;
}

void fillRect(int x1, int y1, int x2, int y2, uint8_t index) {
  // After this cut the columns and rows lie within the buffer, which the unchecked memset below
  // relies on.
  if (!clipToScreen(x1, y1, x2, y2)) return;
  for (int y = y1; y <= y2; ++y)
    std::memset(&g.pixels[y * ScreenWidth + x1], index, static_cast<std::size_t>(x2 - x1 + 1));
  markDrawn(x1, y1, x2, y2);
  ++g.version;
}

void line(int x1, int y1, int x2, int y2, uint8_t index) {
  // Must come before the loop, which uses x1 and y1 as its moving pen and would leave only the end
  // point to mark.
  markDrawn(x1, y1, x2, y2);
  int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
  int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
  // Integer error stepping, with dy kept negative. From (0,0) to (3,1) err starts at 3 - 1 = 2,
  // and the pixels are (0,0), (1,0), (2,1), (3,1).
  int err = dx + dy;
  for (;;) {
    plot(x1, y1, index);
    if (x1 == x2 && y1 == y2) break;
    // Taken once before either step, so both tests judge the same error and a diagonal move can
    // happen in one round.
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
  ++g.version;
}

void outline(int x1, int y1, int x2, int y2, uint8_t index) {
  line(x1, y1, x2, y1, index);
  line(x2, y1, x2, y2, index);
  line(x2, y2, x1, y2, index);
  line(x1, y2, x1, y1, index);
}

// The driver directory is taken relative to the current directory: a game started from
// anywhere else finds no driver, which is worth saying in plain words.
bool driverFileValid(const std::string& directory) {
  const std::string dosPath = directory + "\\VGAVESA.DRV";
  const std::string hint = " -- start the game from its game directory or through the installed tarvosk launcher";
  const std::string longHint = " -- move the game to a shorter path or start it through the installed tarvosk launcher";
  std::string host = hostPathOf(dosPath);
  if (host.empty()) {
    // A path longer than the host takes is no wrong directory: moving it is what helps.
    if (lastUnresolvedError() == ENAMETOOLONG) {
      noteUnresolved("the game directory's path is too long for this system: cannot open", dosPath);
      noteHostFailure(lastHostFailure() + longHint);
      return false;
    }
    noteUnresolved("the graphics driver is not in the current directory: cannot open", dosPath);
    noteHostFailure(lastHostFailure() + hint);
    return false;
  }
  int fd = openHostFile(host, O_RDONLY);
  if (fd < 0) {
    // errno is read straight after the failed open, before another call can change it.
    if (errno == ENAMETOOLONG)
      noteHostFailure("the game directory's path is too long for this system: " + lastHostFailure() + longHint);
    else
      noteHostFailure("the graphics driver is not in the current directory: " + lastHostFailure() + hint);
    return false;
  }
  // Sized without a terminator: only the file's first bytes are compared, and whatever follows
  // them is ignored. A shorter file fails on the count n.
  std::string head(std::strlen(DriverSignature), '\0');
  ssize_t n = hostRead(fd, head.data(), head.size());
  ::close(fd);
  if (n != static_cast<ssize_t>(head.size()) || head != DriverSignature) {
    noteHostFailure(host + " is not the game's graphics driver (its first bytes are not \"" +
                    std::string(DriverSignature) + "\")");
    noteFailureKind(FailureKind::BadContents);
    return false;
  }
  return true;
}

}  // namespace

void graphicsReset() {
  // Unlike openGraphics, this also blackens the colour registers and sets the text size back;
  // opening leaves both as they were.
  std::memset(g.pixels, 0, sizeof g.pixels);
  std::memset(g.dac, 0, sizeof g.dac);
  markAllDrawn();
  g.open = false;
  g.colour = 15;
  g.fill = 15;
  g.textX = g.textY = 0;
  g.textSize = 2;
  ++g.version;
}

// The name must match exactly, case included. A caller passing the -1 on to openGraphics gets -2
// there.
int installDriver(const std::string& name) { return name == "VGAVESA" ? VgaVesaDriver : -1; }

int openGraphics(int driver, int mode, const std::string& driverDirectory) {
  if (driver != VgaVesaDriver) return -2;
  if (mode != VgaVesaMode) return -10;
  if (!driverFileValid(driverDirectory)) return -3;
  // The display is opened last, so a wrong driver, mode or file returns before the backend is
  // asked, and g stays untouched on every error.
  if (!backendOpenDisplay()) return -4;
  g.open = true;
  std::memset(g.pixels, 0, sizeof g.pixels);
  markAllDrawn();
  g.colour = 15;
  g.fill = 15;
  g.textX = g.textY = 0;
  ++g.version;
  return 0;
}

void closeGraphics() {
  // A second close, or one without an open, does not reach the backend.
  if (!g.open) return;
  g.open = false;
  backendCloseDisplay();
}

bool graphicsOpen() { return g.open; }

void writeDacRegister(uint8_t index, uint8_t red, uint8_t green, uint8_t blue) {
  // Only the low six bits count: 63 stays 63, 64 becomes 0. No drawn area is marked, though pixels
  // of this index now look different, so a reader must watch the version as well.
  g.dac[index] = {static_cast<uint8_t>(red & 63), static_cast<uint8_t>(green & 63), static_cast<uint8_t>(blue & 63)};
  ++g.version;
}

const DacColour* dacRegisters() { return g.dac; }

void setColour(uint8_t index) { g.colour = index; }
uint8_t currentColour() { return g.colour; }
void setFill(uint8_t index) { g.fill = index; }
uint8_t currentFill() { return g.fill; }

void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { line(x1, y1, x2, y2, g.colour); }
void drawRectangle(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { outline(x1, y1, x2, y2, g.colour); }
void drawBar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) { fillRect(x1, y1, x2, y2, g.fill); }

void drawBar3d(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  fillRect(x1, y1, x2, y2, g.fill);
  outline(x1, y1, x2, y2, g.colour);
}

void putPixel(int16_t x, int16_t y, uint8_t index) {
  if (!onScreen(x, y)) return;
  g.pixels[y * ScreenWidth + x] = index;
  markDrawn(x, y, x, y);
  ++g.version;
}

void putPixelRow(int x, int y, const uint8_t* pixels, int count, uint8_t keep) {
  if (y < 0 || y >= ScreenHeight) return;
  // Clipping moves only the range of columns; pixels[0] still belongs to column x. With x = -3,
  // column 0 takes pixels[3].
  int from = std::max(x, 0), to = std::min(x + count, ScreenWidth);
  uint8_t* row = &g.pixels[y * ScreenWidth];
  int left = ScreenWidth, right = -1;
  for (int px = from; px < to; ++px) {
    uint8_t c = pixels[px - x];
    if (c == keep) continue;
    row[px] = c;
    left = std::min(left, px);
    right = px;
  }
  // A row that was wholly kept or off screen changes nothing, so the version stays as it is.
  if (right < 0) return;
  markDrawn(left, y, right, y);
  ++g.version;
}

uint8_t getPixel(int16_t x, int16_t y) { return onScreen(x, y) ? g.pixels[y * ScreenWidth + x] : 0; }

uint32_t imageSize(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  if (x2 < x1 || y2 < y1) return 0;
  // Header, pixels and spare bytes: 100 by 50 pixels need 4 + 5000 + 2 = 5006. The whole screen is
  // over the limit and gives 0.
  uint32_t size = 4 + static_cast<uint32_t>(x2 - x1 + 1) * static_cast<uint32_t>(y2 - y1 + 1) + 2;
  return size > 65535 ? 0 : size;
}

// The block must have room for width times height plus 6 bytes. Parts outside the screen are
// stored as 0, so the size does not depend on the position.
void saveImage(int16_t x1, int16_t y1, int16_t x2, int16_t y2, uint8_t* block) {
  if (x2 < x1 || y2 < y1) return;
  int w = x2 - x1 + 1, h = y2 - y1 + 1;
  block[0] = static_cast<uint8_t>((w - 1) & 0xFF);
  block[1] = static_cast<uint8_t>((w - 1) >> 8);
  block[2] = static_cast<uint8_t>((h - 1) & 0xFF);
  block[3] = static_cast<uint8_t>((h - 1) >> 8);
  uint8_t* out = block + 4;
  // Rows wholly on the screen are copied in one go; others go through getPixel, which supplies the
  // zeros.
  const bool across = x1 >= 0 && x2 < ScreenWidth;
  for (int y = y1; y <= y2; ++y) {
    if (across && y >= 0 && y < ScreenHeight) {
      std::memcpy(out, &g.pixels[y * ScreenWidth + x1], static_cast<std::size_t>(w));
      out += w;
      continue;
    }
    for (int x = x1; x <= x2; ++x) *out++ = getPixel(static_cast<int16_t>(x), static_cast<int16_t>(y));
  }
  out[0] = out[1] = 0;
}

void putImage(int16_t x, int16_t y, const uint8_t* block, uint32_t blockSize) {
  if (blockSize < 4) return;
  // The header stores each size less one, low byte first: bytes 9 and 0 mean a width of 10.
  int w = (block[0] | block[1] << 8) + 1;
  int h = (block[2] | block[3] << 8) + 1;
  if (x + w - 1 > ScreenWidth - 1) return;
  uint32_t available = blockSize - 4;
  const uint8_t* in = block + 4;
  markDrawn(x, y, x + w - 1, y + h - 1);
  for (int row = 0; row < h; ++row) {
    int sy = y + row;
    if (sy > ScreenHeight - 1) break;
    uint32_t rowStart = static_cast<uint32_t>(row) * static_cast<uint32_t>(w);
    // For a width of 10 and 25 bytes after the header, rows 0 and 1 are drawn whole, row 2 gets
    // five pixels and row 3 ends the loop.
    if (rowStart >= available) break;
    // Rows above the screen are skipped rather than ending the loop, as later ones may still reach
    // it.
    if (sy < 0) continue;
    // A row at a time, cut at the left edge (the right one was tested above) and at the end of
    // the block: pictures are drawn by the hundred thousand pixels.
    int count = static_cast<int>(std::min<uint32_t>(static_cast<uint32_t>(w), available - rowStart));
    // With x = -3 the first three pixels of the row are passed over and the fourth lands in column
    // 0.
    int first = x < 0 ? -x : 0;
    if (first < count)
      std::memcpy(&g.pixels[sy * ScreenWidth + x + first], in + rowStart + first,
                  static_cast<std::size_t>(count - first));
  }
  ++g.version;
}

void moveTo(int16_t x, int16_t y) {
  g.textX = x;
  g.textY = y;
}
int16_t textX() { return g.textX; }
int16_t textY() { return g.textY; }
void setTextSize(uint8_t size) { g.textSize = size; }
uint8_t textSize() { return g.textSize; }

void outText(const std::string& text) {
  // Marked before the loop moves textX. Two characters at x 100 cover columns 100..115.
  if (!text.empty()) markDrawn(g.textX, g.textY, g.textX + 8 * static_cast<int>(text.size()) - 1, g.textY + 7);
  for (char c : text) {
    const uint8_t* glyph = fontGlyph(static_cast<uint8_t>(c));
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        if (glyph[r] & (0x80 >> b)) plot(g.textX + b, g.textY + r, g.colour);
    g.textX = static_cast<int16_t>(g.textX + 8);
  }
  ++g.version;
}

// For areas whose look changes without a write to the pixels here; it does not bump the version.
void markDisplayArea(int x1, int y1, int x2, int y2) { markDrawn(x1, y1, x2, y2); }

const uint8_t* screenPixels() { return g.pixels; }
uint32_t screenVersion() { return g.version; }

// The caller's array needs room for ChangeBands entries. Taking empties the bands, so a second
// reader would miss what the first one took.
int takeDrawnAreas(DrawnArea* areas) {
  int count = 0;
  for (DrawnBand& b : drawn) {
    if (b.right < b.left) continue;
    // Inclusive edges become sizes: columns 10..19 give x 10 and width 10.
    areas[count++] = {b.left, b.top, b.right - b.left + 1, b.bottom - b.top + 1};
    b = DrawnBand{};
  }
  return count;
}
