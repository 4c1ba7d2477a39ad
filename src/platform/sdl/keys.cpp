// keys.cpp -- the table of SDL's key codes for the keys the keyboard buffer has a code for.
#include "platform/sdl/keys.h"

namespace {

struct NamedKey {
  SDL_Keycode key;
  HostKeyName name;
};

constexpr NamedKey NamedKeys[] = {
    {SDLK_RETURN, HostKeyName::Enter},
    {SDLK_KP_ENTER, HostKeyName::Enter},
    {SDLK_ESCAPE, HostKeyName::Escape},
    {SDLK_BACKSPACE, HostKeyName::Backspace},
    {SDLK_TAB, HostKeyName::Tab},
    {SDLK_UP, HostKeyName::Up},
    {SDLK_DOWN, HostKeyName::Down},
    {SDLK_LEFT, HostKeyName::Left},
    {SDLK_RIGHT, HostKeyName::Right},
    {SDLK_HOME, HostKeyName::Home},
    {SDLK_END, HostKeyName::End},
    {SDLK_PAGEUP, HostKeyName::PageUp},
    {SDLK_PAGEDOWN, HostKeyName::PageDown},
    {SDLK_INSERT, HostKeyName::Insert},
    {SDLK_DELETE, HostKeyName::Delete},
    {SDLK_F1, HostKeyName::F1},
    {SDLK_F2, HostKeyName::F2},
    {SDLK_F3, HostKeyName::F3},
    {SDLK_F4, HostKeyName::F4},
    {SDLK_F5, HostKeyName::F5},
    {SDLK_F6, HostKeyName::F6},
    {SDLK_F7, HostKeyName::F7},
    {SDLK_F8, HostKeyName::F8},
    {SDLK_F9, HostKeyName::F9},
    {SDLK_F10, HostKeyName::F10},
};

// With Num Lock off the keypad is the PC's second cursor block.
constexpr NamedKey KeypadKeys[] = {
    {SDLK_KP_8, HostKeyName::Up},          {SDLK_KP_2, HostKeyName::Down},     {SDLK_KP_4, HostKeyName::Left},
    {SDLK_KP_6, HostKeyName::Right},       {SDLK_KP_7, HostKeyName::Home},     {SDLK_KP_1, HostKeyName::End},
    {SDLK_KP_9, HostKeyName::PageUp},      {SDLK_KP_3, HostKeyName::PageDown}, {SDLK_KP_0, HostKeyName::Insert},
    {SDLK_KP_PERIOD, HostKeyName::Delete},
};

// The main table comes first, so keypad Enter is Enter whatever Num Lock says. Keypad 8 is Up with
// Num Lock off and Other with it on, when its digit arrives as typed text instead.
HostKeyName nameOf(SDL_Keycode key, uint16_t modifiers) {
  for (const NamedKey& k : NamedKeys)
    if (k.key == key) return k.name;
  if ((modifiers & KMOD_NUM) == 0)
    for (const NamedKey& k : KeypadKeys)
      if (k.key == key) return k.name;
  return HostKeyName::Other;
}

}  // namespace

// Name and letter are filled independently: Alt+X gives the name Other, the letter 'x' and alt
// set, while F1 gives a name and leaves the letter at its default.
HostKey sdlHostKey(SDL_Keycode key, uint16_t modifiers) {
  HostKey k;
  k.name = nameOf(key, modifiers);
  // SDL's letter codes are consecutive and stay lower case under Shift, so Shift+C is 2 past
  // SDLK_a and yields 'c' with shift set.
  if (key >= SDLK_a && key <= SDLK_z) k.letter = static_cast<char>('a' + (key - SDLK_a));
  // Each of these masks covers the left and the right key, so either one sets the flag.
  k.shift = (modifiers & KMOD_SHIFT) != 0;
  k.ctrl = (modifiers & KMOD_CTRL) != 0;
  k.alt = (modifiers & KMOD_ALT) != 0;
  return k;
}
