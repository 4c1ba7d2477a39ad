// keys.h -- the browser's key names as the PC keyboard delivered them, the same way the window does.
// No browser API here, so the tests check it natively.
#pragma once

#include <cstdint>
#include <string>

// Modifier bits the page sends with a key.
constexpr uint8_t WebShift = 1;
constexpr uint8_t WebCtrl = 2;
constexpr uint8_t WebAlt = 4;
constexpr uint8_t WebMeta = 8;

enum class WebKeyKind : uint8_t { None, Character, Extended, Text, ToggleFullscreen };

struct WebKey {
  WebKeyKind kind;
  uint8_t code;      // the character, or the scan code of an extended key
  std::string text;  // Text: the typed characters in code page 437
};

// A keydown's `key` value (UTF-8) and its modifiers.
WebKey translateWebKey(const std::string& key, uint8_t modifiers);
