// shownfolders.h -- folders that a host directory shows under a name without holding them: the
// DOS view sees them there, and their paths resolve to where they really are.
#pragma once

#include <string>
#include <vector>

#include "platform/backend.h"

void shownFoldersReset();
// From now on `hostDirectory` shows these folders (those before are forgotten).
void showFolders(const std::string& hostDirectory, const std::vector<ShownFolder>& folders);
// The host path a path stands for: the real folder for a shown one's path, else the path itself.
std::string shownHost(const std::string& host);
// The names of the folders a host directory shows.
std::vector<std::string> foldersShownIn(const std::string& hostDirectory);
