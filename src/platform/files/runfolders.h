// runfolders.h -- the folders of single games in the player's data folder, where the program itself
// gives each run one (on Windows; on Linux the installed launcher does): a fresh one with its own
// TEMPORY, and the ones left behind by a game that was ended from outside.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

// A run's folder in the data folder: "run." and six lower-case letters or digits worked out from
// the number (one name for one number, told apart without regard to case).
std::string runFolderName(uint64_t number);

// A run's folder that a game no longer plays in: older than a minute (a game just started may
// not hold its lock yet) and its lock held by nobody.
constexpr int64_t StaleRunAfterSeconds = 60;
struct RunFolderEntry {
  std::string name;
  bool directory = false;  // a folder itself, not a file or a link
  int64_t ageSeconds = 0;  // since it was last changed
  bool lockHeld = false;   // a game holds the folder's lock
};
bool runFolderIsStale(const RunFolderEntry& entry);
// Removes the stale runs' folders in the data folder.
void removeStaleRuns(const std::string& dataFolder, std::time_t now);

// Makes a fresh run's folder with an empty TEMPORY in the data folder (which is made as well where
// it is missing), named from `seed` onwards until a name is free. Its host path, or "" with
// `cause`: "cannot create <folder>: <the system's reason>".
std::string makeRunFolder(const std::string& dataFolder, uint64_t seed, std::string& cause);

// The GRAPH or PIC a run plays with: the player's own folder of that name in the data folder
// where there is one, else the game's beside the program.
std::string gameFolderOfRun(const std::string& dataFolder, const std::string& programFolder, const std::string& name);
