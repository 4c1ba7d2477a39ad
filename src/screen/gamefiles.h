// gamefiles.h -- where the game's own files lie: the start directory and the folders under it.
#pragma once

#include <string>

// The start directory with a backslash appended: the prefix of the game's file paths.
// Set once at the start of a run.
const std::string& gameDir();
void setGameDir(const std::string& dosPrefix);

// A file in one of the game's folders, through gameDir().
std::string picPath(const std::string& fileName);      // PIC: pictures, view tiles, the maps
std::string graphPath(const std::string& fileName);    // GRAPH: the driver and the palette
std::string temporyPath(const std::string& fileName);  // TEMPORY: working copies, dialog backgrounds
