// hostcalls_posix.cpp -- the host's calls on Linux and other POSIX systems: the whole file system is drive C:.
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>

#include "platform/core/hostcalls.h"

// Wraps POSIX calls for the rest of the platform. Opening, reading and writing pass the raw result
// on and leave the reason in errno, while the sync, rename and lock calls return 0 or the error
// number itself. Stamps taken by descriptor and by path go through one conversion, so they can be
// compared. A folder lock lives in an open descriptor the caller keeps, with -1 for none.
int hostOpen(const std::string& path, int flags, int mode) {
  // Without O_NONBLOCK, opening a named pipe for reading would wait until a writer came.
  return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
}

ssize_t hostRead(int fd, void* data, std::size_t count) { return ::read(fd, data, count); }

ssize_t hostWriteRaw(int fd, const void* data, std::size_t count) { return ::write(fd, data, count); }

int hostSyncFile(int fd) { return ::fsync(fd) == 0 ? 0 : errno; }

int hostSyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  int error = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  // Some file systems cannot flush a folder; the rename is as safe there as they allow.
  return error == EINVAL || error == EROFS ? 0 : error;
}

int hostReplace(const std::string& from, const std::string& to) {
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int hostProcessId() { return static_cast<int>(::getpid()); }

// Signal 0 delivers nothing and only tests the pid; EPERM means the process exists under another
// user, so ESRCH alone counts as gone.
bool hostProcessGone(int pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

int hostMakeFolder(const std::string& path) { return ::mkdir(path.c_str(), 0755) == 0 ? 0 : errno; }

// The mask strips the file type from a stat mode: 0100644 becomes 0644.
int hostKeepMode(int fd, mode_t mode) { return ::fchmod(fd, mode & 07777) == 0 ? 0 : errno; }

// The mode takes no part, so a chmod alone leaves two stamps equal.
bool operator==(const HostStamp& a, const HostStamp& b) {
  return a.device == b.device && a.identity == b.identity && a.size == b.size && a.seconds == b.seconds &&
         a.nanoseconds == b.nanoseconds;
}

namespace {

HostStamp stampOf(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, st.st_mtim.tv_sec, st.st_mtim.tv_nsec, st.st_mode};
}

}  // namespace

bool hostStampOf(int fd, HostStamp& stamp) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  stamp = stampOf(st);
  return true;
}

bool hostStampAt(const std::string& path, HostStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp = stampOf(st);
  return true;
}

int hostEntryIsDirectory(const dirent& entry) {
  // The entry cannot tell what a link points to, so -1 sends the caller to stat, as dosListing
  // does.
  if (entry.d_type == DT_LNK || entry.d_type == DT_UNKNOWN) return -1;
  return entry.d_type == DT_DIR ? 1 : 0;
}

bool hostIsSocket(mode_t mode) { return S_ISSOCK(mode); }

bool hostLinkAt(const std::string& path, std::string& target) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return false;
  // False with errno 0 means the path exists but is no link; any other errno is a real failure.
  errno = 0;
  if (!S_ISLNK(st.st_mode)) return false;
  char link[PATH_MAX];
  ssize_t n = ::readlink(path.c_str(), link, sizeof link - 1);
  if (n < 0) return false;
  // readlink writes no terminating null, so the length comes from n.
  target.assign(link, static_cast<std::size_t>(n));
  return true;
}

int hostLockFolder(const std::string& folder, intptr_t& handle) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, because close may overwrite errno.
    int error = errno;
    ::close(fd);
    return error;
  }
  // The old lock goes only once the new one is held, so a failed call leaves the handle as it was.
  hostReleaseFolder(handle);
  handle = fd;
  return 0;
}

void hostReleaseFolder(intptr_t& handle) {
  if (handle >= 0) ::close(static_cast<int>(handle));
  handle = -1;
}

bool hostFolderLockHeld(const std::string& folder) {
  intptr_t handle = -1;
  // A free folder is locked for a moment by this probe, hence the release; a folder that does not
  // open counts as not held.
  const bool held = hostLockFolder(folder, handle) == EWOULDBLOCK;
  hostReleaseFolder(handle);
  return held;
}

int hostRemoveTree(const std::string& path) {
  // The library's removal takes a link for the link, as lstat(2) sees it.
  std::error_code error;
  // A path that does not exist is no error here and gives 0.
  std::filesystem::remove_all(path, error);
  return error.value();
}

bool hostSamePath(const std::string& a, const std::string& b) { return a == b; }

std::string hostRootOfDrive(char letter) { return letter == 'C' || letter == 'c' ? "/" : ""; }

char hostDriveOf(const std::string&) { return 'C'; }

std::string hostRootOf(const std::string&) { return "/"; }

std::string hostDriveLetters() { return "C:"; }

std::tm hostLocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_r(&seconds, &local);
  return local;
}
