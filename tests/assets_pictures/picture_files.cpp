// picture_files.cpp -- reading the built palette and TIS pictures back for the picture tests.
#include "picture_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>

// Loads built files whole as bytes and decodes two formats from them, the binary TIS picture and
// the text palette. Faults are recorded as test failures without stopping the caller, so a test
// must check the number of pixels or colours before it indexes them. luminance and contrast turn
// the decoded colours into figures the tests can compare.
std::filesystem::path builtGameDir() { return TARVOSK_GAME_DIR; }

// A missing file gives an empty string, just as an empty one does.
std::string fileBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TisPicture readTis(const std::string& name) {
  TisPicture picture;
  picture.bytes = fileBytes(builtGameDir() / "PIC" / (name + ".TIS"));
  if (picture.bytes.size() < 6) {
    ADD_FAILURE() << name << ".TIS missing or too short";
    return picture;
  }
  auto byte = [&](size_t i) { return static_cast<uint8_t>(picture.bytes[i]); };
  // The header holds the last column and row, low byte first: a width of 640 is stored as 639,
  // bytes 127 and 2, and 127 + 2 * 256 + 1 gives 640.
  picture.width = (byte(0) | byte(1) << 8) + 1;
  picture.height = (byte(2) | byte(3) << 8) + 1;
  // Stops before any bytes that follow the picture; a file cut short yields fewer pixels than
  // width times height.
  size_t count = std::min(picture.bytes.size() - 4, static_cast<size_t>(picture.width) * picture.height);
  for (size_t i = 0; i < count; ++i) picture.pixels.push_back(byte(4 + i));
  return picture;
}

std::vector<Colour6> readPalette(const std::filesystem::path& gameDir) {
  std::string text = fileBytes(gameDir / "GRAPH" / "PALETTE.POF");
  std::vector<Colour6> colours;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "palette line " << colours.size() << " does not end with CR LF";
      break;
    }
    std::string line = text.substr(start, end - start);
    start = end + 2;
    EXPECT_EQ(line.size(), 8u) << "line " << colours.size() << ": \"" << line << "\"";
    int fields[3] = {-1, -1, -1};
    // Two-digit fields start at 0, 3 and 6. A field that is not two digits keeps -1 and fails the
    // range check; the colour is still added, so later indices stay right.
    for (int f = 0; f < 3 && line.size() >= 8; ++f) {
      std::string digits = line.substr(f * 3, 2);
      if (std::isdigit(static_cast<unsigned char>(digits[0])) && std::isdigit(static_cast<unsigned char>(digits[1])))
        fields[f] = std::stoi(digits);
      EXPECT_TRUE(fields[f] >= 0 && fields[f] <= 63) << "line " << colours.size() << ": \"" << line << "\"";
    }
    colours.push_back({fields[2], fields[0], fields[1]});  // green, blue, red on the line
  }
  return colours;
}

double luminance(Colour6 c) {
  auto linear = [](int v) {
    // Widens 6 bits to 8 by repeating the top bits, so 63 becomes 255 and 32 becomes 130.
    double s = (v << 2 | v >> 4) / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.red) + 0.7152 * linear(c.green) + 0.0722 * linear(c.blue);
}

double contrast(Colour6 a, Colour6 b) {
  double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
