// scaling_test.cpp -- window factors, letterboxing, pointer mapping and the scaled picture read back.
#include "platform/sdl/scaling.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/sdl/present.h"

namespace {

// The areas where two frames differ, one per band of ChangeBand rows at most, top to bottom: the
// changes a test hands to scaleArea. Returns how many it wrote.
constexpr int MaxChangedAreas = ChangeBands;
int changedAreas(const uint8_t* shown, const uint8_t* now, GameRect* areas) {
  int count = 0;
  for (int band = 0; band < ScreenHeight; band += ChangeBand) {
    int left = ScreenWidth, right = -1, top = -1, bottom = -1;
    for (int y = band; y < band + ChangeBand; ++y) {
      const uint8_t* a = shown + y * ScreenWidth;
      const uint8_t* b = now + y * ScreenWidth;
      if (std::memcmp(a, b, ScreenWidth) == 0) continue;
      if (top < 0) top = y;
      bottom = y;
      int l = 0;
      while (a[l] == b[l]) ++l;
      int r = ScreenWidth - 1;
      while (a[r] == b[r]) --r;
      left = std::min(left, l);
      right = std::max(right, r);
    }
    if (top >= 0) areas[count++] = {left, top, right - left + 1, bottom - top + 1};
  }
  return count;
}

TEST(WindowScaling, WholeFactorFitsTheUsableArea) {
  struct Case {
    int width, height, factor;
  };
  const Case cases[] = {
      {1280, 1024, 2},  // the test display
      {1920, 1040, 2},  // 1080p less a panel
      {2560, 1400, 2},  // 1440p less a panel: 3x480 = 1440 no longer fits
      {2560, 1440, 3}, {3840, 2160, 4}, {1919, 1439, 2}, {600, 400, 1},  // smaller than the picture: still 1
  };
  for (const Case& c : cases) EXPECT_EQ(wholeFactor(c.width, c.height), c.factor) << c.width << "x" << c.height;
}

TEST(WindowScaling, PictureIsCentredWithLetterbox) {
  PictureRect r = pictureRect(1920, 1080);
  EXPECT_EQ(r.factor, 2);
  EXPECT_EQ(r.x, 320);
  EXPECT_EQ(r.y, 60);
  EXPECT_EQ(r.width, 1280);
  EXPECT_EQ(r.height, 960);
  PictureRect small = pictureRect(500, 300);
  EXPECT_EQ(small.factor, 1);
  EXPECT_EQ(small.x, 0);
  EXPECT_EQ(small.y, 0);
}

TEST(WindowScaling, PointerMapsToTheGamePixelUnderIt) {
  struct Case {
    int wx, wy, ww, wh, dw, dh, gx, gy;
  };
  const Case cases[] = {
      // 2x in a 1920x1080 window: picture from (320,60) to (1599,1019).
      {320, 60, 1920, 1080, 1920, 1080, 0, 0},
      {321, 61, 1920, 1080, 1920, 1080, 0, 0},
      {322, 63, 1920, 1080, 1920, 1080, 1, 1},
      {1599, 1019, 1920, 1080, 1920, 1080, 639, 479},
      // Over the letterbox: clamped to the nearest edge.
      {319, 59, 1920, 1080, 1920, 1080, 0, 0},
      {0, 1079, 1920, 1080, 1920, 1080, 0, 479},
      {1919, 0, 1920, 1080, 1920, 1080, 639, 0},
      // 3x with letterbox on both sides: picture from (40,30).
      {40 + 3 * 100 + 2, 30 + 3 * 50, 2000, 1500, 2000, 1500, 100, 50},
      {40 + 3 * 100 - 1, 30 + 3 * 50 - 1, 2000, 1500, 2000, 1500, 99, 49},
      // HiDPI: window points at half the drawable pixels, 4x picture at (0,0) of 2560x1920.
      {100, 100, 1280, 960, 2560, 1920, 50, 50},
      {639, 479, 1280, 960, 2560, 1920, 319, 239},
      // 1x exactly.
      {639, 479, 640, 480, 640, 480, 639, 479},
  };
  for (const Case& c : cases) {
    GamePoint g = gamePixelAt(c.wx, c.wy, c.ww, c.wh, c.dw, c.dh);
    EXPECT_EQ(g.x, c.gx) << "at " << c.wx << "," << c.wy << " in " << c.dw << "x" << c.dh;
    EXPECT_EQ(g.y, c.gy) << "at " << c.wx << "," << c.wy << " in " << c.dw << "x" << c.dh;
  }
}

TEST(WindowScaling, InsidePictureMarksTheLetterbox) {
  PictureRect r = pictureRect(1920, 1080);
  EXPECT_TRUE(insidePicture(r, {320, 60}));
  EXPECT_TRUE(insidePicture(r, {1599, 1019}));
  EXPECT_FALSE(insidePicture(r, {319, 500}));
  EXPECT_FALSE(insidePicture(r, {1600, 500}));
  EXPECT_FALSE(insidePicture(r, {800, 1020}));
}

TEST(WindowScaling, DacIntensitiesSpanTheFullRange) {
  EXPECT_EQ(expandIntensity(0), 0);
  EXPECT_EQ(expandIntensity(63), 255);
  EXPECT_EQ(expandIntensity(32), 129);
}

struct TestFrame {
  DacColour dac[256];
  std::vector<uint8_t> indexes = std::vector<uint8_t>(ScreenWidth * ScreenHeight);
  uint32_t palette[256];
  TestFrame() {
    for (int i = 0; i < 256; ++i)
      dac[i] = {static_cast<uint8_t>(i % 64), static_cast<uint8_t>((i / 4) % 64), static_cast<uint8_t>(63 - i % 64)};
    for (int y = 0; y < ScreenHeight; ++y)
      for (int x = 0; x < ScreenWidth; ++x) indexes[y * ScreenWidth + x] = static_cast<uint8_t>(x * 7 + y * 13);
    paletteToArgb(dac, palette);
  }
};

// Every game pixel must come out as one solid N x N block in its own colour, the letterbox black.
// The picture's top-left corner is at (ox, oy).
void expectWholeBlocks(const TestFrame& f, const uint32_t* pixels, int pitch, int width, int height, int n, int ox,
                       int oy, const char* path) {
  int wrong = 0;
  for (int y = 0; y < height && wrong < 5; ++y) {
    for (int x = 0; x < width && wrong < 5; ++x) {
      int gx = x - ox, gy = y - oy;
      uint32_t expected = 0xFF000000u;
      if (gx >= 0 && gy >= 0 && gx < ScreenWidth * n && gy < ScreenHeight * n)
        expected = f.palette[f.indexes[(gy / n) * ScreenWidth + gx / n]];
      uint32_t got = pixels[y * pitch + x] | 0xFF000000u;
      if (got != expected) {
        ++wrong;
        ADD_FAILURE() << path << " " << n << "x: pixel " << x << "," << y << " is " << std::hex << got << " not "
                      << expected;
      }
    }
  }
}

TEST(WindowScaling, SoftwareRendererDrawsWholePixelBlocks) {
  TestFrame f;
  for (int n = 1; n <= 3; ++n) {
    // Odd extra room so that the picture sits off the edges on both axes.
    const int width = ScreenWidth * n + 6, height = ScreenHeight * n + 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
    ASSERT_NE(texture, nullptr);
    uploadFrame(texture, f.indexes.data(), f.dac);
    drawPicture(renderer, texture);
    SDL_RenderPresent(renderer);
    expectWholeBlocks(f, static_cast<const uint32_t*>(surface->pixels), surface->pitch / 4, width, height, n, 3, 2,
                      "renderer");
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

// The window surface without a renderer: the same blocks, over a surface that held other pixels.
TEST(WindowScaling, SurfaceFrameDrawsWholePixelBlocks) {
  TestFrame f;
  for (int n = 1; n <= 3; ++n) {
    const int width = ScreenWidth * n + 7, height = ScreenHeight * n + 5, pitch = width + 3;
    std::vector<uint32_t> out(static_cast<size_t>(pitch) * height, 0x12345678u);
    scaleFrame(f.indexes.data(), f.palette, out.data(), pitch, width, height);
    expectWholeBlocks(f, out.data(), pitch, width, height, n, 3, 2, "surface");
    // The pitch's spare pixels are the surface's, not the picture's.
    EXPECT_EQ(out[width], 0x12345678u);
  }
}

// The helper the next test builds its changes with finds each band's changes, and only them.
TEST(WindowScaling, ChangedAreasCoverEveryDifference) {
  struct Change {
    int x, y;
  };
  struct Case {
    const char* what;
    std::vector<Change> changes;
    std::vector<GameRect> areas;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one pixel", {{5, 7}}, {{5, 7, 1, 1}}},
      {"the last pixel", {{639, 479}}, {{639, 479, 1, 1}}},
      {"two in one band", {{600, 17}, {3, 30}}, {{3, 17, 598, 14}}},
      {"one band each", {{10, 15}, {20, 16}, {30, 470}}, {{10, 15, 1, 1}, {20, 16, 1, 1}, {30, 470, 1, 1}}},
  };
  std::vector<uint8_t> shown(ScreenWidth * ScreenHeight, 3);
  for (const Case& c : cases) {
    std::vector<uint8_t> now = shown;
    for (const Change& ch : c.changes) now[ch.y * ScreenWidth + ch.x] = 4;
    GameRect areas[MaxChangedAreas];
    int count = changedAreas(shown.data(), now.data(), areas);
    ASSERT_EQ(count, static_cast<int>(c.areas.size())) << c.what;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(areas[i].x, c.areas[i].x) << c.what;
      EXPECT_EQ(areas[i].y, c.areas[i].y) << c.what;
      EXPECT_EQ(areas[i].width, c.areas[i].width) << c.what;
      EXPECT_EQ(areas[i].height, c.areas[i].height) << c.what;
    }
  }
}

// Sending only the changed areas must leave the surface exactly as a whole redraw would, at every
// factor, with letterbox, and in a window smaller than the picture.
TEST(WindowScaling, ChangedAreasLeaveTheSurfaceAsAWholeRedraw) {
  struct Size {
    int width, height;
  };
  const Size sizes[] = {{640, 480}, {1286, 965}, {1920, 1080}, {2000, 1500}, {600, 400}};
  TestFrame f;
  uint32_t seed = 12345;
  auto next = [&seed](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(n));
  };
  for (const Size& size : sizes) {
    std::vector<uint8_t> frame = f.indexes;
    std::vector<uint32_t> surface(static_cast<size_t>(size.width) * size.height);
    scaleFrame(frame.data(), f.palette, surface.data(), size.width, size.width, size.height);
    const PictureRect picture = pictureRect(size.width, size.height);
    for (int round = 0; round < 20; ++round) {
      std::vector<uint8_t> changed = frame;
      // A few rectangles of new colour, some of them at the edges of the screen.
      for (int k = next(4); k >= 0; --k) {
        int x = next(4) == 0 ? 0 : next(ScreenWidth), y = next(4) == 0 ? ScreenHeight - 1 : next(ScreenHeight);
        int w = 1 + next(60), h = 1 + next(40);
        for (int yy = y; yy < std::min(ScreenHeight, y + h); ++yy)
          for (int xx = x; xx < std::min(ScreenWidth, x + w); ++xx)
            changed[yy * ScreenWidth + xx] = static_cast<uint8_t>(next(256));
      }
      GameRect areas[MaxChangedAreas];
      int count = changedAreas(frame.data(), changed.data(), areas);
      for (int i = 0; i < count; ++i)
        scaleArea(changed.data(), f.palette, areas[i], picture, surface.data(), size.width, size.width, size.height);
      frame = changed;
    }
    std::vector<uint32_t> whole(surface.size());
    scaleFrame(frame.data(), f.palette, whole.data(), size.width, size.width, size.height);
    EXPECT_TRUE(surface == whole) << size.width << "x" << size.height;
  }
}

// Within a drawn box only what differs from the shown frame is sent: the smallest rectangle around
// every difference inside the box, and none outside it.
TEST(WindowScaling, ChangedWithinADrawnBoxIsTheSmallestRectangle) {
  struct Change {
    int x, y;
  };
  struct Case {
    const char* what;
    GameRect box;
    std::vector<Change> changes;
    GameRect expected;  // width 0: nothing to send
  };
  const Case cases[] = {
      {"drawn again alike", {540, 384, 100, 96}, {}, {540, 384, 0, 0}},
      {"the arrow's cell", {540, 384, 100, 96}, {{590, 430}, {597, 437}}, {590, 430, 8, 8}},
      {"the box's corners", {10, 20, 30, 40}, {{10, 20}, {39, 59}}, {10, 20, 30, 40}},
      {"one row, far apart", {0, 5, 640, 3}, {{3, 6}, {600, 6}}, {3, 6, 598, 1}},
      {"only outside the box", {10, 10, 5, 5}, {{9, 10}, {15, 12}, {12, 9}, {12, 15}}, {10, 10, 0, 0}},
      {"inside and outside", {10, 10, 5, 5}, {{9, 10}, {12, 12}}, {12, 12, 1, 1}},
      {"the last pixel", {600, 470, 40, 10}, {{639, 479}}, {639, 479, 1, 1}},
  };
  const std::vector<uint8_t> shown(ScreenWidth * ScreenHeight, 7);
  for (const Case& c : cases) {
    std::vector<uint8_t> now = shown;
    for (const Change& ch : c.changes) now[static_cast<size_t>(ch.y * ScreenWidth + ch.x)] = 8;
    const GameRect got = changedWithin(shown.data(), now.data(), c.box);
    EXPECT_EQ(got.width, c.expected.width) << c.what;
    if (c.expected.width == 0) continue;
    EXPECT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_EQ(got.y, c.expected.y) << c.what;
    EXPECT_EQ(got.height, c.expected.height) << c.what;
  }
}

// The boxes of a present are joined only where they cover the same pixels as one rectangle.
TEST(WindowScaling, JoinedAreasCoverTheSamePixels) {
  struct Case {
    const char* what;
    std::vector<GameRect> areas;
    std::vector<GameRect> joined;
  };
  const Case cases[] = {
      {"nothing", {}, {}},
      {"one", {{5, 7, 3, 2}}, {{5, 7, 3, 2}}},
      {"a view over three bands", {{101, 21, 439, 11}, {101, 32, 439, 16}, {101, 48, 439, 2}}, {{101, 21, 439, 29}}},
      {"other columns below",
       {{101, 336, 439, 14}, {569, 352, 41, 16}, {569, 368, 41, 16}, {540, 384, 100, 16}},
       {{101, 336, 439, 14}, {569, 352, 41, 32}, {540, 384, 100, 16}}},
      {"a row left out between", {{10, 0, 5, 15}, {10, 16, 5, 4}}, {{10, 0, 5, 15}, {10, 16, 5, 4}}},
      {"as wide, moved by a pixel", {{10, 0, 5, 16}, {11, 16, 5, 4}}, {{10, 0, 5, 16}, {11, 16, 5, 4}}},
      {"the same again after another",
       {{0, 0, 8, 16}, {3, 16, 2, 16}, {0, 32, 8, 16}},
       {{0, 0, 8, 16}, {3, 16, 2, 16}, {0, 32, 8, 16}}},
  };
  for (const Case& c : cases) {
    std::vector<GameRect> areas = c.areas;
    const int count = joinAreas(areas.data(), static_cast<int>(areas.size()));
    ASSERT_EQ(count, static_cast<int>(c.joined.size())) << c.what;
    std::vector<uint8_t> before(ScreenWidth * ScreenHeight), after(ScreenWidth * ScreenHeight);
    auto cover = [](std::vector<uint8_t>& pixels, const GameRect& a) {
      for (int y = a.y; y < a.y + a.height; ++y)
        for (int x = a.x; x < a.x + a.width; ++x) ++pixels[static_cast<size_t>(y * ScreenWidth + x)];
    };
    for (const GameRect& a : c.areas) cover(before, a);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(areas[i].x, c.joined[i].x) << c.what << " " << i;
      EXPECT_EQ(areas[i].y, c.joined[i].y) << c.what << " " << i;
      EXPECT_EQ(areas[i].width, c.joined[i].width) << c.what << " " << i;
      EXPECT_EQ(areas[i].height, c.joined[i].height) << c.what << " " << i;
      cover(after, areas[i]);
    }
    EXPECT_TRUE(before == after) << c.what;
  }
}

TEST(WindowScaling, DrawableAreaIsCutToTheDrawable) {
  PictureRect centred = pictureRect(1920, 1080);  // 2x at (320, 60)
  GameRect a = drawableArea({10, 20, 5, 3}, centred, 1920, 1080);
  EXPECT_EQ(a.x, 340);
  EXPECT_EQ(a.y, 100);
  EXPECT_EQ(a.width, 10);
  EXPECT_EQ(a.height, 6);
  PictureRect small = pictureRect(600, 400);  // 1x at (0, 0), the picture larger than the window
  GameRect cut = drawableArea({590, 390, 30, 30}, small, 600, 400);
  EXPECT_EQ(cut.width, 10);
  EXPECT_EQ(cut.height, 10);
  EXPECT_EQ(drawableArea({620, 300, 10, 10}, small, 600, 400).width, 0);
}

}  // namespace
