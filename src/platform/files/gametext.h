// gametext.h -- a game text as written in the source, already in code page 437, and the mark of
// one kept in a table (trKey): the translations gather it, and it is looked up where it is shown.
#pragma once

#include <cstddef>
#include <string>

#include "platform/files/cp437.h"

struct GameText {
  char bytes[256]{};
  std::size_t length = 0;
  template <std::size_t N>
  consteval GameText(const char (&s)[N]) {
    static_assert(N <= 256, "a game text holds at most 255 characters");
    auto converted = cp437::convert(s);
    for (std::size_t i = 0; i < converted.length; ++i) bytes[i] = converted.bytes[i];
    length = converted.length;
  }
};

// The text itself, in German; the tables of the platform (the settings' names) use it too.
inline std::string trKey(const GameText& german) { return std::string(german.bytes, german.length); }
