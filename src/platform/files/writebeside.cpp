// writebeside.cpp -- a file replaced whole: written under a name of its own beside it, flushed, renamed over it.
#include "platform/files/writebeside.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <ctime>

#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostopen.h"

namespace {

// Names tried before a writer gives up: each taken one was made by another writer, or is a
// link somebody put there.
constexpr int NameAttempts = 100;
// A leftover whose writer is gone is removed only once it is this old: a process number this
// host does not know may be a live writer seen from another container.
constexpr time_t StaleAfterSeconds = 60;
// A leftover this old goes whoever wrote it: its process number may since belong to another program.
constexpr time_t AbandonedAfterSeconds = 24 * 60 * 60;

// Where the host has links a file could be opened through, never through one: O_EXCL alone
// already refuses a name that is one.
#ifdef O_NOFOLLOW
constexpr int NeverThroughALink = O_NOFOLLOW;
#else
constexpr int NeverThroughALink = 0;
#endif

unsigned temporaryCount = 0;

struct Place {
  std::string folder;  // "." for a bare name
  std::string leaf;
};

Place placeOf(const std::string& hostPath) {
  std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return {".", hostPath};
  return {slash == 0 ? "/" : hostPath.substr(0, slash), hostPath.substr(slash + 1)};
}

// ".LEAF.": the hidden name every temporary of the file begins with, then the writer's process
// number, a count and ".tmp".
std::string temporaryPrefix(const Place& place) { return "." + place.leaf + "."; }

std::string temporaryPath(const Place& place, unsigned count) {
  std::string name = temporaryPrefix(place) + std::to_string(hostProcessId()) + "." + std::to_string(count) + ".tmp";
  return place.folder == "/" ? "/" + name : place.folder + "/" + name;
}

int writeAll(int fd, const std::string& hostPath, const std::string& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    // The faults of the tests are asked about the file written, whatever its temporary name.
    ssize_t n = hostWrite(fd, hostPath, reinterpret_cast<const uint8_t*>(content.data()) + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return n < 0 ? errno : ENOSPC;
    done += static_cast<std::size_t>(n);
  }
  // A power cut after the rename must not leave an empty file behind.
  return hostSyncFile(fd);
}

// The writer's process number in a temporary's name, or 0 when the name is not one of ours.
int writerOf(const std::string& name, const std::string& prefix) {
  if (name.size() <= prefix.size() + 4 || name.compare(0, prefix.size(), prefix) != 0 ||
      name.compare(name.size() - 4, 4, ".tmp") != 0)
    return 0;
  std::string middle = name.substr(prefix.size(), name.size() - prefix.size() - 4);
  std::size_t dot = middle.find('.');
  if (dot == 0 || dot == std::string::npos || dot > 9) return 0;
  int pid = 0;
  for (std::size_t k = 0; k < middle.size(); ++k) {
    if (k == dot) continue;
    if (middle[k] < '0' || middle[k] > '9') return 0;
    if (k < dot) pid = pid * 10 + (middle[k] - '0');
  }
  return pid;
}

// Removes what writers of the same file left when they were killed half-way. A writer still at
// work loses nothing by a mistake here: its rename fails and the old file stays.
void removeLeftovers(const Place& place) {
  DIR* dir = ::opendir(place.folder.c_str());
  if (dir == nullptr) return;
  const std::string prefix = temporaryPrefix(place);
  const time_t now = ::time(nullptr);
  while (const dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    int writer = writerOf(name, prefix);
    if (writer == 0) continue;
    std::string path = place.folder + "/" + name;
    HostStamp stamp;
    if (!hostStampAt(path, stamp)) continue;
    time_t age = now - static_cast<time_t>(stamp.seconds);
    bool gone = writer != hostProcessId() && hostProcessGone(writer);
    if ((gone && age > StaleAfterSeconds) || age > AbandonedAfterSeconds) ::unlink(path.c_str());
  }
  ::closedir(dir);
}

}  // namespace

std::string writeBeside(const std::string& hostPath, const std::string& content, WriteProtected writeProtected) {
  const Place place = placeOf(hostPath);
  struct stat old {};
  const bool existed = ::stat(hostPath.c_str(), &old) == 0;
  // DOS rewrites no write-protected file, and the rename would not ask.
  if (existed && writeProtected == WriteProtected::Refuse && ::access(hostPath.c_str(), W_OK) != 0) {
    std::string cause = "cannot replace " + hostPath + ": " + hostReason(EACCES);
    // Refused by the file's own protection, which no permission of the player's lifts.
    noteFailureKind(FailureKind::ReadOnly);
    return cause;
  }
  if (int fault = hostCreateFault(hostPath); fault != 0)
    return "cannot create a new file beside " + hostPath + ": " + hostReason(fault);
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < NameAttempts && fd < 0; ++attempt) {
    temporary = temporaryPath(place, ++temporaryCount);
    // Exclusive: never a file another writer has open, never through a link put at the name.
    fd = hostOpen(temporary, O_WRONLY | O_CREAT | O_EXCL | NeverThroughALink, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return "cannot create a new file beside " + hostPath + ": " + hostReason(errno);
  int error = writeAll(fd, hostPath, content);
  if (error == 0 && existed) error = hostKeepMode(fd, old.st_mode);
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error != 0) {
    ::unlink(temporary.c_str());
    return "cannot write " + hostPath + ": " + hostReason(error);
  }
  if (error = hostReplace(temporary, hostPath); error != 0) {
    ::unlink(temporary.c_str());
    return "cannot replace " + hostPath + ": " + hostReason(error);
  }
  removeLeftovers(place);
  // A folder's entries reach the disk only with the folder itself: without this a power cut
  // after the rename may bring back the old name, or none. A folder that cannot be opened was
  // written to all the same: the file is in place.
  if (int synced = hostSyncFolder(place.folder); synced != 0 && synced != EACCES && synced != ENOENT)
    return "cannot flush the folder " + place.folder + " to disk: " + hostReason(synced);
  return {};
}
