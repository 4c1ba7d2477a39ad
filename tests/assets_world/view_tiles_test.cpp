// view_tiles_test.cpp -- the 32 view tiles as built: their files, and what each shows of its five squares.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "world_files.h"

namespace {

const int Width = 439, Height = 329;

struct Band {
  const char* extension;
  int rows;
};
const Band Bands[] = {{".TI1", 110}, {".TI2", 109}, {".TI3", 110}};

// The three bands of a tile stacked again, as the game puts them on the screen; empty
// when a file is missing or has the wrong size.
std::vector<uint8_t> wholeTile(const std::string& name) {
  std::vector<uint8_t> pixels;
  for (const Band& band : Bands) {
    std::string bytes = readWholeFile(builtGameDir() / "PIC" / (name + band.extension));
    if (bytes.size() != 4u + static_cast<size_t>(Width) * band.rows + 2u) return {};
    pixels.insert(pixels.end(), bytes.begin() + 4, bytes.end() - 2);
  }
  return pixels;
}

// Brightness of every palette index, from the game's palette file (green, blue, red).
std::array<float, 256> paletteBrightness() {
  std::istringstream in(readWholeFile(builtGameDir() / "GRAPH" / "PALETTE.POF"));
  std::array<float, 256> brightness{};
  for (float& b : brightness) {
    int green = 0, blue = 0, red = 0;
    in >> green >> blue >> red;
    b = 0.30f * static_cast<float>(red) + 0.59f * static_cast<float>(green) + 0.11f * static_cast<float>(blue);
  }
  return brightness;
}

TEST(ViewTiles, NamesFollowTheGamesRuleAndAreAllDifferent) {
  std::set<std::string> names;
  for (const TileCase& c : allTileCases()) names.insert(c.name);
  EXPECT_EQ(names.size(), 32u);
  for (const char* name : {"1", "2", "2L1L2R1R", "1L1L2R1R", "2L1L2R1", "1R1R2", "2L2R2"})
    EXPECT_TRUE(names.count(name)) << name;
}

TEST(ViewTiles, EveryTileHasThreeBandsOfTheRightSizeAndHeader) {
  for (const TileCase& c : allTileCases())
    for (const Band& band : Bands) {
      std::string file = c.name + band.extension;
      std::string bytes = readWholeFile(builtGameDir() / "PIC" / file);
      ASSERT_EQ(bytes.size(), 4u + static_cast<size_t>(Width) * band.rows + 2u) << file;
      auto word = [&](size_t at) { return static_cast<uint8_t>(bytes[at]) | static_cast<uint8_t>(bytes[at + 1]) << 8; };
      EXPECT_EQ(word(0), Width - 1) << file;
      EXPECT_EQ(word(2), band.rows - 1) << file;
      EXPECT_EQ(bytes[bytes.size() - 2], 0) << file;
      EXPECT_EQ(bytes[bytes.size() - 1], 0) << file;
    }
}

// Places on the view where one square decides between lit stone and the dark: straight
// ahead, the far edges (the party's own side walls or what lies past them), the side
// walls of the square ahead, and the inside corners where the party's side wall meets the
// wall ahead (they stand apart by a dark slit when the hidden square behind them is open).
TEST(ViewTiles, EachTileShowsItsFiveSquaresOpenOrClosed) {
  std::array<float, 256> brightness = paletteBrightness();
  struct Probe {
    const char* place;
    int x, y;
    bool (*dark)(const TileCase&);
  };
  const Probe probes[] = {
      {"ahead", 219, 164, [](const TileCase& c) { return c.ahead; }},
      {"left edge", 6, 164, [](const TileCase& c) { return c.left && c.aheadLeft; }},
      {"right edge", 432, 164, [](const TileCase& c) { return c.right && c.aheadRight; }},
      {"left wall ahead", 145, 164, [](const TileCase& c) { return c.ahead && c.aheadLeft; }},
      {"right wall ahead", 293, 164, [](const TileCase& c) { return c.ahead && c.aheadRight; }},
      {"left corner", 114, 164, [](const TileCase& c) { return c.aheadLeft && (c.ahead || !c.left); }},
      {"right corner", 324, 164, [](const TileCase& c) { return c.aheadRight && (c.ahead || !c.right); }},
  };
  for (const TileCase& c : allTileCases()) {
    std::vector<uint8_t> tile = wholeTile(c.name);
    ASSERT_EQ(tile.size(), static_cast<size_t>(Width) * Height) << c.name;
    for (const Probe& p : probes) {
      float sum = 0;
      for (int y = p.y - 2; y <= p.y + 2; ++y)
        for (int x = p.x - 2; x <= p.x + 2; ++x) sum += brightness[tile[static_cast<size_t>(y) * Width + x]];
      float mean = sum / 25;
      if (p.dark(c))
        EXPECT_LT(mean, 2.0f) << c.name << ": " << p.place << " should lie in the dark";
      else
        EXPECT_GT(mean, 3.0f) << c.name << ": " << p.place << " should show lit stone";
    }
  }
}

// The view is put together from three files; where one band meets the next, the picture
// must go on as it does between any two rows inside a band: no dark or bright line, no
// step in the walls.
TEST(ViewTiles, BandsJoinWithoutASeam) {
  std::array<float, 256> brightness = paletteBrightness();
  for (const TileCase& c : allTileCases()) {
    std::vector<uint8_t> tile = wholeTile(c.name);
    ASSERT_EQ(tile.size(), static_cast<size_t>(Width) * Height) << c.name;
    // Mean brightness change from row y to row y + 1.
    std::vector<float> step(Height - 1);
    for (int y = 0; y + 1 < Height; ++y) {
      float sum = 0;
      for (int x = 0; x < Width; ++x)
        sum += std::fabs(brightness[tile[static_cast<size_t>(y + 1) * Width + x]] -
                         brightness[tile[static_cast<size_t>(y) * Width + x]]);
      step[static_cast<size_t>(y)] = sum / Width;
    }
    std::vector<float> sorted = step;
    std::sort(sorted.begin(), sorted.end());
    float usual = sorted[sorted.size() * 95 / 100];
    for (int seam : {109, 218})
      EXPECT_LE(step[static_cast<size_t>(seam)], usual + 0.25f)
          << c.name << ": the join below row " << seam << " stands out (" << step[static_cast<size_t>(seam)]
          << " against " << usual << ")";
  }
}

// Every name must read as its own at a glance: any two tiles differ over a patch of the
// view that can be seen, not only in a few scattered pixels.
TEST(ViewTiles, AnyTwoTilesDifferOverAVisibleArea) {
  std::array<float, 256> brightness = paletteBrightness();
  std::vector<TileCase> cases = allTileCases();
  std::vector<std::vector<uint8_t>> tiles;
  for (const TileCase& c : cases) {
    tiles.push_back(wholeTile(c.name));
    ASSERT_EQ(tiles.back().size(), static_cast<size_t>(Width) * Height) << c.name;
  }
  for (size_t a = 0; a < tiles.size(); ++a)
    for (size_t b = 0; b < a; ++b) {
      int differing = 0;
      for (size_t i = 0; i < tiles[a].size(); ++i)
        if (std::fabs(brightness[tiles[a][i]] - brightness[tiles[b][i]]) > 4.0f) ++differing;
      EXPECT_GE(differing, 1500) << cases[a].name << " and " << cases[b].name << " look alike";
    }
}

}  // namespace
