// cp437_test.cpp -- game texts between the sources' UTF-8, the game's code page 437 and the terminal.
#include <gtest/gtest.h>

#include <string>

#include "platform/files/cp437.h"

namespace {

// The _cp suffix converts each literal before the comparison, so both sides are game bytes: the
// two UTF-8 bytes of ä become the single byte 84 hex.
TEST(CodePage437, LiteralsBecomeTheGameCodes) {
  struct Case {
    std::string converted;
    std::string codes;
  } cases[] = {
      {"Stärke"_cp, "St\x84rke"},  {"ÄÖÜäöüß"_cp, "\x8E\x99\x9A\x84\x94\x81\xE1"},
      {"m²"_cp, "m\xFD"},          {"█▓▒░"_cp, "\xDB\xB2\xB1\xB0"},
      {"Ende.\a"_cp, "Ende.\x07"},  // the bell passes as itself
      {"a\r\n"_cp, "a\r\n"},       {""_cp, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.converted, c.codes);
}

TEST(CodePage437, EveryPrintableCodeGoesToTheTerminalAndBack) {
  for (int code = 32; code < 256; ++code) {
    // Code 127 is a control code, not a printable one, so the round trip leaves it out.
    if (code == 127) continue;
    std::string text(1, static_cast<char>(code));
    std::string utf8 = cp437::toUtf8(text);
    EXPECT_EQ(cp437::fromUtf8(utf8), text) << code;
    // Codes below 128 stay one byte in UTF-8, while every code from 128 up must need more than
    // one.
    EXPECT_EQ(utf8.size() == 1, code < 128) << code;
  }
}

TEST(CodePage437, TerminalTextWithoutACodeIsDropped) {
  // Some literals are split in two because a hex escape swallows every hex digit after it: "\xE1e"
  // would be read as one oversized escape.
  struct Case {
    const char* what;
    std::string utf8;
    std::string codes;
  } cases[] = {
      {"German letters", "Grüße",
       "Gr\x81\xE1"
       "e"},
      {"euro sign and emoji have no code",
       "a€b\xF0\x9F\x98\x80"
       "c",
       "abc"},
      {"control codes pass", "\x1B\r\t", "\x1B\r\t"},
      {"a broken sequence is skipped",
       "a\xC3"
       "b\x80"
       "c",
       "abc"},
      {"a sequence cut at the end", "x\xE2\x96", "x"},
  };
  for (const Case& c : cases) EXPECT_EQ(cp437::fromUtf8(c.utf8), c.codes) << c.what;
  EXPECT_EQ(cp437::toUtf8("\x07\n"), "\x07\n") << "control codes stay control codes on the terminal";
  EXPECT_EQ(cp437::toUtf8("\x84\xDB"), "ä█");
}

}  // namespace
