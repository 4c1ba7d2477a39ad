// dosfind.cpp -- the DOS search by pattern over a directory's listing, and a file's attributes.
#include "platform/files/dosfind.h"

#include <sys/stat.h>

#include "platform/core/dos.h"
#include "platform/core/doslisting.h"
#include "platform/core/dosnames.h"
#include "platform/core/hostcalls.h"

// Takes a DOS search as a snapshot: findFirst resolves the pattern's directory and gathers every
// matching DOS name into the FindState, and findNext only steps through that list. Files made or
// removed between calls therefore do not change a running search. fileAttributes keeps no state
// and asks the host afresh.
bool findFirst(const std::string& pattern, uint8_t attributes, FindState& state, std::string& name) {
  state = {};
  // The separator stays with the directory: "PIC\*.LAB" splits into "PIC\" and "*.LAB", "C:*.*"
  // into "C:" and "*.*".
  std::size_t cut = pattern.find_last_of("\\/:");
  std::string dirPart = cut == std::string::npos ? "" : pattern.substr(0, cut + 1);
  std::string namePart = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
  std::string dirHost = dirPart.empty() ? currentHostDirectory() : resolveDosPath(dirPart, false);
  struct stat st;
  if (dirHost.empty() || ::stat(dirHost.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  bool wantDirs = attributes & AttrDirectory;
  bool wantHidden = attributes & AttrHidden;
  // dosListing leaves the dot entries out, so they are added here, except at a root, which has no
  // parent.
  if (dirHost != hostRootOf(dirHost) && wantDirs)
    for (const char* dot : {".", ".."})
      if (patternMatches(namePart, dot)) state.names.push_back(dot);
  for (const DosEntry& e : dosListing(dirHost)) {
    if (e.directory && !wantDirs) continue;
    if (e.hidden && !wantHidden) continue;
    if (patternMatches(namePart, e.dosName)) state.names.push_back(e.dosName);
  }
  return findNext(state, name);
}

bool findNext(FindState& state, std::string& name) {
  if (state.next >= state.names.size()) return false;
  name = state.names[state.next++];
  return true;
}

int fileAttributes(const std::string& path) {
  std::string host = resolveDosPath(path, false);
  struct stat st;
  if (host.empty() || ::stat(host.c_str(), &st) != 0) return -1;
  int attributes = S_ISDIR(st.st_mode) ? AttrDirectory : AttrArchive;
  // The host root "/" leaves an empty leaf, hence the check before its first character.
  std::string leaf = host.substr(host.rfind('/') + 1);
  if (!leaf.empty() && leaf[0] == '.') attributes |= AttrHidden;
  // Only the owner's write bit counts, whoever runs the program.
  if (!(st.st_mode & S_IWUSR)) attributes |= AttrReadOnly;
  return attributes;
}
