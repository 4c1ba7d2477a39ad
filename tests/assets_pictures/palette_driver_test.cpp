// palette_driver_test.cpp -- the built palette and driver file: format, roles, legibility, ramps.
#include <gtest/gtest.h>

#include "picture_files.h"

namespace {

// Checks the built palette and display driver file by reading them from the built game directory.
// Each palette test loads the colours anew through readPalette, which reports malformed lines
// itself, and asserts 256 entries before it indexes any. The tests then compare channels, contrast
// and luminance, so they hold the relations between colours and fix exact values only for entries
// 0 and 15.
TEST(Palette, HasAllColoursInTheLoadersFieldOrder) {
  std::vector<Colour6> p = readPalette(builtGameDir());
  ASSERT_EQ(p.size(), 256u);
  // Green comes first on a line: the bar fills must come out red, green-yellow and blue.
  EXPECT_GT(p[82].red, 2 * p[82].green);
  EXPECT_GT(p[82].red, 2 * p[82].blue);
  EXPECT_GT(p[85].green, 2 * p[85].blue);
  EXPECT_GT(p[105].blue, p[105].red + 20);
  EXPECT_EQ(p[0].red + p[0].green + p[0].blue, 0);
  EXPECT_EQ(p[15].red + p[15].green + p[15].blue, 3 * 63);
}

TEST(Palette, TextStaysLegibleOnEveryBackgroundTheGameUses) {
  std::vector<Colour6> p = readPalette(builtGameDir());
  ASSERT_EQ(p.size(), 256u);
  struct Pair {
    int text, background;
    const char* where;
  };
  const Pair pairs[] = {{96, 48, "message log"},
                        {80, 32, "dialog text"},
                        {96, 56, "button label"},
                        {80, 40, "pressed button"},
                        {89, 40, "path in the file dialog"},
                        {80, 56, "names"},
                        {96, 32, "mini-map"},
                        {48, 24, "typed text"}};
  // contrast gives the same ratio whichever colour is brighter, so light text on dark and dark on
  // light pass by one limit.
  for (const Pair& pair : pairs)
    EXPECT_GE(contrast(p[pair.text], p[pair.background]), 4.5)
        << pair.where << ": " << pair.text << " on " << pair.background;
  // The bars' filled parts stand out from their own backgrounds.
  for (auto [back, fill] : {std::pair{34, 82}, {37, 85}, {41, 105}})
    EXPECT_GE(contrast(p[fill], p[back]), 3.0) << fill << " on " << back;
}

TEST(Palette, EveryRampRunsFromDarkToBright) {
  std::vector<Colour6> p = readPalette(builtGameDir());
  ASSERT_EQ(p.size(), 256u);
  struct RampAt {
    int base, length;
  };
  const RampAt ramps[] = {{1, 12},   {16, 8},   {57, 12},  {69, 11},  {106, 12}, {118, 12},
                          {130, 12}, {142, 12}, {154, 12}, {166, 12}, {178, 12}, {190, 12},
                          {202, 12}, {214, 12}, {226, 12}, {238, 12}, {250, 4}};
  // Each step must be strictly brighter; two equal neighbours fail. The length counts the base
  // itself, so {250, 4} covers 250 to 253 and leaves out 254, the transparent colour.
  for (const RampAt& ramp : ramps)
    for (int i = 1; i < ramp.length; ++i)
      EXPECT_GT(luminance(p[ramp.base + i]), luminance(p[ramp.base + i - 1])) << "ramp " << ramp.base << " step " << i;
}

TEST(DriverFile, FirstLineIsTheDisplaysSignature) {
  std::string text = fileBytes(builtGameDir() / "GRAPH" / "VGAVESA.DRV");
  ASSERT_NE(text.find("\r\n"), std::string::npos);
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "TARVOSK-VGAVESA 640x480x256");
  // The 2 skips the CR LF that ended the signature.
  std::string rest = text.substr(text.find("\r\n") + 2);
  EXPECT_FALSE(rest.empty());
  // The first CR LF of the rest must also be its last two bytes, so a second description line or
  // text after the line end fails.
  EXPECT_EQ(rest.find("\r\n"), rest.size() - 2) << "one line of description after the signature";
}

}  // namespace
