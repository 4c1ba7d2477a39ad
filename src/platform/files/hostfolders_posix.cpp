// hostfolders_posix.cpp -- the player's files in the desktop's XDG folders.
#include <cstdlib>
#include <filesystem>

#include "platform/core/hostfolders.h"

std::string hostSaveFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative XDG_DATA_HOME is to be ignored, as the desktop's rules say.
  if (data != nullptr && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return {};
    base = std::string(home) + "/.local/share";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/tarvosk/saves";
}

std::string hostSettingsFile() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // A relative XDG_CONFIG_HOME is to be ignored, as the desktop's rules say.
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return {};
    base = std::filesystem::path(home) / ".config";
  }
  return (base / "tarvosk" / "settings.ini").string();
}

const char* hostSaveFolderVariables() { return "XDG_DATA_HOME nor HOME"; }

bool hostFoldersInProfile() { return false; }
