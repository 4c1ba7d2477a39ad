// keys.cpp -- the PC's codes for Enter, Escape, control letters and the extended keys.
#include "platform/sdl/keys.h"

namespace {

struct ExtendedKey {
  SDL_Keycode key;
  uint8_t scan;
};

constexpr ExtendedKey ExtendedKeys[] = {
    {SDLK_UP, 72},  {SDLK_DOWN, 80},   {SDLK_LEFT, 75},     {SDLK_RIGHT, 77},  {SDLK_HOME, 71},
    {SDLK_END, 79}, {SDLK_PAGEUP, 73}, {SDLK_PAGEDOWN, 81}, {SDLK_INSERT, 82}, {SDLK_DELETE, 83},
    {SDLK_F1, 59},  {SDLK_F2, 60},     {SDLK_F3, 61},       {SDLK_F4, 62},     {SDLK_F5, 63},
    {SDLK_F6, 64},  {SDLK_F7, 65},     {SDLK_F8, 66},       {SDLK_F9, 67},     {SDLK_F10, 68},
};

// With Num Lock off the keypad is the PC's second cursor block.
constexpr ExtendedKey KeypadKeys[] = {
    {SDLK_KP_8, 72}, {SDLK_KP_2, 80}, {SDLK_KP_4, 75}, {SDLK_KP_6, 77}, {SDLK_KP_7, 71},
    {SDLK_KP_1, 79}, {SDLK_KP_9, 73}, {SDLK_KP_3, 81}, {SDLK_KP_0, 82}, {SDLK_KP_PERIOD, 83},
};

}  // namespace

KeyResult translateKey(SDL_Keycode key, uint16_t modifiers) {
  bool alt = (modifiers & KMOD_ALT) != 0;
  bool ctrl = (modifiers & KMOD_CTRL) != 0;
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    if (alt) return {KeyKind::ToggleFullscreen, 0};
    return {KeyKind::Character, 13};
  }
  if (key == SDLK_ESCAPE) return {KeyKind::Character, 27};
  if (key == SDLK_BACKSPACE) return {KeyKind::Character, 8};
  if (key == SDLK_TAB) return {KeyKind::Character, 9};
  for (const ExtendedKey& e : ExtendedKeys)
    if (e.key == key) return {KeyKind::Extended, e.scan};
  if ((modifiers & KMOD_NUM) == 0)
    for (const ExtendedKey& e : KeypadKeys)
      if (e.key == key) return {KeyKind::Extended, e.scan};
  // Ctrl with Alt is AltGr on some layouts: that one types text instead.
  if (ctrl && !alt && key >= SDLK_a && key <= SDLK_z)
    return {KeyKind::Character, static_cast<uint8_t>(key - SDLK_a + 1)};
  return {KeyKind::None, 0};
}
