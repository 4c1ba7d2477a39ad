// hostfolders_windows.cpp -- the player's files in the Windows profile's application data.
#include <cstdlib>

#include "platform/core/hostfolders.h"
#include "platform/files/windowsfolders.h"

std::string hostSaveFolder() { return windowsSaveFolder(std::getenv("LOCALAPPDATA"), std::getenv("USERPROFILE")); }

std::string hostSettingsFile() { return windowsSettingsFile(std::getenv("APPDATA"), std::getenv("USERPROFILE")); }

const char* hostSaveFolderVariables() { return "LOCALAPPDATA nor USERPROFILE"; }

bool hostFoldersInProfile() { return true; }
