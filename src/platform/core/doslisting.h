// doslisting.h -- a host directory's entries under their DOS names, aliases kept from one
// listing to the next.
#pragma once

#include <string>
#include <vector>

void dosListingReset();

struct DosEntry {
  std::string dosName;   // upper-case 8.3 name or its alias
  std::string hostName;  // the name on the host
  bool directory;        // a directory (symbolic links followed)
  bool hidden;           // the host name begins with a dot
};

// The entries of a host directory in the host's own order, "." and ".." left out.
std::vector<DosEntry> dosListing(const std::string& hostDirectory);
// Why the last listing found nothing: the system's error number, 0 when the directory was read.
int lastListingError();
