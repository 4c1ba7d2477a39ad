// keys_test.cpp -- the browser's key names to the PC's characters, scan codes and typed text.
#include <gtest/gtest.h>

#include "platform/web/keys.h"

namespace {

TEST(WebKeys, TranslatesLikeTheWindow) {
  struct Case {
    const char* key;
    uint8_t modifiers;
    WebKeyKind kind;
    uint8_t code;
    std::string text;
  };
  const Case cases[] = {
      {"Enter", 0, WebKeyKind::Character, 13, ""},
      {"Escape", 0, WebKeyKind::Character, 27, ""},
      {"Backspace", 0, WebKeyKind::Character, 8, ""},
      {"Tab", WebShift, WebKeyKind::Character, 9, ""},
      {"a", WebCtrl, WebKeyKind::Character, 1, ""},
      {"Z", WebCtrl | WebShift, WebKeyKind::Character, 26, ""},
      {"ArrowUp", 0, WebKeyKind::Extended, 72, ""},
      {"ArrowDown", 0, WebKeyKind::Extended, 80, ""},
      {"ArrowLeft", WebCtrl, WebKeyKind::Extended, 75, ""},
      {"ArrowRight", WebShift, WebKeyKind::Extended, 77, ""},
      {"Home", 0, WebKeyKind::Extended, 71, ""},
      {"End", 0, WebKeyKind::Extended, 79, ""},
      {"PageUp", 0, WebKeyKind::Extended, 73, ""},
      {"PageDown", 0, WebKeyKind::Extended, 81, ""},
      {"Insert", 0, WebKeyKind::Extended, 82, ""},
      {"Delete", 0, WebKeyKind::Extended, 83, ""},
      {"F1", 0, WebKeyKind::Extended, 59, ""},
      {"F10", 0, WebKeyKind::Extended, 68, ""},
      // Alt+Enter is the page's, never the game's.
      {"Enter", WebAlt, WebKeyKind::ToggleFullscreen, 0, ""},
      // Typed characters, German letters as code page 437.
      {"s", 0, WebKeyKind::Text, 0, "s"},
      {"S", WebShift, WebKeyKind::Text, 0, "S"},
      {" ", 0, WebKeyKind::Text, 0, " "},
      {"8", 0, WebKeyKind::Text, 0, "8"},
      {"ä", 0, WebKeyKind::Text, 0, "\x84"},
      {"ö", 0, WebKeyKind::Text, 0, "\x94"},
      {"ü", 0, WebKeyKind::Text, 0, "\x81"},
      {"Ä", WebShift, WebKeyKind::Text, 0, "\x8e"},
      {"Ö", WebShift, WebKeyKind::Text, 0, "\x99"},
      {"Ü", WebShift, WebKeyKind::Text, 0, "\x9a"},
      {"ß", 0, WebKeyKind::Text, 0, "\xe1"},
      // AltGr arrives as Ctrl with Alt and types its character.
      {"@", WebCtrl | WebAlt, WebKeyKind::Text, 0, "@"},
      {"q", WebCtrl | WebAlt, WebKeyKind::Text, 0, "q"},
      // Nothing for the game.
      {"€", 0, WebKeyKind::None, 0, ""},
      {"1", WebCtrl, WebKeyKind::None, 0, ""},
      {"c", WebMeta, WebKeyKind::None, 0, ""},
      {"Shift", WebShift, WebKeyKind::None, 0, ""},
      {"Dead", 0, WebKeyKind::None, 0, ""},
      {"F11", 0, WebKeyKind::None, 0, ""},
      {"Unidentified", 0, WebKeyKind::None, 0, ""},
      {"", 0, WebKeyKind::None, 0, ""},
  };
  for (const Case& c : cases) {
    WebKey k = translateWebKey(c.key, c.modifiers);
    EXPECT_EQ(k.kind, c.kind) << c.key << " with modifiers " << int{c.modifiers};
    EXPECT_EQ(k.code, c.code) << c.key << " with modifiers " << int{c.modifiers};
    EXPECT_EQ(k.text, c.text) << c.key << " with modifiers " << int{c.modifiers};
  }
}

}  // namespace
