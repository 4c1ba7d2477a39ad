// keys.cpp -- the PC's codes for Enter, Escape, control letters, the extended keys and typed text.
#include "platform/web/keys.h"

#include "platform/cp437.h"

namespace {

struct NamedKey {
  const char* name;
  uint8_t scan;
};

// The browser names the keypad's cursor block (Num Lock off) like the main one.
constexpr NamedKey ExtendedKeys[] = {
    {"ArrowUp", 72}, {"ArrowDown", 80}, {"ArrowLeft", 75}, {"ArrowRight", 77}, {"Home", 71},
    {"End", 79},     {"PageUp", 73},    {"PageDown", 81},  {"Insert", 82},     {"Delete", 83},
    {"F1", 59},      {"F2", 60},        {"F3", 61},        {"F4", 62},         {"F5", 63},
    {"F6", 64},      {"F7", 65},        {"F8", 66},        {"F9", 67},         {"F10", 68},
};

// One character: a single code point, not a key name like "Shift" or "Dead".
bool singleCharacter(const std::string& key) {
  if (key.empty()) return false;
  char32_t cp = 0;
  int extra = cp437::utf8Lead(static_cast<unsigned char>(key[0]), cp);
  return extra >= 0 && key.size() == static_cast<std::size_t>(extra) + 1;
}

}  // namespace

WebKey translateWebKey(const std::string& key, uint8_t modifiers) {
  const bool alt = (modifiers & WebAlt) != 0;
  const bool ctrl = (modifiers & WebCtrl) != 0;
  if (key == "Enter") {
    if (alt) return {WebKeyKind::ToggleFullscreen, 0, {}};
    return {WebKeyKind::Character, 13, {}};
  }
  if (key == "Escape") return {WebKeyKind::Character, 27, {}};
  if (key == "Backspace") return {WebKeyKind::Character, 8, {}};
  if (key == "Tab") return {WebKeyKind::Character, 9, {}};
  for (const NamedKey& e : ExtendedKeys)
    if (key == e.name) return {WebKeyKind::Extended, e.scan, {}};
  if (!singleCharacter(key) || (modifiers & WebMeta) != 0) return {WebKeyKind::None, 0, {}};
  const char c = key[0];
  const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
  // Ctrl with Alt is AltGr on some layouts: that one types text instead.
  if (ctrl && !alt) {
    if (!letter) return {WebKeyKind::None, 0, {}};
    return {WebKeyKind::Character, static_cast<uint8_t>((c | 0x20) - 'a' + 1), {}};
  }
  std::string text = cp437::fromUtf8(key);
  if (text.empty() || static_cast<unsigned char>(text[0]) < 32) return {WebKeyKind::None, 0, {}};
  return {WebKeyKind::Text, 0, text};
}
