// keys.cpp -- the table of the browser's key names for the keys the keyboard buffer has a code for.
#include "platform/web/keys.h"

#include "platform/files/cp437.h"

namespace {

struct NamedKey {
  const char* key;
  HostKeyName name;
};

// The browser names the keypad's cursor block (Num Lock off) like the main one.
constexpr NamedKey NamedKeys[] = {
    {"Enter", HostKeyName::Enter},
    {"Escape", HostKeyName::Escape},
    {"Backspace", HostKeyName::Backspace},
    {"Tab", HostKeyName::Tab},
    {"ArrowUp", HostKeyName::Up},
    {"ArrowDown", HostKeyName::Down},
    {"ArrowLeft", HostKeyName::Left},
    {"ArrowRight", HostKeyName::Right},
    {"Home", HostKeyName::Home},
    {"End", HostKeyName::End},
    {"PageUp", HostKeyName::PageUp},
    {"PageDown", HostKeyName::PageDown},
    {"Insert", HostKeyName::Insert},
    {"Delete", HostKeyName::Delete},
    {"F1", HostKeyName::F1},
    {"F2", HostKeyName::F2},
    {"F3", HostKeyName::F3},
    {"F4", HostKeyName::F4},
    {"F5", HostKeyName::F5},
    {"F6", HostKeyName::F6},
    {"F7", HostKeyName::F7},
    {"F8", HostKeyName::F8},
    {"F9", HostKeyName::F9},
    {"F10", HostKeyName::F10},
};

// One character: a single code point, not a key name like "Shift" or "Dead".
bool singleCharacter(const std::string& key) {
  if (key.empty()) return false;
  char32_t cp = 0;
  int extra = cp437::utf8Lead(static_cast<unsigned char>(key[0]), cp);
  return extra >= 0 && key.size() == static_cast<std::size_t>(extra) + 1;
}

}  // namespace

HostKey webHostKey(const std::string& key, uint8_t modifiers) {
  HostKey k;
  k.shift = (modifiers & WebShift) != 0;
  k.ctrl = (modifiers & WebCtrl) != 0;
  k.alt = (modifiers & WebAlt) != 0;
  for (const NamedKey& n : NamedKeys) {
    if (key == n.key) {
      k.name = n.name;
      return k;
    }
  }
  // A character key with Meta held is nothing for the game.
  if (!singleCharacter(key) || (modifiers & WebMeta) != 0) return k;
  const char c = key[0];
  if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) k.letter = static_cast<char>(c | 0x20);
  // The browser tells the typed text with the key itself.
  k.text = key;
  return k;
}
