// drawnareas_test.cpp -- the areas the drawing calls report to the window: every changed pixel lies
// in one, and a small drawing reports a small area.
#include <cstring>
#include <functional>
#include <vector>

#include "platform/video/graphics.h"
#include "platform_fixture.h"

namespace {

using DrawnAreasTest = PlatformTest;

// Returns a copy, one byte per pixel and row after row, so a frame taken before a drawing stays
// unchanged by it.
std::vector<uint8_t> frameNow() { return {screenPixels(), screenPixels() + ScreenWidth * ScreenHeight}; }

// Taking the areas also clears them, so a second call without drawing in between returns an empty
// list. Only the first count entries of the array are filled.
std::vector<DrawnArea> takeAll() {
  DrawnArea areas[ChangeBands];
  int count = takeDrawnAreas(areas);
  return {areas, areas + count};
}

// The right and bottom edges are exclusive: an area at x 10 with width 5 covers columns 10 to 14.
bool covered(const std::vector<DrawnArea>& areas, int x, int y) {
  for (const DrawnArea& a : areas)
    if (x >= a.x && x < a.x + a.width && y >= a.y && y < a.y + a.height) return true;
  return false;
}

// Overlapping areas are counted twice, so the sum is never below the number of pixels really
// covered.
long coveredPixels(const std::vector<DrawnArea>& areas) {
  long sum = 0;
  for (const DrawnArea& a : areas) sum += static_cast<long>(a.width) * a.height;
  return sum;
}

// Builds an image as putImage takes it: width less one and height less one, each as two bytes with
// the low one first, then one colour byte per pixel. A 15 by 15 block starts 14, 0, 14, 0 and is
// 229 bytes long.
std::vector<uint8_t> block(int w, int h, uint8_t colour) {
  std::vector<uint8_t> b = {static_cast<uint8_t>((w - 1) & 255), static_cast<uint8_t>((w - 1) >> 8),
                            static_cast<uint8_t>((h - 1) & 255), static_cast<uint8_t>((h - 1) >> 8)};
  b.insert(b.end(), static_cast<size_t>(w * h), colour);
  return b;
}

TEST_F(DrawnAreasTest, EveryChangedPixelIsReportedAndLittleElse) {
  struct Case {
    const char* what;
    std::function<void()> draw;
    // The limit is mostly the bounding box with both ends included: the line from 10,5 to 14,90
    // spans 5 columns and 86 rows. For clipped shapes only the visible part counts, so the bar
    // from -20 to 5 leaves 6 by 6, or 36.
    long atMost;  // pixels the areas may cover
  } cases[] = {
      {"one pixel", [] { putPixel(300, 200, 9); }, 1},
      {"pixel off the screen", [] { putPixel(-1, 500, 9); }, 0},
      {"steep line across bands",
       [] {
         setColour(4);
         drawLine(10, 5, 14, 90);
       },
       5 * 86},
      {"line drawn right to left, bottom to top",
       [] {
         setColour(4);
         drawLine(600, 470, 590, 400);
       },
       11 * 71},
      {"line partly off the screen",
       [] {
         setColour(4);
         drawLine(630, 470, 700, 520);
       },
       10 * 10},
      {"rectangle outline",
       [] {
         setColour(5);
         drawRectangle(100, 100, 140, 130);
       },
       41 * 31},
      {"bar with corners swapped",
       [] {
         setFill(6);
         drawBar(140, 130, 100, 100);
       },
       41 * 31},
      {"bar in 3d",
       [] {
         setColour(2);
         setFill(7);
         drawBar3d(20, 300, 60, 340);
       },
       41 * 41},
      {"bar partly off the screen",
       [] {
         setFill(6);
         drawBar(-20, -20, 5, 5);
       },
       36},
      {"image near the bottom edge",
       [] {
         auto b = block(15, 15, 11);
         putImage(400, 470, b.data(), static_cast<uint32_t>(b.size()));
       },
       15 * 15},
      {"text",
       [] {
         setColour(14);
         moveTo(50, 60);
         outText("Bewegt.");
       },
       7 * 8 * 8},
      {"text over a band's edge",
       [] {
         setColour(14);
         moveTo(8, 28);
         outText("ab");
       },
       16 * 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    run([&] {
      ASSERT_EQ(openGraphics(installDriver("VGAVESA"), 2, "GRAPH"), 0);
      setFill(1);
      // Fills the screen with a colour no case draws in, so every drawn pixel shows up as a
      // difference.
      drawBar(0, 0, ScreenWidth - 1, ScreenHeight - 1);
      // Drops the areas reported by opening and filling; left in, they would cover the whole
      // screen and hide a missing report.
      takeAll();
      std::vector<uint8_t> before = frameNow();
      c.draw();
      std::vector<uint8_t> after = frameNow();
      std::vector<DrawnArea> areas = takeAll();
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
          if (before[y * ScreenWidth + x] != after[y * ScreenWidth + x]) {
            // Checks one direction only: a changed pixel must be covered, while a covered pixel
            // need not have changed. The limit below keeps the areas from growing too large.
            ASSERT_TRUE(covered(areas, x, y)) << x << "," << y;
          }
        }
      EXPECT_LE(coveredPixels(areas), c.atMost);
      EXPECT_TRUE(takeAll().empty()) << "areas are forgotten once taken";
    });
  }
}

TEST_F(DrawnAreasTest, OpeningTheDisplayReportsTheWholeScreen) {
  run([] {
    // Empties whatever was reported earlier, so the areas taken below come from opening the
    // display.
    takeAll();
    ASSERT_EQ(openGraphics(installDriver("VGAVESA"), 2, "GRAPH"), 0);
    std::vector<DrawnArea> areas = takeAll();
    for (int y = 0; y < ScreenHeight; y += 7)
      for (int x = 0; x < ScreenWidth; x += 7) ASSERT_TRUE(covered(areas, x, y)) << x << "," << y;
  });
}

}  // namespace
