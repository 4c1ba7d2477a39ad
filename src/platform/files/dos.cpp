// dos.cpp -- the host file system seen as drive C: with 8.3 names, aliases and the current directory.
#include "platform/files/dos.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>

#include "platform/backend.h"
#include "platform/core/dos.h"
#include "platform/core/hostfailure.h"

namespace {

struct DosState {
  std::string cwd;     // current directory as a host path
  bool cwdKnown;       // false until taken from the backend's start directory
  std::string cwdDos;  // the current directory in DOS form, "" until worked out
  // Aliases handed out so far, per host directory: an alias stays what it was first seen
  // as while its host entry exists, whatever other programs add to the directory.
  std::map<std::string, std::map<std::string, std::string>> aliases;
  std::string unresolved;       // the host path at which the last resolution failed
  std::string unresolvedWhole;  // the whole path it was on its way to
  int unresolvedError;          // and why: ENOENT, ENOTDIR, ENXIO for a drive that is not there
  int lockFd;                   // the game directory, held locked for the whole run; -1 before
  int listingError;             // why the last directory listing found nothing: 0 when it was read
};

DosState dos = {"", false, "", {}, "", "", 0, -1, 0};

// The DOS forms of current directories worked out before a reset, kept for the next run when a
// caller asked for it: a fuzzer starts every input in the same directory, whose parents need
// not be listed again each time.
struct KeptNames {
  bool keep = false;
  std::map<std::string, std::string> dosOf;  // host path -> DOS path
};

KeptNames kept;

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Remembers where a resolution stopped, on the way to the rest of the parts after `next`;
// returns the "" of a path that does not resolve.
std::string unresolvable(const std::string& host, int error, const std::vector<std::string>& parts = {},
                         std::size_t next = 0) {
  dos.unresolved = host;
  dos.unresolvedWhole = host;
  for (std::size_t i = next; i < parts.size(); ++i) dos.unresolvedWhole += "/" + upper(parts[i]);
  dos.unresolvedError = error;
  return "";
}

bool validDosChar(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u >= 128 || u <= 32) return false;
  if (std::isalnum(u)) return true;
  return std::string_view("!#$%&'()-@^_`{}~").find(c) != std::string_view::npos;
}

// The upper-cased host name when it is a valid 8.3 name, else "".
std::string plainDosName(const std::string& host) {
  std::string name = upper(host);
  std::size_t dot = name.find('.');
  if (dot == 0) return "";
  if (dot != std::string::npos && name.find('.', dot + 1) != std::string::npos) return "";
  std::string base = name.substr(0, dot);
  std::string ext = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || ext.size() > 3) return "";
  if (dot != std::string::npos && ext.empty()) return "";
  for (char c : base + ext)
    if (!validDosChar(c)) return "";
  return name;
}

std::string keepValid(const std::string& s, std::size_t limit) {
  std::string out;
  for (char c : upper(s))
    if (validDosChar(c) && out.size() < limit) out += c;
  return out;
}

// `tried` holds, per shortened stem and number of digits, the first number not yet known to be
// taken: names only ever join `taken` during one listing, so a search goes on where the last one
// with the same candidates stopped. Stems that differ only past the shortened part share their
// candidates ("PULSE-AB" and "PULSE-CD" both make "PULSE-~1"); a temporary folder of a thousand
// such names would else try half a million candidates before the game shows its first picture.
std::string aliasFor(const std::string& host, const std::set<std::string>& taken, std::map<std::string, int>& tried) {
  std::string name = host;
  while (!name.empty() && name[0] == '.') name.erase(0, 1);
  std::size_t dot = name.rfind('.');
  std::string base = keepValid(name.substr(0, dot), 8);
  std::string ext = dot == std::string::npos ? "" : keepValid(name.substr(dot + 1), 3);
  if (base.empty()) base = "_";
  const std::string dotExt = ext.empty() ? "" : "." + ext;
  for (std::size_t digits = 1, first = 1;; ++digits, first *= 10) {
    // "~" and the digits take their room from the end of the stem.
    const std::string stem = base.substr(0, digits < 7 ? 7 - digits : 0);
    int& n = tried.try_emplace(std::to_string(digits) + "/" + stem + "/" + ext, static_cast<int>(first)).first->second;
    for (; n < static_cast<int>(first * 10); ++n) {
      std::string candidate = stem + "~" + std::to_string(n) + dotExt;
      if (!taken.count(candidate)) return candidate;
    }
  }
}

std::string joinHost(const std::string& dir, const std::string& name) {
  return dir == "/" ? "/" + name : dir + "/" + name;
}

std::string parentHost(const std::string& dir) {
  std::size_t slash = dir.rfind('/');
  return slash == 0 || slash == std::string::npos ? "/" : dir.substr(0, slash);
}

const DosEntry* findEntry(const std::vector<DosEntry>& entries, const std::string& component) {
  std::string wanted = upper(component);
  for (const DosEntry& e : entries)
    if (e.dosName == wanted) return &e;
  for (const DosEntry& e : entries)
    if (upper(e.hostName) == wanted) return &e;
  return nullptr;
}

// DOS pattern match in the manner of the old file control blocks: both sides padded to
// 8 + 3 characters, "*" fills its part with "?", and "?" also matches the padding.
std::string fcbForm(const std::string& name, bool pattern) {
  std::string base = name, ext;
  if (name != "." && name != "..") {
    std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
      base = name.substr(0, dot);
      ext = name.substr(dot + 1);
    }
  }
  auto pad = [pattern](const std::string& part, std::size_t width) {
    std::string out;
    for (char c : part) {
      if (out.size() >= width) break;
      if (pattern && c == '*') {
        out.append(width - out.size(), '?');
        break;
      }
      out += c;
    }
    out.append(width - std::min(width, out.size()), ' ');
    return out;
  };
  return pad(upper(base), 8) + pad(upper(ext), 3);
}

bool patternMatches(const std::string& pattern, const std::string& name) {
  std::string p = fcbForm(pattern, true), n = fcbForm(name, false);
  for (std::size_t i = 0; i < p.size(); ++i)
    if (p[i] != '?' && p[i] != n[i]) return false;
  return true;
}

// A host name that is its own upper-case 8.3 name, without a "~", always keeps that name in
// the listing: its case variants sort after it and every alias carries a "~". Such names are
// taken without listing their directory, which every picture and map read would pay for.
bool holdsItsOwnName(const std::string& host) {
  return host.find('~') == std::string::npos && plainDosName(host) == host;
}

}  // namespace

void keepStartDirectoryNames(bool keep) {
  kept.keep = keep;
  if (!keep) kept.dosOf.clear();
}

void dosReset() {
  if (kept.keep && dos.cwdKnown && !dos.cwdDos.empty()) kept.dosOf[dos.cwd] = dos.cwdDos;
  if (dos.lockFd >= 0) ::close(dos.lockFd);
  dos.lockFd = -1;
  dos.unresolved.clear();
  dos.unresolvedError = 0;
  dos.cwd.clear();
  dos.cwdKnown = false;
  dos.cwdDos.clear();
  dos.aliases.clear();
}

const std::string& currentHostDirectory() {
  if (!dos.cwdKnown) {
    std::filesystem::path start = std::filesystem::path(backendStartDirectory()).lexically_normal();
    dos.cwd = start.string();
    while (dos.cwd.size() > 1 && dos.cwd.back() == '/') dos.cwd.pop_back();
    if (dos.cwd.empty() || dos.cwd[0] != '/') dos.cwd = "/";
    dos.cwdKnown = true;
  }
  return dos.cwd;
}

std::vector<DosEntry> dosListing(const std::string& hostDirectory) {
  std::vector<DosEntry> entries;
  DIR* d = ::opendir(hostDirectory.c_str());
  dos.listingError = d ? 0 : errno;
  if (!d) return entries;
  while (dirent* e = ::readdir(d)) {
    std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    bool directory = e->d_type == DT_DIR;
    if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) {
      struct stat st;
      if (::stat(joinHost(hostDirectory, name).c_str(), &st) != 0) continue;
      directory = S_ISDIR(st.st_mode);
    }
    entries.push_back({"", name, directory, name[0] == '.'});
  }
  ::closedir(d);

  // Plain names first, so that an alias never takes a name a valid host name holds; a name
  // that another one differs from only in case keeps it only for the first in sorted order.
  std::vector<std::size_t> order(entries.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return entries[a].hostName < entries[b].hostName; });
  std::set<std::string> taken;
  std::map<std::string, std::string>& known = dos.aliases[hostDirectory];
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
      std::string dosName = upper(name);
      if (!holdsItsOwnName(name))
        for (const DosEntry& e : dosListing(host))
          if (e.hostName == name) dosName = e.dosName;
      prefix += "\\" + dosName;
      host = joinHost(host, name);
    }
    name.clear();
  }
  return prefix == "C:" ? "C:\\" : prefix;
}

}  // namespace

namespace {

// Where the names of a DOS path start: the host directory they are looked up in, and the path
// with its drive and that directory taken off. False for a drive other than C:.
bool startOfPath(const std::string& dosPath, std::string& host, std::string& path) {
  path = dosPath;
  if (path.size() >= 2 && path[1] == ':') {
    if (std::toupper(static_cast<unsigned char>(path[0])) != 'C') return false;
    path.erase(0, 2);
  }
  host = currentHostDirectory();
  if (!path.empty() && (path[0] == '\\' || path[0] == '/')) {
    host = "/";
    // Paths built on gameDir() start with the current directory: begin there instead of
    // listing every directory above it again.
    std::string here = currentDirectory().substr(2);
    if (here != "\\" && upper(path).rfind(here, 0) == 0 &&
        (path.size() == here.size() || path[here.size()] == '\\' || path[here.size()] == '/')) {
      host = currentHostDirectory();
      path.erase(0, here.size());
    }
  }
  return true;
}

// Only regular files count as files: a FIFO, a device or a socket could block the game or never
// end, so it is refused like a missing file, and the opening itself never waits for one (the
// O_NONBLOCK it opens with means nothing for a regular file's reads and writes, so it stays).
// -1 with errno set; `kind` then holds the mode of what was there instead, 0 when nothing opened.
int openRegular(const std::string& host, int flags, mode_t& kind) {
  kind = 0;
  int fd = ::open(host.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    kind = st.st_mode;
    ::close(fd);
    errno = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
    return -1;
  }
  return fd;
}

// `open` with these flags; a write-protected file asked for reading and writing still opens for
// reading, as DOS lets a program read it.
template <typename Open>
int openOrRead(Open open, int flags) {
  int fd = open(flags);
  if (fd < 0 && (errno == EACCES || errno == EROFS) && (flags & O_ACCMODE) != O_RDONLY) fd = open(O_RDONLY);
  return fd;
}

}  // namespace

int openDirect(const std::string& dosPath, int flags, std::string& host) {
  std::string path;
  if (!startOfPath(dosPath, host, path)) return -1;
  std::string part;
  for (char c : path + "\\") {
    if (c != '\\' && c != '/') {
      part += c;
      continue;
    }
    if (!part.empty()) {
      std::string wanted = upper(part);
      if (wanted == "." || wanted == ".." || !holdsItsOwnName(wanted)) return -1;
      host = joinHost(host, wanted);
    }
    part.clear();
  }
  mode_t kind = 0;
  return openRegular(host, flags, kind);
}

int openDosFile(const std::string& dosPath, int flags, std::string& host) {
  if (int fd = openOrRead([&](int f) { return openDirect(dosPath, f, host); }, flags); fd >= 0) return fd;
  host = resolveDosPath(dosPath, false);
  if (host.empty()) {
    noteUnresolved("cannot open", dosPath);
    return -1;
  }
  return openOrRead([&](int f) { return openHostFile(host, f); }, flags);
}

std::string resolveDosPath(const std::string& dosPath, bool allowMissingLast) {
  std::string host, path;
  if (!startOfPath(dosPath, host, path)) return unresolvable(dosPath, ENXIO);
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
    std::string wanted = upper(p);
    if (holdsItsOwnName(wanted)) {
      struct stat st;
      std::string direct = joinHost(host, wanted);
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
      if (int error = dos.listingError; error != 0 && error != ENOENT && error != ENOTDIR)
        return unresolvable(host, error, parts, i);
      if (!(last && allowMissingLast)) return unresolvable(joinHost(host, upper(p)), ENOENT, parts, i + 1);
      struct stat st;
      if (::stat(host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return unresolvable(host, ENOENT);
      return joinHost(host, upper(p));
    }
    if (!last && !e->directory) return unresolvable(joinHost(host, e->hostName), ENOTDIR, parts, i + 1);
    host = joinHost(host, e->hostName);
  }
  return host;
}

int lastUnresolvedError() { return dos.unresolvedError; }

std::string currentDirectory() {
  if (dos.cwdDos.empty() && kept.keep) {
    auto known = kept.dosOf.find(currentHostDirectory());
    if (known != kept.dosOf.end()) dos.cwdDos = known->second;
  }
  if (dos.cwdDos.empty()) dos.cwdDos = dosPathFrom("C:", "/", currentHostDirectory());
  return dos.cwdDos;
}

bool changeDirectory(const std::string& path) {
  if (path.size() == 2 && path[1] == ':') return std::toupper(static_cast<unsigned char>(path[0])) == 'C';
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

bool findFirst(const std::string& pattern, uint8_t attributes, FindState& state, std::string& name) {
  state = {};
  std::size_t cut = pattern.find_last_of("\\/:");
  std::string dirPart = cut == std::string::npos ? "" : pattern.substr(0, cut + 1);
  std::string namePart = cut == std::string::npos ? pattern : pattern.substr(cut + 1);
  std::string dirHost = dirPart.empty() ? currentHostDirectory() : resolveDosPath(dirPart, false);
  struct stat st;
  if (dirHost.empty() || ::stat(dirHost.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  bool wantDirs = attributes & AttrDirectory;
  bool wantHidden = attributes & AttrHidden;
  if (dirHost != "/" && wantDirs)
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
  std::string leaf = host.substr(host.rfind('/') + 1);
  if (!leaf.empty() && leaf[0] == '.') attributes |= AttrHidden;
  if (!(st.st_mode & S_IWUSR)) attributes |= AttrReadOnly;
  return attributes;
}

std::string hostPathOf(const std::string& dosPath) { return resolveDosPath(dosPath, true); }

std::string dosPathOf(const std::string& hostPath) {
  std::filesystem::path p = std::filesystem::path(hostPath);
  if (p.is_relative()) p = std::filesystem::path(currentHostDirectory()) / p;
  std::string normal = p.lexically_normal().string();
  const std::string& here = currentHostDirectory();
  if (here != "/" && (normal == here || normal.rfind(here + "/", 0) == 0))
    return dosPathFrom(currentDirectory(), here, normal.substr(here.size()));
  return dosPathFrom("C:", "/", normal);
}

const char* hostFileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISSOCK(mode)) return "a socket";
  return "no regular file";
}

void noteUnresolved(const char* verb, const std::string& dosPath) {
  if (dos.unresolvedError == ENXIO) {
    noteHostFailure(std::string(verb) + " " + dosPath + ": there is no such drive here, only C:");
    return;
  }
  std::string where = dos.unresolvedWhole == dos.unresolved ? "" : dos.unresolved + ": ";
  noteHostFailure(std::string(verb) + " " + dos.unresolvedWhole + ": " + where + hostReason(dos.unresolvedError));
}

namespace {

HostFileFault hostFileFault = nullptr;

}  // namespace

void setHostFileFault(HostFileFault fault) { hostFileFault = fault; }

int hostCreateFault(const std::string& host) {
  std::size_t none = 0;
  return hostFileFault != nullptr ? hostFileFault(host, true, 0, &none) : 0;
}

int openHostFile(const std::string& host, int flags) {
  const char* verb = (flags & O_CREAT) ? "cannot create" : "cannot open";
  if ((flags & O_CREAT) && hostFileFault != nullptr) {
    std::size_t none = 0;
    if (int error = hostFileFault(host, true, 0, &none); error != 0) {
      noteHostFailure(std::string(verb) + " " + host + ": " + hostReason(error));
      errno = error;
      return -1;
    }
  }
  mode_t kind = 0;
  int fd = openRegular(host, flags, kind);
  if (fd < 0) {
    int error = errno;
    if (kind != 0)
      noteHostFailure(std::string(verb) + " " + host + ": it is " + hostFileKind(kind) + ", not a regular file");
    else
      noteHostFailure(std::string(verb) + " " + host + ": " + hostReason(error));
    errno = error;
  }
  return fd;
}

ssize_t hostWrite(int fd, const std::string& host, const uint8_t* data, std::size_t count) {
  if (hostFileFault != nullptr) {
    off_t at = ::lseek(fd, 0, SEEK_CUR);
    std::size_t allowed = count;
    if (int error = hostFileFault(host, false, at < 0 ? 0 : static_cast<uint64_t>(at), &allowed); error != 0) {
      if (allowed == 0 || allowed >= count) {
        errno = error;
        return -1;
      }
      count = allowed;
    }
  }
  return ::write(fd, data, count);
}

bool lockGameDirectory() {
  const std::string& here = currentHostDirectory();
  int fd = ::open(here.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A directory that cannot be opened cannot be locked either; the game's own checks follow.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    if (error != EWOULDBLOCK) return true;
    noteHostFailure("another game holds the lock of its game directory " + here +
                    " (one game per game directory; the installed tarvosk launcher gives every run its own)");
    return false;
  }
  if (dos.lockFd >= 0) ::close(dos.lockFd);
  dos.lockFd = fd;
  return true;
}

bool removeFile(const std::string& path) {
  std::string host = resolveDosPath(path, false);
  if (host.empty()) {
    noteUnresolved("cannot remove", path);
    return false;
  }
  if (::unlink(host.c_str()) != 0) {
    noteHostFailure("cannot remove " + host + ": " + hostReason(errno));
    return false;
  }
  return true;
}
