// hostopen.cpp -- host files opened as regular files only, by host path or DOS path, and the
// writes to them, through the tests' fault injection.
#include "platform/core/hostopen.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/core/dos.h"
#include "platform/core/dosnames.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"

namespace {

HostFileFault hostFileFault = nullptr;

// Only regular files count as files: a FIFO, a device or a socket could block the game or never
// end, so it is refused like a missing file, and the opening itself never waits for one (the
// O_NONBLOCK it opens with means nothing for a regular file's reads and writes, so it stays).
// -1 with errno set; `kind` then holds the mode of what was there instead, 0 when nothing opened.
int openRegular(const std::string& host, int flags, mode_t& kind) {
  kind = 0;
  int fd = hostOpen(host, flags);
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
  if (!startOfDosPath(dosPath, host, path)) return -1;
  std::string part;
  for (char c : path + "\\") {
    if (c != '\\' && c != '/') {
      part += c;
      continue;
    }
    if (!part.empty()) {
      std::string wanted = dosUpper(part);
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

const char* hostFileKind(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (hostIsSocket(mode)) return "a socket";
  return "no regular file";
}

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
    if (kind != 0) {
      noteHostFailure(std::string(verb) + " " + host + ": it is " + hostFileKind(kind) + ", not a regular file");
      noteFailureKind(FailureKind::NotAFile);
    } else {
      noteHostFailure(std::string(verb) + " " + host + ": " + hostReason(error));
    }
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
  return hostWriteRaw(fd, data, count);
}
