// graphics_test.cpp -- the graphics mode's driver check, drawing primitives, image blocks and text.
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"
#include "platform_fixture.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

// Every pixel of the given colour in a window around the origin.
Pixels pixelsOf(uint8_t colour, int w = 40, int h = 40) {
  // The window starts at (0, 0) and ends at w - 1 and h - 1, so with the defaults a stray pixel at
  // column or row 40 goes unseen. The tests that rely on it keep their shapes well inside.
  Pixels found;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (getPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) == colour) found.insert({x, y});
  return found;
}

// Builds the expected set with both corners included. It needs x1 <= x2 and y1 <= y2, or the set
// comes out empty. box(2, 2, 8, 6, false) gives the rim of a 7 by 5 field, 35 - 15 = 20 pixels.
Pixels box(int x1, int y1, int x2, int y2, bool filled) {
  Pixels p;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (filled || x == x1 || x == x2 || y == y1 || y == y2) p.insert({x, y});
  return p;
}

// Makes an image block by hand, so that putImage is tested without relying on saveImage. block(2,
// 2, 10) is 1, 0, 1, 0, then 10, 11, 12, 13 row by row, then 0, 0. Pixel values wrap at 256.
std::vector<uint8_t> block(int w, int h, uint8_t first) {
  // The header holds width and height less one, low byte first: a width of 640 is stored as 639,
  // the bytes 127 and 2.
  std::vector<uint8_t> b = {static_cast<uint8_t>((w - 1) & 255), static_cast<uint8_t>((w - 1) >> 8),
                            static_cast<uint8_t>((h - 1) & 255), static_cast<uint8_t>((h - 1) >> 8)};
  for (int i = 0; i < w * h; ++i) b.push_back(static_cast<uint8_t>(first + i));
  // Two spare bytes close the block, which makes its length w * h + 6, the same figure imageSize
  // gives for a size that fits.
  b.push_back(0);
  b.push_back(0);
  return b;
}

using GraphicsTest = PlatformTest;

TEST_F(GraphicsTest, OpeningChecksDriverModeFileAndDisplay) {
  // Each failing case differs from the first in one condition only, so a wrong result points to
  // the check that let it through.
  struct Case {
    const char* what;
    const char* driverFile;  // nullptr: none
    int mode;
    bool display;
    bool opens;
  } cases[] = {
      {"all in order", DriverFileText, 2, true, true},
      {"no driver file", nullptr, 2, true, false},
      {"foreign driver file", "SOME OTHER DRIVER\r\n", 2, true, false},
      {"signature cut short", "TARVOSK-VGAVESA 640x480", 2, true, false},
      {"another mode", DriverFileText, 1, true, false},
      {"no display", DriverFileText, 2, false, false},
  };
  for (const Case& c : cases) {
    // The file of the previous case has to go first, because a case without a driver file writes
    // nothing over it.
    std::filesystem::remove(dir->path / "GRAPH" / "VGAVESA.DRV");
    if (c.driverFile) dir->write("GRAPH/VGAVESA.DRV", c.driverFile);
    start({}, 560000, c.display);
    // Starts as a failure, so a run that stops before the assignment does not count as opened.
    int result = -1;
    run([&] { result = openGraphics(installDriver("VGAVESA"), c.mode, "GRAPH"); });
    EXPECT_EQ(result == 0, c.opens) << c.what;
    // The return value and the harness's own view must agree: a refused opening may not leave
    // graphics mode on.
    EXPECT_EQ(harnessGraphicsOpen(), c.opens) << c.what;
  }
  run([] { EXPECT_NE(openGraphics(installDriver("VGAVESA") + 7, 2, "GRAPH"), 0); });
}

TEST_F(GraphicsTest, LinesRectanglesAndBarsCoverTheirPixels) {
  struct Case {
    const char* what;
    void (*draw)();
    Pixels colour9;  // pixels in the drawing colour 9
    Pixels colour4;  // pixels in the fill colour 4
  } cases[] = {
      {"horizontal line, both ends", [] { drawLine(5, 3, 2, 3); }, box(2, 3, 5, 3, true), {}},
      {"vertical line upwards", [] { drawLine(1, 6, 1, 2); }, box(1, 2, 1, 6, true), {}},
      {"diagonal", [] { drawLine(3, 3, 0, 0); }, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, {}},
      {"single point", [] { drawLine(7, 7, 7, 7); }, {{7, 7}}, {}},
      {"rectangle outline, corners inclusive", [] { drawRectangle(8, 6, 2, 2); }, box(2, 2, 8, 6, false), {}},
      {"bar without outline", [] { drawBar(2, 2, 5, 4); }, {}, box(2, 2, 5, 4, true)},
      {"3-D bar outlined in the drawing colour", [] { drawBar3d(2, 2, 6, 5); }, box(2, 2, 6, 5, false),
       box(3, 3, 5, 4, true)},
  };
  for (const Case& c : cases) {
    // The sets are compared exactly, so pixels left by the previous case would fail this one; each
    // shape gets its own start.
    start({});
    run([&] {
      // Outline and fill get different colours so that they can be told apart. For the 3-D bar
      // from (2, 2) to (6, 5) the rim must be 9 and the 3 by 2 pixels inside must be 4.
      setColour(9);
      setFill(4);
      c.draw();
      EXPECT_EQ(pixelsOf(9), c.colour9) << c.what;
      EXPECT_EQ(pixelsOf(4), c.colour4) << c.what;
    });
  }
}

TEST_F(GraphicsTest, SteepAndShallowLinesAreOnePixelPerStep) {
  for (auto [x2, y2] : {std::pair{9, 4}, std::pair{3, 11}, std::pair{-8, 5}}) {
    start({});
    run([&, x2 = x2, y2 = y2] {  // clang before 16 cannot capture structured bindings
      setColour(9);
      drawLine(10, 10, static_cast<int16_t>(10 + x2), static_cast<int16_t>(10 + y2));
      Pixels p = pixelsOf(9);
      // A line advances one pixel at a time along its longer axis, so it has that many steps plus
      // the starting pixel. The offset (3, 11) gives 11 steps and 12 pixels; a gap or a doubled
      // corner changes the count.
      int steps = std::max(std::abs(x2), std::abs(y2));
      EXPECT_EQ(static_cast<int>(p.size()), steps + 1) << x2 << "," << y2;
      EXPECT_TRUE(p.count({10, 10}) && p.count({10 + x2, 10 + y2})) << x2 << "," << y2;
      for (auto [x, y] : p) {  // no pixel strays more than half a pixel off the ideal line
        // The cross product over the longer offset is the distance from the ideal line, measured
        // along the shorter axis. For the offset (9, 4), pixel (12, 11) gives |2 * 4 - 1 * 9| / 9
        // = 1/9 and passes; (12, 12) gives 10/9 and fails.
        double cross = std::abs(static_cast<double>((x - 10) * y2 - (y - 10) * x2)) / steps;
        EXPECT_LE(cross, 0.5) << x << "," << y;
      }
    });
  }
}

TEST_F(GraphicsTest, PixelsOutsideTheScreenAreIgnoredAndReadAsZero) {
  run([] {
    // Each point lies one step beyond one of the four edges, with the other coordinate valid. A
    // missing check could land in a neighbouring row instead.
    for (auto [x, y] : {std::pair{-1, 0}, std::pair{640, 0}, std::pair{0, 480}, std::pair{0, -1}}) {
      putPixel(static_cast<int16_t>(x), static_cast<int16_t>(y), 7);
      EXPECT_EQ(getPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)), 0);
    }
    putPixel(639, 479, 7);
    EXPECT_EQ(getPixel(639, 479), 7);
    // A palette write touches no pixel but alters the picture, so the version has to change as
    // well. The test asks only for a different number, not for a larger one.
    uint32_t before = screenVersion();
    writeDacRegister(3, 1, 2, 3);
    EXPECT_NE(screenVersion(), before);
    EXPECT_EQ(dacRegisters()[3].blue, 3);
  });
}

TEST_F(GraphicsTest, ImageSizeCountsHeaderPixelsAndSpareBytes) {
  struct Case {
    int16_t x1, y1, x2, y2;
    uint32_t size;
  } cases[] = {
      {0, 0, 9, 9, 106},   {5, 5, 5, 5, 7}, {0, 0, 2, 21842, 65535},  // the largest block
      {0, 0, 1, 32764, 0},                                            // one byte above it
      {0, 0, 639, 479, 0}, {9, 0, 0, 9, 0},                           // inverted
  };
  // The size is width * height + 6, or 0 when there is no valid block. Columns 0 to 2 and rows 0
  // to 21842 give 3 * 21843 + 6 = 65535; columns 0 to 1 and rows 0 to 32764 give 2 * 32765 + 6 =
  // 65536, which is refused.
  for (const Case& c : cases) EXPECT_EQ(imageSize(c.x1, c.y1, c.x2, c.y2), c.size) << c.x2 << "," << c.y2;
}

TEST_F(GraphicsTest, SavedImagesHaveTheirHeaderAndZeroOffTheScreen) {
  run([] {
    putPixel(638, 0, 5);
    putPixel(639, 0, 6);
    // saveImage is given no length, so the buffer must have the full imageSize. Here that is 4 * 2
    // + 6 = 14 bytes, though two of the four columns lie beyond the right edge.
    std::vector<uint8_t> b(imageSize(638, 0, 641, 1));
    saveImage(638, 0, 641, 1, b.data());
    std::vector<uint8_t> expected = {3, 0, 1, 0, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(b, expected);
  });
}

TEST_F(GraphicsTest, PutImageKeepsItsEdgeRules) {
  // The edges are not treated alike: an image reaching past the right edge is dropped whole, while
  // one crossing the left, top or bottom edge is clipped. With a short block, drawing stops where
  // the data ends; 6 pixels of a 4 by 4 image fill row 0 and two columns of row 1.
  struct Case {
    const char* what;
    int16_t x, y;
    std::vector<uint8_t> image;
    uint32_t blockSize;  // 0: the whole block
    Pixels drawn;        // pixels that changed from the background 200
  } cases[] = {
      {"plain", 1, 1, block(2, 2, 10), 0, box(1, 1, 2, 2, true)},
      {"640 wide at x 1 draws nothing", 1, 0, block(640, 1, 10), 0, {}},
      {"right edge exactly at 639", 636, 0, block(4, 1, 10), 0, box(636, 0, 639, 0, true)},
      {"rows below 479 cut", 0, 478, block(1, 3, 10), 0, box(0, 478, 0, 479, true)},
      {"left of 0 and above 0 not drawn", -1, -1, block(3, 3, 10), 0, box(0, 0, 1, 1, true)},
      {"header larger than the block", 0, 0, block(4, 4, 10), 4 + 6, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}}},
      {"block shorter than its header", 0, 0, block(4, 4, 10), 3, {}},
      {"cut at the left and short", -2, 0, block(4, 2, 10), 4 + 5, {{0, 0}, {1, 0}}},
  };
  for (const Case& c : cases) {
    start({});
    run([&] {
      // 200 marks untouched pixels. The blocks that are expected to draw hold values from 10 to
      // 25, so none of their pixels can be mistaken for the background.
      setFill(200);
      drawBar(0, 0, 639, 479);
      putImage(c.x, c.y, c.image.data(), c.blockSize ? c.blockSize : static_cast<uint32_t>(c.image.size()));
      // The whole screen is searched, not just the area around the image, because a row that wraps
      // at an edge would show up far from it.
      Pixels changed;
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x)
          if (getPixel(static_cast<int16_t>(x), static_cast<int16_t>(y)) != 200) changed.insert({x, y});
      EXPECT_EQ(changed, c.drawn) << c.what;
    });
  }
  run([] {  // the pixels land in row order
    std::vector<uint8_t> b = block(2, 2, 10);
    putImage(100, 100, b.data(), static_cast<uint32_t>(b.size()));
    EXPECT_EQ(getPixel(101, 100), 11);
    EXPECT_EQ(getPixel(100, 101), 12);
    // Cut at the left edge, a row keeps the pixels of its own columns.
    std::vector<uint8_t> c = block(3, 1, 10);
    // With x at -1 the value 10 falls off the screen, 11 belongs in column 0 and 12 in column 1.
    // Clipping that shifted the row would put 10 in column 0.
    putImage(-1, 200, c.data(), static_cast<uint32_t>(c.size()));
    EXPECT_EQ(getPixel(0, 200), 11);
    EXPECT_EQ(getPixel(1, 200), 12);
  });
}

TEST_F(GraphicsTest, TextSetsOnlyGlyphPixelsAndAdvances) {
  run([] {
    setFill(3);
    // A painted background shows whether text leaves the unset glyph bits alone; on a blank
    // screen, clearing them to 0 would go unnoticed.
    drawBar(0, 0, 639, 479);
    setColour(9);
    moveTo(630, 20);
    // Each character advances 8 pixels even where it is cut off: 630 + 2 * 8 = 646, so the text
    // position may lie beyond the screen.
    outText(std::string("A") + char(219));  // the full block runs off the right edge
    EXPECT_EQ(textX(), 646);
    EXPECT_EQ(textY(), 20);
    // A glyph is eight bytes, one for each row from the top, with the highest bit as the leftmost
    // pixel.
    const uint8_t* glyph = fontGlyph('A');
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        EXPECT_EQ(getPixel(static_cast<int16_t>(630 + b), static_cast<int16_t>(20 + r)),
                  (glyph[r] & (0x80 >> b)) ? 9 : 3)
            << r << "," << b;
  });
}

}  // namespace
