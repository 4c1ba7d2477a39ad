// game_dir_test.h -- the base of the fixtures whose every test gets a game directory of its own.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/game_dir.h"

class GameDirTest : public ::testing::Test {
 protected:
  // The fixture's own game directory, made fresh for every test by makeGameDir in the
  // fixture's SetUp and removed after it; dir is its host path.
  std::unique_ptr<TempGameDir> gameDirectory;
  std::filesystem::path dir;

  void makeGameDir(const std::string& tag);
  void TearDown() override;

  void writeFile(const std::string& relative, const std::string& bytes);
  // The last n lines of the message log, oldest first.
  static std::vector<std::string> logTail(std::size_t n);
  // Where test snapshots go: the build's test-output folder.
  static std::string snapshotPath(const std::string& name) { return testOutputPath(name); }
};
