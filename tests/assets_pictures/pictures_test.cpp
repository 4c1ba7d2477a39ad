// pictures_test.cpp -- the built TIS pictures: sizes, headers, the panel's slots and the body figure.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

#include "picture_files.h"

namespace {

// Checks the built TIS pictures for size, colours and the places where the game draws over them,
// and that the asset tool reproduces them. Pictures come through readTis, which may return fewer
// pixels than expected; pixel does no bounds check, so the tests that use it first assert the full
// pixel count.
uint8_t pixel(const TisPicture& p, int x, int y) { return p.pixels[static_cast<size_t>(y) * p.width + x]; }

TEST(Pictures, HaveTheirSizesAndAreOpaque) {
  struct Expected {
    const char* name;
    int width, height;
  };
  const Expected pictures[] = {{"title", 640, 21}, {"char", 101, 111}, {"invman", 33, 93},
                               {"PM001", 77, 88},  {"PM002", 77, 88},  {"PM003", 77, 88},
                               {"PW001", 77, 88},  {"PW002", 77, 88},  {"PW003", 77, 88}};
  for (const Expected& e : pictures) {
    TisPicture p = readTis(e.name);
    EXPECT_EQ(p.width, e.width) << e.name;
    EXPECT_EQ(p.height, e.height) << e.name;
    // Header, one byte a pixel, two spare bytes of 0.
    ASSERT_EQ(p.bytes.size(), 4u + e.width * e.height + 2) << e.name;
    EXPECT_EQ(p.bytes.substr(p.bytes.size() - 2), std::string(2, '\0')) << e.name;
    for (size_t i = 0; i < p.pixels.size(); ++i)
      if (p.pixels[i] == 254) {
        // One report is enough for a picture; without the break a wrong background could give
        // thousands.
        ADD_FAILURE() << e.name << " uses the transparent colour at pixel " << i;
        break;
      }
  }
}

TEST(Pictures, PortraitsDifferAndAreNotFlat) {
  std::vector<TisPicture> portraits;
  for (const char* name : {"PM001", "PM002", "PM003", "PW001", "PW002", "PW003"}) portraits.push_back(readTis(name));
  for (size_t i = 0; i < portraits.size(); ++i) {
    // Marks each palette index that occurs, so the count below is of different colours, not of
    // pixels.
    std::vector<bool> used(256);
    for (uint8_t c : portraits[i].pixels) used[c] = true;
    EXPECT_GE(std::count(used.begin(), used.end(), true), 30) << "portrait " << i << " has too few shades";
    // Looking only at earlier portraits compares each pair once and never a portrait with itself.
    for (size_t j = 0; j < i; ++j) EXPECT_NE(portraits[i].pixels, portraits[j].pixels) << i << " and " << j;
  }
}

TEST(Pictures, PanelHoldsTheEmptySlotsAndNameBoxAsTheGameDrawsThem) {
  TisPicture p = readTis("char");
  ASSERT_EQ(p.pixels.size(), 101u * 111u);
  struct Box {
    int x1, y1, x2, y2;
  };
  // Corners are inclusive: 80 to 98 makes a slot 19 pixels wide. The outermost ring must be colour
  // 96 and everything within it 56.
  for (Box b : {Box{80, 51, 98, 69}, {80, 71, 98, 89}, {2, 91, 98, 108}})
    for (int y = b.y1; y <= b.y2; ++y)
      for (int x = b.x1; x <= b.x2; ++x) {
        bool edge = x == b.x1 || x == b.x2 || y == b.y1 || y == b.y2;
        ASSERT_EQ(pixel(p, x, y), edge ? 96 : 56) << "box at " << b.x1 << "," << b.y1 << ": pixel " << x << "," << y;
      }
  struct Bar {
    int x1, x2, colour;
  };
  // The three empty bars, each 5 pixels wide and 46 high. Their colours are the backgrounds the
  // palette test holds against the fills 82, 85 and 105.
  for (Bar b : {Bar{81, 85, 34}, {87, 91, 37}, {93, 97, 41}})
    for (int y = 3; y <= 48; ++y)
      for (int x = b.x1; x <= b.x2; ++x) ASSERT_EQ(pixel(p, x, y), b.colour) << x << "," << y;
}

TEST(Pictures, BodyFigureIsWhereTheSlotLinesStart) {
  TisPicture p = readTis("invman");
  ASSERT_EQ(p.pixels.size(), 33u * 93u);
  // The top left corner stands for the background, so the test does not depend on which colour
  // that is.
  const uint8_t background = pixel(p, 0, 0);
  // Column 16 is the middle of the 33 columns; the figure must cover it and its right neighbour in
  // all four rows.
  for (int row : {9, 34, 59, 84}) {
    EXPECT_NE(pixel(p, 17, row), background) << "row " << row;
    EXPECT_NE(pixel(p, 16, row), background) << "row " << row;
  }
  EXPECT_EQ(pixel(p, 32, 9), background) << "the head stands free";
}

TEST(Pictures, AFreshRunOfTheToolGivesTheSameBytes) {
  namespace fs = std::filesystem;
  fs::path tool = builtGameDir().parent_path() / "tools" / "tarvosk_assets";
  ASSERT_TRUE(fs::exists(tool)) << tool;
  // The process id keeps test runs going on at the same time out of each other's folder.
  fs::path dir = fs::temp_directory_path() / ("tarvosk-pictures-" + std::to_string(::getpid()));
  // Process ids come round again, and files left by an earlier run could hide that the tool wrote
  // nothing.
  fs::remove_all(dir);
  // The quotes keep paths with spaces as single arguments: the game folder, the sheets folder and
  // the source data.
  std::string command = "\"" + tool.string() + "\" \"" + (dir / "game").string() + "\" \"" + (dir / "sheets").string() +
                        "\" \"" + std::string(TARVOSK_SOURCE_DIR) + "/tools/data\" > /dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  // Comparing inside EXPECT_TRUE makes a failure print the file's name instead of its binary
  // contents.
  for (const char* file :
       {"GRAPH/PALETTE.POF", "GRAPH/VGAVESA.DRV", "PIC/title.TIS", "PIC/char.TIS", "PIC/invman.TIS", "PIC/PM001.TIS",
        "PIC/PM002.TIS", "PIC/PM003.TIS", "PIC/PW001.TIS", "PIC/PW002.TIS", "PIC/PW003.TIS"})
    EXPECT_TRUE(fileBytes(dir / "game" / file) == fileBytes(builtGameDir() / file)) << file;
  // The sheets are only checked for being there; their bytes are not compared.
  EXPECT_TRUE(fs::exists(dir / "sheets" / "font.png"));
  EXPECT_TRUE(fs::exists(dir / "sheets" / "portraits.png"));
  fs::remove_all(dir);
}

}  // namespace
