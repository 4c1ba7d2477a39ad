// playerfiles.h -- the player's own files on the host: the save folder, whole writes that survive faults, bounded
// reads.
#pragma once

#include <cstddef>
#include <string>

// $XDG_DATA_HOME/tarvosk/saves, or ~/.local/share/tarvosk/saves (a relative XDG_DATA_HOME
// counts as unset); on Windows %LOCALAPPDATA%\tarvosk\saves. Empty without either. No slash at
// the end.
std::string saveFolderPath();
// What the problem is when saveFolderPath() is "": the variables that name it are not set.
std::string whySaveFolderUnknown();
// Whether the player's files lie in a Windows profile's application data, not in the desktop's
// XDG folders: the usage names the one of its host.
bool playerFilesInProfile();
// Creates the folder and the missing ones above it. False with the cause in plain words.
bool makeFolder(const std::string& hostPath, std::string& problem);

// Writes the file new beside its place, flushes it and then its folder to disk and only then
// renames it over the old one: the file is always either the old one or the new one, whole.
// False with the cause; the old file is then untouched and nothing is left beside it.
bool writeWholeFile(const std::string& hostPath, const std::string& content, std::string& problem);

enum class ReadOutcome { Read, Missing, NotAFile, TooLarge, Failed };
// Reads a regular file of at most limit bytes without ever waiting on it (a FIFO or a device
// is NotAFile). The cause in plain words when it is not Read.
ReadOutcome readWholeFile(const std::string& hostPath, std::size_t limit, std::string& content, std::string& problem);

// The regular file of the folder whose name ends in the extension (any case) written last;
// its host path, or empty when there is none.
std::string newestFileIn(const std::string& folder, const std::string& extension);
// Something of that name exists (a file, a folder, anything).
bool hostFileExists(const std::string& hostPath);
// False when the file exists and cannot be removed.
bool removeHostFile(const std::string& hostPath, std::string& problem);
