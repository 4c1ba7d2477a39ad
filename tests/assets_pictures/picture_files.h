// picture_files.h -- reading the built palette and TIS pictures back for the picture tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct TisPicture {
  int width = 0;  // from the header
  int height = 0;
  std::vector<uint8_t> pixels;  // row by row
  std::string bytes;            // the whole file
};

struct Colour6 {
  int red, green, blue;  // 0..63
};

std::filesystem::path builtGameDir();
std::string fileBytes(const std::filesystem::path& file);
// The picture as stored; ADD_FAILURE and an empty picture when the file is missing.
TisPicture readTis(const std::string& name);
// Parses GRAPH/PALETTE.POF (green, blue, red on each line).
std::vector<Colour6> readPalette(const std::filesystem::path& gameDir);
// Contrast ratio of two colours as the eye sees them, 1 (equal) to 21 (black on white).
double contrast(Colour6 a, Colour6 b);
double luminance(Colour6 c);
