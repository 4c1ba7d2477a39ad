// startfolder_posix.cpp -- where the game plays on Linux: the current directory, which the installed
// launcher made for this run with the game's GRAPH and PIC linked in.
#include <filesystem>

#include "platform/backend.h"

std::string backendStartDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string(".") : dir.string();
}

std::vector<ShownFolder> backendShownFolders() { return {}; }
