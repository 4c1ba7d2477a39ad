// font_test.cpp -- the 8x8 font: blanks, the mini-map's wall pixel, and the letters the game writes.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"

namespace {

bool blank(uint8_t code) {
  const uint8_t* g = fontGlyph(code);
  for (int r = 0; r < 8; ++r)
    if (g[r]) return false;
  return true;
}

// The pixel the mini-map reads: column 4, row 4 of the cell.
bool wallPixel(uint8_t code) { return fontGlyph(code)[4] & 0x08; }

std::string glyphKey(uint8_t code) { return std::string(reinterpret_cast<const char*>(fontGlyph(code)), 8); }

TEST(Font, BlankWhereNothingIsToBeDrawn) {
  for (int code : {0, 32, 255}) EXPECT_TRUE(blank(static_cast<uint8_t>(code))) << code;
  for (int code = 1; code < 255; ++code) {
    if (code == 32) continue;
    EXPECT_FALSE(blank(static_cast<uint8_t>(code))) << "glyph " << code << " is empty";
  }
}

TEST(Font, LettersAndSignsAreAllDifferent) {
  // A glyph copied by mistake onto a second code would print the wrong letter.
  std::set<std::string> seen;
  for (int code = 33; code < 127; ++code) EXPECT_TRUE(seen.insert(glyphKey(static_cast<uint8_t>(code))).second) << code;
  // The German letters, the superscript two and the four arrows of the mini-map.
  for (int code : {132, 148, 129, 142, 153, 154, 225, 253, 16, 17, 30, 31})
    EXPECT_TRUE(seen.insert(glyphKey(static_cast<uint8_t>(code))).second) << code;
}

TEST(Font, UmlautsAreTheirBaseLetterWithDotsAbove) {
  struct Umlaut {
    int code;
    char base;
  };
  for (Umlaut u : {Umlaut{132, 'a'}, {148, 'o'}, {129, 'u'}}) {
    const uint8_t* glyph = fontGlyph(static_cast<uint8_t>(u.code));
    for (int r = 2; r < 8; ++r) EXPECT_EQ(glyph[r], fontGlyph(u.base)[r]) << u.code << " row " << r;
    EXPECT_NE(glyph[0], 0) << u.code;
  }
}

TEST(Font, MapWallsHoldTheCentrePixelAndOpenSignsDoNot) {
  const char* walls = "#%&@*+=OoXHIWB80";
  for (const char* c = walls; *c; ++c) EXPECT_TRUE(wallPixel(static_cast<uint8_t>(*c))) << *c;
  for (int code : {176, 177, 178, 219, 220, 221, 222, 223, 254, 6, 247, 179, 180, 193, 194, 195, 197, 215, 216})
    EXPECT_TRUE(wallPixel(static_cast<uint8_t>(code))) << code;
  const char* open = " .,'\"-_~";
  for (const char* c = open; *c; ++c) EXPECT_FALSE(wallPixel(static_cast<uint8_t>(*c))) << "'" << *c << "'";
}

TEST(Font, AgreesWithTheMapLegend) {
  // Each legend line starting with a quoted stand-in gives the code and whether it is open.
  std::ifstream in(std::string(TARVOSK_SOURCE_DIR) + "/tools/data/map/legend.txt");
  if (!in) GTEST_SKIP() << "no map legend in this tree";
  std::string line;
  int checked = 0;
  while (std::getline(in, line)) {
    if (line.size() < 4 || line[0] != '\'' || line[2] != '\'') continue;
    std::istringstream fields(line.substr(3));
    int code = -1;
    fields >> code;
    bool wall = line.find(" wall ") != std::string::npos, open = line.find(" open ") != std::string::npos;
    ASSERT_TRUE(code >= 0 && code < 256 && wall != open) << line;
    EXPECT_EQ(wallPixel(static_cast<uint8_t>(code)), wall) << line;
    ++checked;
  }
  EXPECT_GT(checked, 0) << "the legend names no characters";
}

}  // namespace
