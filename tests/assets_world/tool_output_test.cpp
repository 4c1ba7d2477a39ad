// tool_output_test.cpp -- the asset tool makes the same map, view tiles and face pictures on every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "world_files.h"

namespace {

namespace fs = std::filesystem;

// Runs the asset tool once more into a temporary directory and compares what it writes, byte for
// byte, with the files in the built game directory. The scratch directory lives as long as the
// test body, so it is also cleared away when an ASSERT leaves early. File names are gathered
// first, partly from the built directory itself, and then each is read from both places.
struct ScratchDir {
  fs::path path = fs::temp_directory_path() /
                  ("tarvosk-world-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                   std::to_string(reinterpret_cast<uintptr_t>(this)));
  ScratchDir() { fs::create_directories(path); }
  ~ScratchDir() {
    // With an error code remove_all reports a failure instead of throwing, and an exception
    // leaving a destructor would end the whole test program.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
};

TEST(AssetTool, MakesTheSameMapTilesAndFacesOnASecondRun) {
  fs::path tool = builtGameDir().parent_path() / "tools" / "tarvosk_assets";
  ASSERT_TRUE(fs::exists(tool)) << tool;
  ScratchDir scratch;
  fs::path game = scratch.path / "game", sheets = scratch.path / "sheets";
  fs::path data = fs::path(TARVOSK_SOURCE_DIR) / "tools" / "data";
  std::string command = "\"" + tool.string() + "\" \"" + game.string() + "\" \"" + sheets.string() + "\" \"" +
                        data.string() + "\" > /dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::vector<std::string> files{"001.LAB"};
  for (const TileCase& c : allTileCases())
    for (const char* extension : {".TI1", ".TI2", ".TI3"}) files.push_back(c.name + extension);
  // The pictures of the special squares' faces: kind, place and corner, as "EISVL1.TIS".
  for (const fs::directory_entry& entry : fs::directory_iterator(builtGameDir() / "PIC"))
    if (entry.path().extension() == ".TIS" && entry.path().stem().string().size() == 6)
      files.push_back(entry.path().filename().string());
  // Guards the directory scan: had it found no faces, the loop below would pass without comparing
  // one.
  for (const char* face : {"EISVL1.TIS", "GITR20.TIS", "WASLS0.TIS"})
    EXPECT_TRUE(std::find(files.begin(), files.end(), face) != files.end()) << face;
  for (const std::string& file : files) {
    std::string again = readWholeFile(game / "PIC" / file);
    // A missing file reads as empty, so two missing files would count as equal without this check.
    EXPECT_FALSE(again.empty()) << file;
    EXPECT_TRUE(again == readWholeFile(builtGameDir() / "PIC" / file)) << file << " differs between runs";
  }
}

}  // namespace
