// settingsfile.cpp -- the remembered settings in the player's configuration directory: where, read and written.
#include "platform/settings/settingsfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"
#include "platform/core/hostfolders.h"
#include "platform/core/hostopen.h"
#include "platform/files/cp437.h"
#include "platform/files/writebeside.h"
#include "platform/settings/settingstext.h"

namespace {

// A settings file is a few lines; anything this large is not one, and is not read into memory.
constexpr std::size_t MaxSettingsSize = 64 * 1024;

// A host path or the system's words, as a problem line shows them.
std::string shown(const std::string& text) { return cp437::fromUtf8Escaped(text); }

std::string reason(int error) { return shown(hostReason(error)); }

// The file a path names once its links are followed: a dotfiles link or a dangling one is
// written through, at the place it points to. Empty with errno set when there is none.
std::string linkTarget(const std::string& path) {
  std::string at = path;
  for (int hops = 0;; ++hops) {
    std::string next;
    if (!hostLinkAt(at, next)) {
      if (errno == 0 || errno == ENOENT) return at;
      return {};
    }
    // As many as the system itself follows.
    if (hops == 40) {
      errno = ELOOP;
      return {};
    }
    at = next[0] == '/' ? next : (std::filesystem::path(at).parent_path() / next).string();
  }
}

}  // namespace

std::string settingsFilePath() { return hostSettingsFile(); }

bool readSettingsText(const std::string& path, std::string& text, std::string& problem) {
  text.clear();
  problem.clear();
  auto unreadable = [&](const std::string& why) {
    problem = "settings file " + shown(path) + " cannot be read: " + why + "; ignored";
    return false;
  };
  // Never waits: a FIFO in its place would hold up every start, before any window.
  int fd = hostOpen(path, O_RDONLY);
  if (fd < 0) {
    if (errno == ENOENT) return true;
    return unreadable(reason(errno));
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    int error = errno;
    ::close(fd);
    return unreadable(reason(error));
  }
  if (!S_ISREG(st.st_mode)) {
    ::close(fd);
    noteFailureKind(FailureKind::NotAFile);
    return unreadable(std::string("it is ") + hostFileKind(st.st_mode) + ", not a regular file");
  }
  // Read one byte more than allowed: a file may still grow after its size was taken.
  std::string bytes(MaxSettingsSize + 1, '\0');
  std::size_t filled = 0;
  while (static_cast<std::size_t>(st.st_size) <= MaxSettingsSize && filled < bytes.size()) {
    ssize_t n = hostRead(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      int error = errno;
      ::close(fd);
      return unreadable(reason(error));
    }
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (static_cast<std::size_t>(st.st_size) > MaxSettingsSize || filled > MaxSettingsSize) {
    noteFailureKind(FailureKind::TooLarge);
    return unreadable("it is larger than " + std::to_string(MaxSettingsSize / 1024) + " KB");
  }
  bytes.resize(filled);
  text = std::move(bytes);
  return true;
}

SettingsChoice readSettingsFile(const std::string& path, std::string& problem) {
  std::string text;
  if (!readSettingsText(path, text, problem)) return {};
  SettingsChoice choice = parseSettingsText(text, problem);
  if (!problem.empty()) problem = "settings file " + shown(path) + " ignored: " + problem;
  return choice;
}

bool writeSettingsText(const std::string& path, const std::string& text, std::string& problem) {
  problem.clear();
  auto failed = [&](const std::string& what, const std::string& where, int error) {
    problem = "settings file " + shown(path) + " not written: " + what + " " + shown(where) + ": " + reason(error);
    return false;
  };
  std::string target = linkTarget(path);
  if (target.empty()) return failed("cannot follow", path, errno);
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return failed("cannot make the folder", folder.string(), error.value());
  // A reader never sees half a file: the new one takes the old one's name in one step, in the
  // folder of the file the link points to, where the rename can replace it; it keeps the mode
  // the player gave the old one.
  if (std::string cause = writeBeside(target, text); !cause.empty()) {
    problem = "settings file " + shown(path) + " not written: " + shown(cause);
    return false;
  }
  return true;
}

bool writeSettingsFile(const std::string& path, const SettingsChoice& change, std::string& problem) {
  std::string text;
  if (!readSettingsText(path, text, problem)) return false;
  return writeSettingsText(path, settingsTextWith(text, change), problem);
}
