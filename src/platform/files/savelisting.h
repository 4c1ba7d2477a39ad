// savelisting.h -- the files of a folder with one extension, newest first, and when each was
// written as the player's clock reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ListedFile {
  std::string hostPath;
  int64_t writtenSeconds;      // the last write, in seconds of the host's clock
  int64_t writtenNanoseconds;  // and its fraction
};

// The regular files whose names end in the extension (any case), the newest first; two of the
// same moment in the order of their names. Empty when the folder cannot be read.
std::vector<ListedFile> filesNewestFirst(const std::string& folder, const std::string& extension);
// The moment as "DD.MM.YY HH:MM" in the host's local time.
std::string localDateAndTime(int64_t seconds);
