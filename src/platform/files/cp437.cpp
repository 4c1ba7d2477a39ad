// cp437.cpp -- conversion between code page 437 and the terminal's UTF-8.
#include "platform/files/cp437.h"

namespace cp437 {

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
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
    auto code = static_cast<unsigned char>(c);
    // Control codes stay control codes on the terminal (line ends, the bell).
    if (code < 32 || code == 127)
      out += c;
    else
      appendUtf8(out, CodePoints[code]);
  }
  return out;
}

namespace {

// Converts like fromUtf8; a byte that starts no whole character is handed to `odd`, and so is
// every byte of a character without a code when `keepUnknown` is false.
template <typename Odd>
std::string convertFromUtf8(const std::string& text, bool keepUnknown, Odd odd) {
  std::string out;
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    int extra = utf8Lead(static_cast<unsigned char>(text[i]), cp);
    bool valid = extra >= 0;
    for (int k = 1; valid && k <= extra; ++k) {
      if (i + static_cast<std::size_t>(k) >= text.size() ||
          (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    if (!valid) {
      odd(out, text[i]);
      ++i;
      continue;
    }
    int code = codeOf(cp);
    if (code >= 0) {
      out += static_cast<char>(code);
    } else if (!keepUnknown) {
      for (int k = 0; k <= extra; ++k) odd(out, text[i + static_cast<std::size_t>(k)]);
    }
    i += 1 + static_cast<std::size_t>(extra);
  }
  return out;
}

void escapeByte(std::string& out, char c) {
  static const char digits[] = "0123456789abcdef";
  auto b = static_cast<unsigned char>(c);
  out += "\\x";
  out += digits[b >> 4];
  out += digits[b & 15];
}

}  // namespace

std::string fromUtf8(const std::string& text) {
  return convertFromUtf8(text, true, [](std::string&, char) {});
}

std::string fromUtf8Escaped(const std::string& text) {
  std::string converted = convertFromUtf8(text, false, escapeByte);
  std::string out;
  // Control codes would act on the terminal instead of being seen.
  for (char c : converted) {
    auto b = static_cast<unsigned char>(c);
    if (b < 32 || b == 127)
      escapeByte(out, c);
    else
      out += c;
  }
  return out;
}

}  // namespace cp437
