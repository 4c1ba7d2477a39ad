// playerfiles.cpp -- the player's own files on the host: the save folder, whole writes that survive faults, bounded
// reads.
#include "platform/files/playerfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "platform/backend.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostopen.h"
#include "platform/files/hostfailure.h"

namespace {

std::string folderOf(const std::string& hostPath) {
  std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : hostPath.substr(0, slash);
}

// A folder's entries reach the disk only with the folder itself: without this a power cut
// after the rename may bring back the old name, or none.
bool syncFolder(const std::string& folder, std::string& problem) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    problem = "cannot open the folder " + folder + ": " + hostReason(errno);
    return false;
  }
  // Some file systems cannot flush a folder; the rename is as safe there as they allow.
  bool ok = ::fsync(fd) == 0 || errno == EINVAL || errno == EROFS;
  if (!ok) problem = "cannot flush the folder " + folder + " to disk: " + hostReason(errno);
  ::close(fd);
  return ok;
}

bool writeAll(int fd, const std::string& host, const std::string& content, std::string& problem) {
  std::size_t done = 0;
  while (done < content.size()) {
    ssize_t wrote = hostWrite(fd, host, reinterpret_cast<const uint8_t*>(content.data()) + done, content.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) {
      problem = "cannot write " + host + ": " + hostReason(wrote < 0 ? errno : ENOSPC);
      return false;
    }
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

}  // namespace

std::string saveFolderPath() {
  const char* data = std::getenv("XDG_DATA_HOME");
  std::string base;
  // A relative XDG_DATA_HOME is to be ignored, as the desktop's rules say.
  if (data != nullptr && data[0] == '/') {
    base = data;
  } else {
    const char* home = std::getenv("HOME");
    if (home == nullptr || home[0] == '\0') return {};
    base = std::string(home) + "/.local/share";
  }
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  return base + "/tarvosk/saves";
}

bool makeFolder(const std::string& hostPath, std::string& problem) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    problem = "cannot use " + hostPath + " as the save folder: it is a file, not a folder";
    return false;
  }
  if (errno != ENOENT) {
    problem = "cannot reach the save folder " + hostPath + ": " + hostReason(errno);
    return false;
  }
  std::string parent = folderOf(hostPath);
  if (parent != hostPath && parent != "/" && parent != "." && !makeFolder(parent, problem)) return false;
  if (::mkdir(hostPath.c_str(), 0755) != 0 && errno != EEXIST) {
    problem = "cannot create the folder " + hostPath + ": " + hostReason(errno);
    return false;
  }
  return true;
}

bool writeWholeFile(const std::string& hostPath, const std::string& content, std::string& problem) {
  const std::string fresh = hostPath + ".new";
  int fd = openHostFile(fresh, O_WRONLY | O_CREAT | O_TRUNC);
  if (fd < 0) {
    problem = lastHostFailure();
    return false;
  }
  bool ok = writeAll(fd, fresh, content, problem);
  if (ok && ::fsync(fd) != 0) {
    problem = "cannot flush " + fresh + " to disk: " + hostReason(errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    problem = "cannot write " + fresh + ": " + hostReason(errno);
    ok = false;
  }
  if (ok && ::rename(fresh.c_str(), hostPath.c_str()) != 0) {
    problem = "cannot rename " + fresh + " to " + hostPath + ": " + hostReason(errno);
    ok = false;
  }
  if (!ok) {
    ::unlink(fresh.c_str());
    return false;
  }
  if (!syncFolder(folderOf(hostPath), problem)) return false;
  backendPlayerFileWritten(hostPath);
  return true;
}

ReadOutcome readWholeFile(const std::string& hostPath, std::size_t limit, std::string& content, std::string& problem) {
  content.clear();
  int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    int error = errno;
    problem = "cannot open " + hostPath + ": " + hostReason(error);
    return error == ENOENT || error == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    problem = "cannot read " + hostPath + ": it is not a regular file";
    return ReadOutcome::NotAFile;
  }
  ReadOutcome outcome = ReadOutcome::Read;
  char buffer[4096];
  for (;;) {
    ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      problem = "cannot read " + hostPath + ": " + hostReason(errno);
      outcome = ReadOutcome::Failed;
      break;
    }
    if (got == 0) break;
    if (content.size() + static_cast<std::size_t>(got) > limit) {
      problem = "cannot read " + hostPath + ": it is larger than " + std::to_string(limit) + " bytes";
      outcome = ReadOutcome::TooLarge;
      break;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (outcome != ReadOutcome::Read) content.clear();
  return outcome;
}

std::string newestFileIn(const std::string& folder, const std::string& extension) {
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return {};
  std::string newest;
  struct timespec newestTime {};
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    if (name.size() <= extension.size()) continue;
    bool matches = true;
    for (std::size_t k = 0; k < extension.size(); ++k) {
      char c = name[name.size() - extension.size() + k];
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
      char e = extension[k];
      if (e >= 'a' && e <= 'z') e = static_cast<char>(e - 'a' + 'A');
      matches = matches && c == e;
    }
    if (!matches) continue;
    std::string path = folder + "/" + name;
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    // The name decides between two files of the same moment, so the choice never depends on the listing's order.
    bool later = newest.empty() || st.st_mtim.tv_sec > newestTime.tv_sec ||
                 (st.st_mtim.tv_sec == newestTime.tv_sec && st.st_mtim.tv_nsec > newestTime.tv_nsec) ||
                 (st.st_mtim.tv_sec == newestTime.tv_sec && st.st_mtim.tv_nsec == newestTime.tv_nsec && path < newest);
    if (later) {
      newest = path;
      newestTime = st.st_mtim;
    }
  }
  ::closedir(dir);
  return newest;
}

bool hostFileExists(const std::string& hostPath) {
  struct stat st {};
  return ::lstat(hostPath.c_str(), &st) == 0;
}

bool removeHostFile(const std::string& hostPath, std::string& problem) {
  if (::unlink(hostPath.c_str()) == 0 || errno == ENOENT) {
    backendPlayerFileWritten(hostPath);
    return true;
  }
  problem = "cannot remove " + hostPath + ": " + hostReason(errno);
  return false;
}
