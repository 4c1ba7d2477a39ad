// hostkey.cpp -- the one translation of every backend's key presses into the keyboard buffer's codes.
#include "platform/input/hostkey.h"

#include "platform/core/keyinput.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"

namespace {

// Turns a host key press into keyboard buffer codes. Named keys are decided first, then Ctrl with
// a letter, and last the typed text in code page 437. translateHostKey only decides and leaves the
// buffer alone; takeHostKey pushes the result, or returns true, pushing nothing, when the caller
// has to switch fullscreen.
struct ExtendedName {
  HostKeyName name;
  uint8_t scan;
};

constexpr ExtendedName ExtendedNames[] = {
    {HostKeyName::Up, ScanUp},         {HostKeyName::Down, ScanDown},
    {HostKeyName::Left, ScanLeft},     {HostKeyName::Right, ScanRight},
    {HostKeyName::Home, ScanHome},     {HostKeyName::End, ScanEnd},
    {HostKeyName::PageUp, ScanPageUp}, {HostKeyName::PageDown, ScanPageDown},
    {HostKeyName::Insert, ScanInsert}, {HostKeyName::Delete, ScanDelete},
    {HostKeyName::F1, ScanF1},         {HostKeyName::F2, ScanF1 + 1},
    {HostKeyName::F3, ScanF1 + 2},     {HostKeyName::F4, ScanF1 + 3},
    {HostKeyName::F5, ScanF1 + 4},     {HostKeyName::F6, ScanF1 + 5},
    {HostKeyName::F7, ScanF1 + 6},     {HostKeyName::F8, ScanF1 + 7},
    {HostKeyName::F9, ScanF1 + 8},     {HostKeyName::F10, ScanF10},
};

void pushText(const std::string& cp437Text) {
  for (char c : cp437Text) keyboardPush(static_cast<uint8_t>(c));
}

}  // namespace

KeyPress translateHostKey(const HostKey& key) {
  switch (key.name) {
    case HostKeyName::Enter:
      if (key.alt) return {KeyPressKind::ToggleFullscreen, 0, {}};
      return {KeyPressKind::Character, KeyEnter, {}};
    case HostKeyName::Escape:
      return {KeyPressKind::Character, KeyEscape, {}};
    case HostKeyName::Backspace:
      return {KeyPressKind::Character, KeyBackspace, {}};
    case HostKeyName::Tab:
      // Shift+Tab has to arrive as an extended code: takesKey in focus.cpp moves the focus
      // backwards on that alone.
      if (key.shift) return {KeyPressKind::Extended, ScanBackTab, {}};
      return {KeyPressKind::Character, KeyTab, {}};
    case HostKeyName::Other:
      break;
    default:
      for (const ExtendedName& e : ExtendedNames)
        if (e.name == key.name) return {KeyPressKind::Extended, e.scan, {}};
      // A name the table lacks goes on to the Ctrl and text handling, as Other does.
      break;
  }
  // Ctrl with Alt is AltGr on some layouts: that one types text instead.
  if (key.ctrl && !key.alt) {
    if (key.letter < 'a' || key.letter > 'z') return {};
    // Letters become the control codes 1 to 26: 'c' gives 99 - 97 + 1 = 3.
    return {KeyPressKind::Character, static_cast<uint8_t>(key.letter - 'a' + 1), {}};
  }
  std::string text = cp437::fromUtf8(key.text);
  // Only the first character is tested. The cast matters where char is signed: codes from 128 up
  // would be negative there and be dropped as control codes.
  if (text.empty() || static_cast<unsigned char>(text[0]) < 32) return {};
  return {KeyPressKind::Text, 0, text};
}

bool takeHostKey(const HostKey& key) {
  KeyPress press = translateHostKey(key);
  switch (press.kind) {
    case KeyPressKind::Character:
      keyboardPush(press.code);
      return false;
    case KeyPressKind::Extended:
      keyboardPushExtended(press.code);
      return false;
    case KeyPressKind::Text:
      pushText(press.text);
      return false;
    case KeyPressKind::ToggleFullscreen:
      return true;
    case KeyPressKind::None:
      return false;
  }
  return false;
}

void takeTypedText(const std::string& utf8) { pushText(cp437::fromUtf8(utf8)); }
