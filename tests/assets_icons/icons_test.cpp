// icons_test.cpp -- the item pictures of the built game directory: readable POF, small enough, all there, repeatable.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr int ItemPictures = 111;  // 000, the pointer, and one for each catalogue entry
constexpr int MaxSize = 15;
constexpr unsigned char Transparent = 254;

std::string pictureName(int item) {
  char name[8];
  std::snprintf(name, sizeof name, "%03d", item);
  return name;
}

std::string readBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Pof {
  bool ok = true;     // every row ended in CR LF and no byte was a text-file control code
  std::string fault;  // what was wrong
  std::vector<std::string> rows;
};

// Reads a picture the strict way the game's files are written: rows of pixels, each ended by CR LF.
Pof parsePof(const std::string& bytes) {
  Pof pof;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find('\r', at);
    if (end == std::string::npos || end + 1 >= bytes.size() || bytes[end + 1] != '\n') {
      pof.ok = false;
      pof.fault = "row " + std::to_string(pof.rows.size()) + " does not end in CR LF";
      return pof;
    }
    std::string row = bytes.substr(at, end - at);
    if (row.find('\x1A') != std::string::npos) pof.ok = false, pof.fault = "colour 26 in a row";
    if (!row.empty() && row[0] == '\n') pof.ok = false, pof.fault = "row starts with colour 10";
    pof.rows.push_back(row);
    at = end + 2;
  }
  return pof;
}

bool opaque(const Pof& pof, int x, int y) {
  return y < static_cast<int>(pof.rows.size()) && x < static_cast<int>(pof.rows[y].size()) &&
         static_cast<unsigned char>(pof.rows[y][x]) != Transparent;
}

std::filesystem::path pictureDir() { return std::filesystem::path(TARVOSK_GAME_DIR) / "PIC"; }

TEST(ItemPictures, EveryPictureIsAReadableSmallPofWithSomethingInIt) {
  for (int item = 0; item < ItemPictures; ++item) {
    std::filesystem::path path = pictureDir() / (pictureName(item) + ".POF");
    SCOPED_TRACE(path.filename().string());
    ASSERT_TRUE(std::filesystem::exists(path));
    Pof pof = parsePof(readBytes(path));
    EXPECT_TRUE(pof.ok) << pof.fault;
    EXPECT_GE(pof.rows.size(), 1u);
    EXPECT_LE(pof.rows.size(), static_cast<size_t>(MaxSize));
    int painted = 0;
    for (int y = 0; y < static_cast<int>(pof.rows.size()); ++y) {
      EXPECT_LE(pof.rows[y].size(), static_cast<size_t>(MaxSize)) << "row " << y;
      for (int x = 0; x < static_cast<int>(pof.rows[y].size()); ++x) painted += opaque(pof, x, y);
    }
    EXPECT_GT(painted, 0);
  }
}

TEST(ItemPictures, PointerTipIsTheTopLeftPixel) {
  Pof pof = parsePof(readBytes(pictureDir() / "000.POF"));
  EXPECT_TRUE(opaque(pof, 0, 0));
  // The arrow runs down and to the right from its tip, so its top row holds little more than the tip.
  EXPECT_TRUE(opaque(pof, 0, 1));
  EXPECT_FALSE(opaque(pof, 2, 0));
}

TEST(ItemPictures, DifferentItemsLookDifferent) {
  // Only the four separators share a picture; the ten keys and the spells of both schools must not.
  const std::set<int> separators = {32, 53, 75, 109};
  std::string separator = readBytes(pictureDir() / "032.POF");
  std::set<std::string> seen;
  for (int item = 1; item < ItemPictures; ++item) {
    std::string bytes = readBytes(pictureDir() / (pictureName(item) + ".POF"));
    if (separators.count(item)) {
      EXPECT_EQ(bytes, separator) << item;
      continue;
    }
    EXPECT_TRUE(seen.insert(bytes).second) << "picture " << item << " repeats an earlier one";
  }
}

TEST(ItemPictures, TheToolWritesTheSameBytesEveryRun) {
  std::filesystem::path tool = std::filesystem::path(TARVOSK_GAME_DIR) / ".." / "tools" / "tarvosk_assets";
  ASSERT_TRUE(std::filesystem::exists(tool));
  std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("tarvosk-icons-" + std::to_string(::getpid()));
  std::filesystem::remove_all(scratch);
  std::string data = std::string(TARVOSK_SOURCE_DIR) + "/tools/data";
  std::string command = "\"" + tool.string() + "\" \"" + (scratch / "game").string() + "\" \"" +
                        (scratch / "sheets").string() + "\" \"" + data + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0);
  for (int item = 0; item < ItemPictures; ++item) {
    std::string name = pictureName(item) + ".POF";
    EXPECT_EQ(readBytes(scratch / "game" / "PIC" / name), readBytes(pictureDir() / name)) << name;
  }
  std::filesystem::remove_all(scratch);
}

}  // namespace
