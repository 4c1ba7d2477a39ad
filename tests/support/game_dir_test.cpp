// game_dir_test.cpp -- the game directory of a fixture's test, and what its tests read back.
#include "support/game_dir_test.h"

#include "screen/messagelog.h"

void GameDirTest::makeGameDir(const std::string& tag) {
  gameDirectory = std::make_unique<TempGameDir>(tag);
  dir = gameDirectory->path;
}

void GameDirTest::TearDown() { gameDirectory.reset(); }

void GameDirTest::writeFile(const std::string& relative, const std::string& bytes) {
  gameDirectory->write(relative, bytes);
}

std::vector<std::string> GameDirTest::logTail(std::size_t n) {
  return std::vector<std::string>(messageLog().end() - static_cast<std::ptrdiff_t>(n), messageLog().end());
}
