// dos.cpp -- DOS paths over the host file system: drive C:, the current directory, and the
// resolution of a path's names (8.3 names and aliases) to the host's.
#include "platform/files/dos.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <vector>

#include "platform/backend.h"
#include "platform/core/dos.h"
#include "platform/core/doslisting.h"
#include "platform/core/dosnames.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"
#include "platform/core/shownfolders.h"

namespace {

struct DosState {
  std::string cwd;              // current directory as a host path
  bool cwdKnown;                // false until taken from the backend's start directory
  std::string cwdDos;           // the current directory in DOS form, "" until worked out
  std::string unresolved;       // the host path at which the last resolution failed
  std::string unresolvedWhole;  // the whole path it was on its way to
  int unresolvedError;          // and why: ENOENT, ENOTDIR, ENXIO for a drive that is not there
};

DosState dos = {"", false, "", "", "", 0};

// The DOS forms of current directories worked out before a reset, kept for the next run when a
// caller asked for it: a fuzzer starts every input in the same directory, whose parents need
// not be listed again each time.
struct KeptNames {
  bool keep = false;
  std::map<std::string, std::string> dosOf;  // host path -> DOS path
};

KeptNames kept;

// Remembers where a resolution stopped, on the way to the rest of the parts after `next`;
// returns the "" of a path that does not resolve.
std::string unresolvable(const std::string& host, int error, const std::vector<std::string>& parts = {},
                         std::size_t next = 0) {
  dos.unresolved = host;
  dos.unresolvedWhole = host;
  for (std::size_t i = next; i < parts.size(); ++i) dos.unresolvedWhole += "/" + dosUpper(parts[i]);
  dos.unresolvedError = error;
  return "";
}

std::string parentHost(const std::string& dir) {
  const std::string root = hostRootOf(dir);
  std::size_t slash = dir.rfind('/');
  return slash == std::string::npos || slash < root.size() ? root : dir.substr(0, slash);
}

const DosEntry* findEntry(const std::vector<DosEntry>& entries, const std::string& component) {
  std::string wanted = dosUpper(component);
  for (const DosEntry& e : entries)
    if (e.dosName == wanted) return &e;
  for (const DosEntry& e : entries)
    if (dosUpper(e.hostName) == wanted) return &e;
  return nullptr;
}

}  // namespace

void keepStartDirectoryNames(bool keep) {
  kept.keep = keep;
  if (!keep) kept.dosOf.clear();
}

void dosReset() {
  if (kept.keep && dos.cwdKnown && !dos.cwdDos.empty()) kept.dosOf[dos.cwd] = dos.cwdDos;
  dos.unresolved.clear();
  dos.unresolvedError = 0;
  dos.cwd.clear();
  dos.cwdKnown = false;
  dos.cwdDos.clear();
}

const std::string& currentHostDirectory() {
  if (!dos.cwdKnown) {
    std::filesystem::path start = std::filesystem::path(backendStartDirectory()).lexically_normal();
    dos.cwd = start.generic_string();
    const std::string root = hostRootOf(dos.cwd);
    while (dos.cwd.size() > root.size() && dos.cwd.back() == '/') dos.cwd.pop_back();
    if (dos.cwd.rfind(root, 0) != 0) dos.cwd = root;
    dos.cwdKnown = true;
    showFolders(dos.cwd, backendShownFolders());
  }
  return dos.cwd;
}

namespace {

// The DOS form of host path `rest` below the host directory `host`, whose DOS form is `prefix`.
std::string dosPathFrom(std::string prefix, std::string host, const std::string& rest) {
  std::string name;
  for (char c : rest + "/") {
    if (c != '/') {
      name += c;
      continue;
    }
    if (!name.empty() && name != ".") {
      std::string dosName = dosUpper(name);
      if (!holdsItsOwnName(name))
        for (const DosEntry& e : dosListing(host))
          if (e.hostName == name) dosName = e.dosName;
      prefix += "\\" + dosName;
      host = joinHost(host, name);
    }
    name.clear();
  }
  return prefix.size() == 2 ? prefix + "\\" : prefix;
}

// The DOS form of a host path on one of the host's drives.
std::string dosPathOnDrive(const std::string& host) {
  const std::string root = hostRootOf(host);
  return dosPathFrom(std::string(1, hostDriveOf(host)) + ":", root, host.substr(std::min(root.size(), host.size())));
}

}  // namespace

bool startOfDosPath(const std::string& dosPath, std::string& host, std::string& path) {
  path = dosPath;
  host = currentHostDirectory();
  if (path.size() >= 2 && path[1] == ':') {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
    const std::string root = hostRootOfDrive(drive);
    if (root.empty()) return false;
    path.erase(0, 2);
    // Another drive than the current directory's is seen from its root.
    if (drive != hostDriveOf(host)) {
      host = root;
      return true;
    }
  }
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) {
    host = hostRootOf(host);
    // Paths built on gameDir() start with the current directory: begin there instead of
    // listing every directory above it again.
    std::string here = currentDirectory().substr(2);
    if (here != "\\" && dosUpper(path).rfind(here, 0) == 0 &&
        (path.size() == here.size() || path[here.size()] == '\\' || path[here.size()] == '/')) {
      host = currentHostDirectory();
      path.erase(0, here.size());
    }
  }
  return true;
}

std::string resolveDosPath(const std::string& dosPath, bool allowMissingLast) {
  std::string host, path;
  if (!startOfDosPath(dosPath, host, path)) return unresolvable(dosPath, ENXIO);
  std::vector<std::string> parts;
  std::string part;
  for (char c : path + "\\") {
    if (c == '\\' || c == '/') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p == ".") continue;
    if (p == "..") {
      host = parentHost(host);
      continue;
    }
    bool last = i + 1 == parts.size();
    std::string wanted = dosUpper(p);
    if (holdsItsOwnName(wanted)) {
      struct stat st;
      std::string direct = shownHost(joinHost(host, wanted));
      if (::stat(direct.c_str(), &st) == 0) {
        if (!last && !S_ISDIR(st.st_mode)) return unresolvable(direct, ENOTDIR, parts, i + 1);
        host = direct;
        continue;
      }
    }
    std::vector<DosEntry> entries = dosListing(host);
    const DosEntry* e = findEntry(entries, p);
    if (!e) {
      // A directory that could not be read at all (its path too long for the host, no
      // permission) is the reason, not a missing entry in it.
      if (int error = lastListingError(); error != 0 && error != ENOENT && error != ENOTDIR)
        return unresolvable(host, error, parts, i);
      if (!(last && allowMissingLast)) return unresolvable(joinHost(host, dosUpper(p)), ENOENT, parts, i + 1);
      struct stat st;
      if (::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return unresolvable(host, ENOENT);
      return joinHost(host, dosUpper(p));
    }
    if (!last && !e->directory) return unresolvable(joinHost(host, e->hostName), ENOTDIR, parts, i + 1);
    host = shownHost(joinHost(host, e->hostName));
  }
  return host;
}

int lastUnresolvedError() { return dos.unresolvedError; }

std::string currentDirectory() {
  if (dos.cwdDos.empty() && kept.keep) {
    auto known = kept.dosOf.find(currentHostDirectory());
    if (known != kept.dosOf.end()) dos.cwdDos = known->second;
  }
  if (dos.cwdDos.empty()) dos.cwdDos = dosPathOnDrive(currentHostDirectory());
  return dos.cwdDos;
}

bool changeDirectory(const std::string& path) {
  if (path.size() == 2 && path[1] == ':') return !hostRootOfDrive(path[0]).empty();
  if (path.empty()) return false;
  std::string host = resolveDosPath(path, false);
  if (host.empty()) return false;
  struct stat st;
  if (::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  currentHostDirectory();
  dos.cwd = host;
  dos.cwdDos.clear();
  return true;
}

std::string hostPathOf(const std::string& dosPath) { return resolveDosPath(dosPath, true); }

std::string dosPathOf(const std::string& hostPath) {
  std::filesystem::path p = std::filesystem::path(hostPath);
  if (p.is_relative()) p = std::filesystem::path(currentHostDirectory()) / p;
  std::string normal = p.lexically_normal().generic_string();
  const std::string& here = currentHostDirectory();
  if (here != hostRootOf(here) && (normal == here || normal.rfind(here + "/", 0) == 0))
    return dosPathFrom(currentDirectory(), here, normal.substr(here.size()));
  return dosPathOnDrive(normal);
}

void noteUnresolved(const char* verb, const std::string& dosPath) {
  if (dos.unresolvedError == ENXIO) {
    noteHostFailure(std::string(verb) + " " + dosPath + ": there is no such drive here, only " + hostDriveLetters());
    noteFailureKind(FailureKind::NotFound);
    return;
  }
  std::string where = dos.unresolvedWhole == dos.unresolved ? "" : dos.unresolved + ": ";
  noteHostFailure(std::string(verb) + " " + dos.unresolvedWhole + ": " + where + hostReason(dos.unresolvedError));
}
