// hostfolders.h -- where the player's own files lie on this host: hostfolders_posix.cpp (the desktop's
// XDG folders) or hostfolders_windows.cpp (the profile's application data).
#pragma once

#include <string>

// The save folder and the settings file as host paths; "" when the environment names no place.
std::string hostSaveFolder();
std::string hostSettingsFile();
// The variables that name the save folder, for the message when none is set.
const char* hostSaveFolderVariables();
// Whether the player's folders are a Windows profile's application data (else the desktop's XDG
// folders).
bool hostFoldersInProfile();
