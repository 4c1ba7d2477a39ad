// doslisting.cpp -- a host directory's entries with their 8.3 names or aliases, each alias kept
// as it was first handed out.
#include "platform/core/doslisting.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include "platform/core/dosnames.h"
#include "platform/core/hostcalls.h"
#include "platform/core/shownfolders.h"

namespace {

struct ListingState {
  // Aliases handed out so far, per host directory: an alias stays what it was first seen
  // as while its host entry exists, whatever other programs add to the directory.
  std::map<std::string, std::map<std::string, std::string>> aliases;
  int error = 0;  // why the last listing found nothing: 0 when it was read
};

ListingState listing;

}  // namespace

void dosListingReset() { listing.aliases.clear(); }

int lastListingError() { return listing.error; }

std::vector<DosEntry> dosListing(const std::string& hostDirectory) {
  std::vector<DosEntry> entries;
  DIR* d = ::opendir(hostDirectory.c_str());
  listing.error = d ? 0 : errno;
  if (!d) return entries;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    int directory = hostEntryIsDirectory(*e);
    if (directory < 0) {
      struct stat st;
      if (::stat(joinHost(hostDirectory, name).c_str(), &st) != 0) continue;
      directory = S_ISDIR(st.st_mode);
    }
    entries.push_back({"", name, directory == 1, name[0] == '.'});
  }
  ::closedir(d);
  // A folder shown here is listed as one of its own, unless the directory holds that name itself.
  for (const std::string& name : foldersShownIn(hostDirectory)) {
    bool held = false;
    for (const DosEntry& e : entries) held = held || dosUpper(e.hostName) == dosUpper(name);
    if (!held) entries.push_back({"", name, true, false});
  }

  // Plain names first, so that an alias never takes a name a valid host name holds; a name
  // that another one differs from only in case keeps it only for the first in sorted order.
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return entries[a].hostName < entries[b].hostName; });
  std::set<std::string> taken;
  std::map<std::string, std::string>& known = listing.aliases[hostDirectory];
  for (DosEntry& e : entries) {
    auto it = known.find(e.hostName);
    if (it != known.end() && !taken.count(it->second)) {
      e.dosName = it->second;
      taken.insert(e.dosName);
    }
  }
  for (std::size_t i : order) {
    if (!entries[i].dosName.empty()) continue;
    std::string plain = plainDosName(entries[i].hostName);
    if (!plain.empty() && !taken.count(plain)) {
      entries[i].dosName = plain;
      taken.insert(plain);
    }
  }
  std::map<std::string, std::string> stillKnown;
  std::map<std::string, int> tried;
  for (std::size_t i : order) {
    if (entries[i].dosName.empty()) {
      entries[i].dosName = aliasFor(entries[i].hostName, taken, tried);
      taken.insert(entries[i].dosName);
    }
    if (entries[i].dosName != plainDosName(entries[i].hostName)) stillKnown[entries[i].hostName] = entries[i].dosName;
  }
  known = std::move(stillKnown);
  return entries;
}
