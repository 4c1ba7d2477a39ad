// windowsfolders.h -- the Windows forms of the player's folders and of a host path, worked out from the
// environment's words alone (no system call), so that every host can test them.
#pragma once

#include <string>

// The game's form of a Windows path: slashes for backslashes, the drive's letter in upper case and
// no slash at the end but the root's ("c:\Users\Ana\" -> "C:/Users/Ana", "d:" -> "D:/"). "" for a
// path that names no folder on a drive (a relative one, a share's "\\server\share").
std::string windowsHostPath(const std::string& path);
// The game's data folder, %LOCALAPPDATA%\tarvosk (else the profile's AppData\Local\tarvosk): the
// saves, the folders of the games being played and a GRAPH or PIC of the player's own.
std::string windowsDataFolder(const char* localAppData, const char* userProfile);
// The saves in %LOCALAPPDATA%\tarvosk\saves (else the profile's AppData\Local), the settings in
// %APPDATA%\tarvosk\settings.ini (else the profile's AppData\Roaming); "" when neither variable
// names a folder on a drive. Null stands for a variable that is not set.
std::string windowsSaveFolder(const char* localAppData, const char* userProfile);
std::string windowsSettingsFile(const char* appData, const char* userProfile);
