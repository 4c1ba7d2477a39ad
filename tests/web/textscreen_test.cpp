// textscreen_test.cpp -- the text screen the page shows at the end: teletype output and its pixels.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics.h"
#include "platform/web/textscreen.h"

namespace {

// Both tests write into a TextScreen of their own: the first reads it back as text, the second
// renders it and compares the pixels. Here a bare newline also returns to the start of the line.
TEST(WebTextScreen, WritesLikeTheTeletype) {
  struct Case {
    const char* what;
    std::string written;
    std::string text;
  };
  const std::string full(TextColumns, 'x');
  std::string many;
  for (int i = 0; i < 30; ++i) many += std::to_string(i) + "\n";
  std::string last;
  for (int i = 6; i < 30; ++i) last += std::to_string(i) + "\n";
  const Case cases[] = {
      {"nothing", "", ""},
      {"a line and an empty one", "Speicher: 1/2\n\nende\n", "Speicher: 1/2\n\nende\n"},
      {"the bell is heard, not seen", "nicht gefunden.\a\n", "nicht gefunden.\n"},
      {"a carriage return goes back to the line's start", "abc\rX\n", "Xbc\n"},
      {"code page 437 comes back as UTF-8", "\x84\x94\x81\xe1\n", "äöüß\n"},
      {"a full line wraps", full + "y", full + "\ny\n"},
      {"trailing blanks are left out", "a   \n", "a\n"},
      {"the last line scrolls the screen", many, last},
  };
  for (const Case& c : cases) {
    TextScreen s{};
    textScreenClear(s);
    textScreenWrite(s, c.written);
    EXPECT_EQ(textScreenText(s), c.text) << c.what;
  }
}

TEST(WebTextScreen, DrawsTheFontGreyOnBlackWithDoubledRows) {
  TextScreen s{};
  textScreenClear(s);
  textScreenWrite(s, "\nA");
  // The buffer starts as 7, which matches none of the expected values 0, 170 and 255, so a byte
  // the renderer leaves unwritten fails.
  std::vector<uint8_t> rgba(static_cast<std::size_t>(ScreenWidth) * ScreenHeight * 4, 7);
  textScreenRender(s, rgba.data());
  // The text rows are centred vertically, and the bands left above and below them must be opaque
  // black as well.
  const int top = (ScreenHeight - TextRows * TextCellHeight) / 2;
  const uint8_t* glyph = fontGlyph('A');
  for (int y = 0; y < ScreenHeight; ++y) {
    for (int x = 0; x < ScreenWidth; ++x) {
      const uint8_t* p = &rgba[(static_cast<std::size_t>(y) * ScreenWidth + x) * 4];
      const int ty = y - top - TextCellHeight;  // inside the second row's first cell
      // The range checks come first, so the glyph is read only inside the cell. Each glyph byte
      // covers two pixel rows: ty 0 and 1 both read glyph[0]. Its top bit is the leftmost pixel,
      // so x = 7 tests 0x01.
      const bool set = x < TextCellWidth && ty >= 0 && ty < TextCellHeight && (glyph[ty / 2] & (0x80 >> x)) != 0;
      const uint8_t v = set ? 170 : 0;
      // ASSERT stops at the first wrong pixel, where EXPECT would report each one of a misplaced
      // picture.
      ASSERT_EQ(p[0], v) << x << "," << y;
      ASSERT_EQ(p[1], v) << x << "," << y;
      ASSERT_EQ(p[2], v) << x << "," << y;
      ASSERT_EQ(p[3], 255) << x << "," << y;
    }
  }
}

}  // namespace
