// line_rules.h -- the text-file line rules written out once more, plainly, for the fuzzers to
// hold the game's reader against.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The lines a reader gets from these bytes, read as the game reads (at least one line).
inline std::vector<std::string> modelLines(const std::string& bytes) {
  std::string text = bytes.substr(0, bytes.find('\x1A'));
  std::vector<std::string> lines;
  std::size_t at = 0;
  do {
    std::size_t end = text.find('\r', at);
    std::string line = text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    lines.push_back(line.substr(0, 255));
    if (end == std::string::npos) {
      at = text.size();
    } else {
      at = end + 1;
      if (at < text.size() && text[at] == '\n') ++at;
    }
  } while (at < text.size());
  return lines;
}

inline std::string modelWritten(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += line + "\r\n";
  return out;
}
