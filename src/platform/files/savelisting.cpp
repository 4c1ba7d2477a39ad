// savelisting.cpp -- the files of a folder with one extension, newest first, and when each was
// written as the player's clock reads it.
#include "platform/files/savelisting.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include "platform/core/hostcalls.h"

namespace {

// Changes ASCII letters only, whatever the locale; other bytes compare as they are.
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool endsInExtension(const std::string& name, const std::string& extension) {
  // A name that is nothing but the extension does not count. This also keeps the subtraction below
  // from wrapping round.
  if (name.size() <= extension.size()) return false;
  // Compares the tail letter by letter: for "GAME.sav" and ".SAV" it starts at index 8 - 4 = 4.
  for (std::size_t k = 0; k < extension.size(); ++k)
    if (upper(name[name.size() - extension.size() + k]) != upper(extension[k])) return false;
  return true;
}

}  // namespace

std::vector<ListedFile> filesNewestFirst(const std::string& folder, const std::string& extension) {
  std::vector<ListedFile> files;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return files;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (!endsInExtension(name, extension)) continue;
    const std::string path = folder + "/" + name;
    HostStamp stamp;
    // An entry whose stamp cannot be had, say because it was deleted since readdir named it, is
    // left out without failing the listing.
    if (!hostStampAt(path, stamp) || !S_ISREG(stamp.mode)) continue;
    files.push_back({path, stamp.seconds, static_cast<int64_t>(stamp.nanoseconds)});
  }
  ::closedir(dir);
  // readdir gives no useful order. Equal seconds fall to the nanoseconds, equal moments to the
  // path, so the result is the same on each call.
  std::sort(files.begin(), files.end(), [](const ListedFile& a, const ListedFile& b) {
    if (a.writtenSeconds != b.writtenSeconds) return a.writtenSeconds > b.writtenSeconds;
    if (a.writtenNanoseconds != b.writtenNanoseconds) return a.writtenNanoseconds > b.writtenNanoseconds;
    return a.hostPath < b.hostPath;
  });
  return files;
}

std::string localDateAndTime(int64_t seconds) {
  const std::time_t moment = static_cast<std::time_t>(seconds);
  const std::tm local = hostLocalTime(moment);
  char text[64];
  // tm_mon counts from 0 and tm_year from 1900: March 2024 is 2 and 124, shown as 03 and 24.
  std::snprintf(text, sizeof text, "%02d.%02d.%02d %02d:%02d", local.tm_mday, local.tm_mon + 1, local.tm_year % 100,
                local.tm_hour, local.tm_min);
  return text;
}
