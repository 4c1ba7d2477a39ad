// keys_test.cpp -- the browser's key names to the PC's characters, scan codes and typed text.
#include <gtest/gtest.h>

#include "platform/web/keys.h"

namespace {

// Feeds browser key names with their modifiers through webHostKey and translateHostKey and
// compares the resulting kind, code and text with a table. Each row runs the whole path from the
// browser's name to the game's key press, so a wrong result may come from either function. The
// rows are independent of each other, and one that fails does not stop the rest.
TEST(WebKeys, TranslatesLikeTheWindow) {
  struct Case {
    const char* key;
    uint8_t modifiers;
    KeyPressKind kind;
    uint8_t code;
    // Filled only for the Text kind, whose code stays 0; the other kinds carry no text.
    std::string text;
  };
  // Ctrl with a letter gives the letter's place in the alphabet, whatever its case: "a" gives 1
  // and "Z" gives 26. Modifiers can change the kind as well: Tab alone is character 13's neighbour
  // 9, but with Shift it is the extended code 15. A typed letter such as "ä" must come out as the
  // single byte 0x84.
  const Case cases[] = {
      {"Enter", 0, KeyPressKind::Character, 13, ""},
      {"Escape", 0, KeyPressKind::Character, 27, ""},
      {"Backspace", 0, KeyPressKind::Character, 8, ""},
      {"Tab", 0, KeyPressKind::Character, 9, ""},
      {"Tab", WebShift, KeyPressKind::Extended, 15, ""},
      {"a", WebCtrl, KeyPressKind::Character, 1, ""},
      {"Z", WebCtrl | WebShift, KeyPressKind::Character, 26, ""},
      {"ArrowUp", 0, KeyPressKind::Extended, 72, ""},
      {"ArrowDown", 0, KeyPressKind::Extended, 80, ""},
      {"ArrowLeft", WebCtrl, KeyPressKind::Extended, 75, ""},
      {"ArrowRight", WebShift, KeyPressKind::Extended, 77, ""},
      {"Home", 0, KeyPressKind::Extended, 71, ""},
      {"End", 0, KeyPressKind::Extended, 79, ""},
      {"PageUp", 0, KeyPressKind::Extended, 73, ""},
      {"PageDown", 0, KeyPressKind::Extended, 81, ""},
      {"Insert", 0, KeyPressKind::Extended, 82, ""},
      {"Delete", 0, KeyPressKind::Extended, 83, ""},
      {"F1", 0, KeyPressKind::Extended, 59, ""},
      {"F10", 0, KeyPressKind::Extended, 68, ""},
      // Alt+Enter is the page's, never the game's.
      {"Enter", WebAlt, KeyPressKind::ToggleFullscreen, 0, ""},
      // Typed characters, German letters as code page 437.
      {"s", 0, KeyPressKind::Text, 0, "s"},
      {"S", WebShift, KeyPressKind::Text, 0, "S"},
      {" ", 0, KeyPressKind::Text, 0, " "},
      {"8", 0, KeyPressKind::Text, 0, "8"},
      {"ä", 0, KeyPressKind::Text, 0, "\x84"},
      {"ö", 0, KeyPressKind::Text, 0, "\x94"},
      {"ü", 0, KeyPressKind::Text, 0, "\x81"},
      {"Ä", WebShift, KeyPressKind::Text, 0, "\x8e"},
      {"Ö", WebShift, KeyPressKind::Text, 0, "\x99"},
      {"Ü", WebShift, KeyPressKind::Text, 0, "\x9a"},
      {"ß", 0, KeyPressKind::Text, 0, "\xe1"},
      // AltGr arrives as Ctrl with Alt and types its character.
      {"@", WebCtrl | WebAlt, KeyPressKind::Text, 0, "@"},
      {"q", WebCtrl | WebAlt, KeyPressKind::Text, 0, "q"},
      // Nothing for the game.
      {"€", 0, KeyPressKind::None, 0, ""},
      {"1", WebCtrl, KeyPressKind::None, 0, ""},
      {"c", WebMeta, KeyPressKind::None, 0, ""},
      {"c", WebMeta | WebCtrl, KeyPressKind::None, 0, ""},
      {"Shift", WebShift, KeyPressKind::None, 0, ""},
      {"Dead", 0, KeyPressKind::None, 0, ""},
      {"F11", 0, KeyPressKind::None, 0, ""},
      {"Unidentified", 0, KeyPressKind::None, 0, ""},
      {"", 0, KeyPressKind::None, 0, ""},
  };
  for (const Case& c : cases) {
    KeyPress k = translateHostKey(webHostKey(c.key, c.modifiers));
    // The key and modifiers name the failing row. int{} makes the modifiers print as a number,
    // since a uint8_t would be streamed as a character.
    EXPECT_EQ(k.kind, c.kind) << c.key << " with modifiers " << int{c.modifiers};
    EXPECT_EQ(k.code, c.code) << c.key << " with modifiers " << int{c.modifiers};
    EXPECT_EQ(k.text, c.text) << c.key << " with modifiers " << int{c.modifiers};
  }
}

}  // namespace
