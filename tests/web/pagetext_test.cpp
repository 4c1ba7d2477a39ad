// pagetext_test.cpp -- the text the end page carries: the text screen's lines as UTF-8.
#include <gtest/gtest.h>

#include "platform/core/textscreen.h"
#include "platform/web/pagetext.h"

namespace {

// Raw teletype output is written to the text screen and read back as the page's UTF-8 text, with
// line ends as a bare newline.
TEST(WebPageText, IsTheTextScreenLineByLine) {
  struct Case {
    const char* what;
    std::string written;
    std::string text;
  };
  const std::string full(TextColumns, 'x');
  std::string many;
  for (int i = 0; i < 30; ++i) many += std::to_string(i) + "\r\n";
  std::string last;
  // Of the 30 lines, 0 to 5 have scrolled off: 6 to 29 remain, above the empty row opened by the
  // last line end.
  for (int i = 6; i < 30; ++i) last += std::to_string(i) + "\n";
  const Case cases[] = {
      {"nothing", "", ""},
      {"a line and an empty one", "Speicher: 1/2\r\n\r\nende\r\n", "Speicher: 1/2\n\nende\n"},
      {"the bell is heard, not seen", "nicht gefunden.\a\r\n", "nicht gefunden.\n"},
      {"a carriage return goes back to the line's start", "abc\rX\r\n", "Xbc\n"},
      {"code page 437 comes back as UTF-8", "\x84\x94\x81\xe1\r\n", "äöüß\n"},
      {"a full line wraps", full + "y", full + "\ny\n"},
      {"trailing blanks are left out", "a   \r\n", "a\n"},
      {"the last line scrolls the screen", many, last},
  };
  for (const Case& c : cases) {
    // The screen is shared between rows, so without clearing it the previous row's output would
    // show up in this one.
    textScreenClear();
    textScreenWrite(c.written);
    EXPECT_EQ(textScreenPageText(), c.text) << c.what;
  }
}

}  // namespace
