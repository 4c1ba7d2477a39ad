// runfolders.cpp -- the folders of single games in the player's data folder: named, made, and
// removed once the game that played in one is gone.
#include "platform/files/runfolders.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <vector>

#include "platform/core/dosnames.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"

namespace {

constexpr const char* RunPrefix = "run.";

// Every bit of the number changes every letter: names from neighbouring seeds look unrelated.
uint64_t mixed(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// Makes every folder of a path that is missing, as mkdir -p does.
int makeFolders(const std::string& folder) {
  int error = hostMakeFolder(folder);
  if (error == 0 || error == EEXIST) {
    struct stat st {};
    return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
  }
  if (error != ENOENT) return error;
  const std::string parent = std::filesystem::path(folder).parent_path().generic_string();
  if (parent.empty() || parent == folder) return error;
  if (int above = makeFolders(parent); above != 0) return above;
  error = hostMakeFolder(folder);
  return error == EEXIST ? 0 : error;
}

}  // namespace

std::string runFolderName(uint64_t number) {
  static const char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = RunPrefix;
  uint64_t bits = mixed(number);
  for (int i = 0; i < 6; ++i) {
    name += Letters[bits % 36];
    bits /= 36;
  }
  return name;
}

bool runFolderIsStale(const RunFolderEntry& entry) {
  return entry.directory && entry.name.size() > std::string(RunPrefix).size() && entry.name.rfind(RunPrefix, 0) == 0 &&
         entry.ageSeconds > StaleRunAfterSeconds && !entry.lockHeld;
}

void removeStaleRuns(const std::string& dataFolder, std::time_t now) {
  std::vector<std::string> stale;
  DIR* dir = ::opendir(dataFolder.c_str());
  if (dir == nullptr) return;
  while (dirent* e = ::readdir(dir)) {
    RunFolderEntry entry;
    entry.name = e->d_name;
    if (entry.name.rfind(RunPrefix, 0) != 0) continue;
    const std::string path = joinHost(dataFolder, entry.name);
    HostStamp stamp;
    std::string target;
    if (!hostStampAt(path, stamp) || hostLinkAt(path, target)) continue;
    entry.directory = S_ISDIR(stamp.mode);
    entry.ageSeconds = static_cast<int64_t>(now) - stamp.seconds;
    // Asked last: the lock of a folder too young or of the wrong kind is never taken to look.
    if (entry.directory && entry.ageSeconds > StaleRunAfterSeconds) entry.lockHeld = hostFolderLockHeld(path);
    if (runFolderIsStale(entry)) stale.push_back(path);
  }
  ::closedir(dir);
  // What cannot go now (a file in it still open) is tried again at the next start.
  for (const std::string& path : stale) hostRemoveTree(path);
}

std::string makeRunFolder(const std::string& dataFolder, uint64_t seed, std::string& cause) {
  if (int error = makeFolders(dataFolder); error != 0) {
    cause = "cannot create " + dataFolder + ": " + hostReason(error);
    return "";
  }
  for (uint64_t attempt = 0;; ++attempt) {
    std::string run = joinHost(dataFolder, runFolderName(seed + attempt));
    int error = hostMakeFolder(run);
    // Another game's name: the next one. A folder that says every name is taken is refusing.
    if (error == EEXIST && attempt < 100) continue;
    if (error != 0) {
      cause = "cannot create " + run + ": " + hostReason(error);
      return "";
    }
    const std::string tempory = joinHost(run, "TEMPORY");
    if (error = hostMakeFolder(tempory); error != 0) {
      cause = "cannot create " + tempory + ": " + hostReason(error);
      hostRemoveTree(run);
      return "";
    }
    return run;
  }
}

std::string gameFolderOfRun(const std::string& dataFolder, const std::string& programFolder, const std::string& name) {
  std::string own = joinHost(dataFolder, name);
  struct stat st {};
  std::string target;
  if (::stat(own.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && !hostLinkAt(own, target)) return own;
  return joinHost(programFolder, name);
}
