// playerfiles.cpp -- the player's own files on the host: the save folder, whole writes that survive faults, bounded
// reads.
#include "platform/files/playerfiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/backend.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostfolders.h"
#include "platform/core/hostopen.h"
#include "platform/files/hostfailure.h"

namespace {

std::string folderOf(const std::string& hostPath) {
  std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  const std::string root = hostRootOf(hostPath);
  return slash < root.size() ? root : hostPath.substr(0, slash);
}

// A folder's entries reach the disk only with the folder itself: without this a power cut
// after the rename may bring back the old name, or none.
bool syncFolder(const std::string& folder, std::string& problem) {
  int error = hostSyncFolder(folder);
  if (error != 0) problem = "cannot flush the folder " + folder + " to disk: " + hostReason(error);
  return error == 0;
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

std::string saveFolderPath() { return hostSaveFolder(); }

bool playerFilesInProfile() { return hostFoldersInProfile(); }

std::string whySaveFolderUnknown() {
  return std::string("no place to keep the save (neither ") + hostSaveFolderVariables() + " is set)";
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
  if (parent != hostPath && parent != hostRootOf(parent) && parent != "." && !makeFolder(parent, problem)) return false;
  if (int error = hostMakeFolder(hostPath); error != 0 && error != EEXIST) {
    problem = "cannot create the folder " + hostPath + ": " + hostReason(error);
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
  if (int error = ok ? hostSyncFile(fd) : 0; error != 0) {
    problem = "cannot flush " + fresh + " to disk: " + hostReason(error);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    problem = "cannot write " + fresh + ": " + hostReason(errno);
    ok = false;
  }
  if (int error = ok ? hostReplace(fresh, hostPath) : 0; error != 0) {
    problem = "cannot rename " + fresh + " to " + hostPath + ": " + hostReason(error);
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
  int fd = hostOpen(hostPath, O_RDONLY);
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
    ssize_t got = hostRead(fd, buffer, sizeof buffer);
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
  HostStamp newestTime;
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
    HostStamp st;
    if (!hostStampAt(path, st) || !S_ISREG(st.mode)) continue;
    // The name decides between two files of the same moment, so the choice never depends on the listing's order.
    bool later = newest.empty() || st.seconds > newestTime.seconds ||
                 (st.seconds == newestTime.seconds && st.nanoseconds > newestTime.nanoseconds) ||
                 (st.seconds == newestTime.seconds && st.nanoseconds == newestTime.nanoseconds && path < newest);
    if (later) {
      newest = path;
      newestTime = st;
    }
  }
  ::closedir(dir);
  return newest;
}

bool hostFileExists(const std::string& hostPath) {
  struct stat st {};
  std::string target;
  return ::stat(hostPath.c_str(), &st) == 0 || hostLinkAt(hostPath, target);
}

bool removeHostFile(const std::string& hostPath, std::string& problem) {
  if (::unlink(hostPath.c_str()) == 0 || errno == ENOENT) {
    backendPlayerFileWritten(hostPath);
    return true;
  }
  problem = "cannot remove " + hostPath + ": " + hostReason(errno);
  return false;
}
