// saves_fixture.h -- a game of known values in a copy of the game directory, and its save file.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/saveformat.h"
#include "support/game_dir.h"

class SavesTest : public ::testing::Test {
 protected:
  TempGameDir dir{"saves", /*withGameData=*/true};
  std::vector<std::string> delivered;  // PIC/001.LAB as the game reads it
  SavedGame game{};                    // every kind of value set: an opened gate, items, a long log

  void SetUp() override;
  // The save folder of this test's games, as a host path.
  std::string saveFolder() const;

 public:
  // The file with its checksum line written anew, so that only the rule under test is broken.
  static std::string resigned(const std::string& text);
  // The file with the field's line replaced (or removed, for an empty line); resigned.
  static std::string withLine(const std::string& text, const std::string& field, const std::string& line);
};
