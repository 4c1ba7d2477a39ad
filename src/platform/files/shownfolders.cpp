// shownfolders.cpp -- the folders a host directory shows without holding them (a Windows run's
// folder shows the game's GRAPH and PIC beside the program, as Linux's run links them in).
#include "platform/core/shownfolders.h"

#include "platform/core/dosnames.h"
#include "platform/core/hostcalls.h"

namespace {

struct ShownState {
  std::string directory;             // the host directory that shows them
  std::vector<ShownFolder> folders;  // by name, with where each really is
};

ShownState shown;

}  // namespace

void shownFoldersReset() { shown = {}; }

void showFolders(const std::string& hostDirectory, const std::vector<ShownFolder>& folders) {
  shown.directory = hostDirectory;
  shown.folders = folders;
}

std::string shownHost(const std::string& host) {
  for (const ShownFolder& folder : shown.folders)
    if (hostSamePath(host, joinHost(shown.directory, folder.name))) return folder.hostFolder;
  return host;
}

std::vector<std::string> foldersShownIn(const std::string& hostDirectory) {
  std::vector<std::string> names;
  if (shown.folders.empty() || !hostSamePath(hostDirectory, shown.directory)) return names;
  for (const ShownFolder& folder : shown.folders) names.push_back(folder.name);
  return names;
}
