// settingsfile.h -- the remembered settings in the player's configuration directory: where, read and written.
#pragma once

#include <string>

#include "platform/settings/settingtable.h"

// $XDG_CONFIG_HOME/tarvosk/settings.ini, or ~/.config/tarvosk/settings.ini; empty without either.
std::string settingsFilePath();
// The file's bytes: a missing file is an empty text. Opened without blocking and read only
// when it is a regular file of at most 64 KB; false with the reason in problem otherwise.
bool readSettingsText(const std::string& path, std::string& text, std::string& problem);
// A missing file is an empty choice; an unreadable or malformed one too, with the reason in problem.
SettingsChoice readSettingsFile(const std::string& path, std::string& problem);
// Written whole to a new file beside the one a link points to, synced, and renamed over it,
// with its mode kept. False with the reason (what failed, where, why) on failure.
bool writeSettingsText(const std::string& path, const std::string& text, std::string& problem);
// The file with these choices changed (unset ones stay as the file has them).
bool writeSettingsFile(const std::string& path, const SettingsChoice& change, std::string& problem);
