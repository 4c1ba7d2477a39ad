// hostkey_test.cpp -- every backend's key presses into the keyboard buffer's codes, through the one translation.
#include "platform/input/hostkey.h"

#include <vector>

#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform_fixture.h"

namespace {

// A key known by its name, with no letter and no text. The last flag is left out here and in
// typing, which is why the Shift+Tab case lists its members itself.
HostKey named(HostKeyName name, bool ctrl = false, bool alt = false) { return {name, 0, "", ctrl, alt}; }
// The letter belongs to the key and the text is what the press types; they are separate because
// either can be missing. A letter of 0 means that the key has none, as with 1 or an umlaut.
HostKey typing(char letter, const std::string& text, bool ctrl = false, bool alt = false) {
  return {HostKeyName::Other, letter, text, ctrl, alt};
}

TEST(HostKeys, TranslateToTheBuffersCodes) {
  // Code and text never appear together: Character and Extended fill the code, Text fills the
  // text, and the other two kinds leave both empty.
  struct Case {
    const char* what;
    HostKey key;
    KeyPressKind kind;
    uint8_t code;
    std::string text;
  };
  // Ctrl with a letter counts from a = 1 to z = 26 by the key's letter, whether or not text came
  // along. Without a letter, as for Ctrl+1, nothing results even though text is there. Alt added
  // to Ctrl switches this rule off, and the text counts. Text leaves as one byte for each
  // character, such as 0x84 for ä.
  const Case cases[] = {
      {"Enter", named(HostKeyName::Enter), KeyPressKind::Character, 13, ""},
      {"Ctrl+Enter", named(HostKeyName::Enter, true), KeyPressKind::Character, 13, ""},
      {"Alt+Enter", named(HostKeyName::Enter, false, true), KeyPressKind::ToggleFullscreen, 0, ""},
      {"Escape", named(HostKeyName::Escape), KeyPressKind::Character, 27, ""},
      {"Backspace", named(HostKeyName::Backspace), KeyPressKind::Character, 8, ""},
      {"Tab", named(HostKeyName::Tab), KeyPressKind::Character, 9, ""},
      {"Shift+Tab", {HostKeyName::Tab, 0, "", false, false, true}, KeyPressKind::Extended, 15, ""},
      {"up", named(HostKeyName::Up), KeyPressKind::Extended, 72, ""},
      {"down", named(HostKeyName::Down), KeyPressKind::Extended, 80, ""},
      {"Ctrl+left", named(HostKeyName::Left, true), KeyPressKind::Extended, 75, ""},
      {"right", named(HostKeyName::Right), KeyPressKind::Extended, 77, ""},
      {"Home", named(HostKeyName::Home), KeyPressKind::Extended, 71, ""},
      {"End", named(HostKeyName::End), KeyPressKind::Extended, 79, ""},
      {"Page Up", named(HostKeyName::PageUp), KeyPressKind::Extended, 73, ""},
      {"Page Down", named(HostKeyName::PageDown), KeyPressKind::Extended, 81, ""},
      {"Insert", named(HostKeyName::Insert), KeyPressKind::Extended, 82, ""},
      {"Delete", named(HostKeyName::Delete), KeyPressKind::Extended, 83, ""},
      {"F1", named(HostKeyName::F1), KeyPressKind::Extended, 59, ""},
      {"F5", named(HostKeyName::F5), KeyPressKind::Extended, 63, ""},
      {"F10", named(HostKeyName::F10), KeyPressKind::Extended, 68, ""},
      {"Ctrl+a", typing('a', "a", true), KeyPressKind::Character, 1, ""},
      {"Ctrl+z without text", typing('z', "", true), KeyPressKind::Character, 26, ""},
      // AltGr arrives as Ctrl with Alt and types its character.
      {"AltGr+q", typing('q', "@", true, true), KeyPressKind::Text, 0, "@"},
      {"Ctrl+1", typing(0, "1", true), KeyPressKind::None, 0, ""},
      {"s", typing('s', "s"), KeyPressKind::Text, 0, "s"},
      {"S", typing('s', "S"), KeyPressKind::Text, 0, "S"},
      {"Alt+s", typing('s', "s", false, true), KeyPressKind::Text, 0, "s"},
      {"umlaut", typing(0, "ä"), KeyPressKind::Text, 0, "\x84"},
      {"sharp s", typing(0, "ß"), KeyPressKind::Text, 0, "\xe1"},
      {"a character without a code", typing(0, "€"), KeyPressKind::None, 0, ""},
      {"a control character as text", typing(0, "\x7"), KeyPressKind::None, 0, ""},
      {"a letter whose text comes apart", typing('a', ""), KeyPressKind::None, 0, ""},
      {"any other key", named(HostKeyName::Other), KeyPressKind::None, 0, ""},
  };
  for (const Case& c : cases) {
    KeyPress p = translateHostKey(c.key);
    // All three members are checked for each kind, so a stale code beside a Text result fails too.
    EXPECT_EQ(p.kind, c.kind) << c.what;
    EXPECT_EQ(p.code, c.code) << c.what;
    EXPECT_EQ(p.text, c.text) << c.what;
  }
}

using HostKeyBufferTest = PlatformTest;

// What the game reads after each press: an extended key is 0 and its scan code, text its
// characters, the fullscreen toggle nothing.
TEST_F(HostKeyBufferTest, KeyPressesReadAsTheGameExpects) {
  // Here toggles is the return value of takeHostKey, by which the caller learns that the press was
  // meant for the window and not for the game.
  struct Case {
    const char* what;
    HostKey key;
    bool toggles;
    std::vector<int> read;
  };
  // Codes above 127 must read back as positive numbers: Ü is 0x9a, or 154, where a signed char
  // would give -102.
  const Case cases[] = {
      {"Enter", named(HostKeyName::Enter), false, {KeyEnter}},
      {"up", named(HostKeyName::Up), false, {ExtendedPrefix, ScanUp}},
      {"Ctrl+c", typing('c', "", true), false, {3}},
      {"umlaut", typing(0, "Ü"), false, {0x9a}},
      {"Alt+Enter", named(HostKeyName::Enter, false, true), true, {}},
      {"any other key", named(HostKeyName::Other), false, {}},
  };
  for (const Case& c : cases) {
    // Every case needs an empty buffer, since all keys waiting are read and compared.
    start({});
    std::vector<int> read;
    bool toggles = false;
    run([&] {
      toggles = takeHostKey(c.key);
      while (keyPressed()) read.push_back(readKey());
    });
    EXPECT_EQ(toggles, c.toggles) << c.what;
    EXPECT_EQ(read, c.read) << c.what;
  }
}

TEST_F(HostKeyBufferTest, TypedTextGoesInCharacterByCharacter) {
  std::vector<int> read;
  run([&] {
    // The character without a code stands in the middle on purpose: dropping it must not end the
    // text, so the exclamation mark still arrives.
    takeTypedText("Öl€!");
    while (keyPressed()) read.push_back(readKey());
  });
  EXPECT_EQ(read, (std::vector<int>{0x99, 'l', '!'})) << "the character without a code is dropped";
}

}  // namespace
