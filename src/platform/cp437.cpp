// cp437.cpp -- conversion between code page 437 and the terminal's UTF-8.
#include "platform/cp437.h"

namespace cp437 {

// Turns code page 437 text into UTF-8 and back, one character at a time. Going out, each byte from
// 32 up except 127 is looked up as a code point and encoded in one to three bytes; coming back,
// sequences are decoded, and what is malformed or has no code is dropped.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    // U+00E9 becomes C3 A9: 0xE9 >> 6 is 3, and its low six bits are 0x29.
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

std::string toUtf8(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Unsigned, so that codes from 128 up cannot become negative table indexes.
    auto code = static_cast<unsigned char>(c);
    // Control codes stay control codes on the terminal (line ends, the bell).
    if (code < 32 || code == 127)
      out += c;
    else
      appendUtf8(out, CodePoints[code]);
  }
  return out;
}

std::string fromUtf8(const std::string& text) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    int extra = utf8Lead(static_cast<unsigned char>(text[i]), cp);
    if (extra < 0) {
      ++i;
      continue;
    }
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= text.size() || (static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    // A broken sequence skips its lead byte alone, so the byte that broke it is tried as a lead
    // itself.
    i += valid ? 1 + extra : 1;
    if (!valid) continue;
    int code = codeOf(cp);
    if (code >= 0) out += static_cast<char>(code);
  }
  return out;
}

}  // namespace cp437
