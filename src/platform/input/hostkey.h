// hostkey.h -- a key press as a backend saw it, in no host's terms, and its one way into the keyboard buffer.
// Only the platform's own files include this.
#pragma once

#include <cstdint>
#include <string>

// The host keys that have a code of their own in the keyboard buffer; every other key is Other.
enum class HostKeyName : uint8_t {
  Other,
  Enter,
  Escape,
  Backspace,
  Tab,
  Up,
  Down,
  Left,
  Right,
  Home,
  End,
  PageUp,
  PageDown,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
};

// A backend fills this in from its own event with a thin table of its key names.
struct HostKey {
  HostKeyName name = HostKeyName::Other;
  char letter = 0;   // 'a' to 'z' for a letter key, whatever it types: Ctrl with it makes a control code
  std::string text;  // what the key types (UTF-8), where the host tells it with the key press
  bool ctrl = false;
  bool alt = false;
  bool shift = false;  // only Tab reads it: Shift+Tab steps the focus back
};

enum class KeyPressKind : uint8_t { None, Character, Extended, Text, ToggleFullscreen };

// What a key press comes to for the game.
struct KeyPress {
  KeyPressKind kind = KeyPressKind::None;
  uint8_t code = 0;  // the character, or the scan code of an extended key
  std::string text;  // Text: the typed characters in code page 437
};

KeyPress translateHostKey(const HostKey& key);
// Puts what the key press comes to into the keyboard buffer. True when it asks for the fullscreen
// toggle instead (Alt+Enter), which only the backend can carry out.
bool takeHostKey(const HostKey& key);
// Text the host delivers apart from its key presses (the window's text input), in UTF-8.
void takeTypedText(const std::string& utf8);
