// scaling_test.cpp -- window factors, letterboxing, pointer mapping and the scaled picture read back.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/scaling.h"
#include "platform/sdl/sdl_state.h"

namespace {

TEST(WindowScaling, WholeFactorFitsTheUsableArea) {
  struct Case {
    int width, height, factor;
  };
  const Case cases[] = {
      {1280, 1024, 2},  // the test display
      {1920, 1040, 2},  // 1080p less a panel
      {2560, 1400, 2},  // 1440p less a panel: 3x480 = 1440 no longer fits
      {2560, 1440, 3},  {3840, 2160, 4}, {1919, 1439, 2},
      {600, 400, 1},    // smaller than the picture: still 1
  };
  for (const Case& c : cases)
    EXPECT_EQ(wholeFactor(c.width, c.height), c.factor) << c.width << "x" << c.height;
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

// Every game pixel must come out as one solid N x N block in its own colour, the letterbox black.
TEST(WindowScaling, SoftwareRendererDrawsWholePixelBlocks) {
  DacColour dac[256];
  for (int i = 0; i < 256; ++i)
    dac[i] = {static_cast<uint8_t>(i % 64), static_cast<uint8_t>((i / 4) % 64), static_cast<uint8_t>(63 - i % 64)};
  std::vector<uint8_t> indexes(ScreenWidth * ScreenHeight);
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) indexes[y * ScreenWidth + x] = static_cast<uint8_t>(x * 7 + y * 13);
  uint32_t palette[256];
  paletteToArgb(dac, palette);

  for (int n = 1; n <= 3; ++n) {
    // Odd extra room so that the picture sits off the edges on both axes.
    const int width = ScreenWidth * n + 6, height = ScreenHeight * n + 4;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, ScreenWidth, ScreenHeight);
    ASSERT_NE(texture, nullptr);
    uploadFrame(texture, indexes.data(), dac);
    drawPicture(renderer, texture);
    SDL_RenderPresent(renderer);

    const auto* pixels = static_cast<const uint32_t*>(surface->pixels);
    const int pitch = surface->pitch / 4;
    int wrong = 0;
    for (int y = 0; y < height && wrong < 5; ++y) {
      for (int x = 0; x < width && wrong < 5; ++x) {
        int gx = (x - 3), gy = (y - 2);
        uint32_t expected = 0xFF000000u;
        if (gx >= 0 && gy >= 0 && gx < ScreenWidth * n && gy < ScreenHeight * n)
          expected = palette[indexes[(gy / n) * ScreenWidth + gx / n]];
        uint32_t got = pixels[y * pitch + x] | 0xFF000000u;
        if (got != expected) {
          ++wrong;
          ADD_FAILURE() << n << "x: pixel " << x << "," << y << " is " << std::hex << got << " not " << expected;
        }
      }
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
}

}  // namespace
