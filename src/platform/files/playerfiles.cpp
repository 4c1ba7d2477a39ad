// playerfiles.cpp -- the player's own files on the host: the save folder, whole writes that survive faults, bounded
// reads.
#include "platform/files/playerfiles.h"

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
#include "platform/files/savelisting.h"
#include "platform/files/writebeside.h"

namespace {

// Cuts at the last slash. A name without one lies in the current folder, hence ".". A slash inside
// the root gives back the whole root: for "/saves" with root "/", slash is 0, below 1, so the
// answer is "/" and not an empty string.
std::string folderOf(const std::string& hostPath) {
  std::size_t slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  const std::string root = hostRootOf(hostPath);
  return slash < root.size() ? root : hostPath.substr(0, slash);
}

}  // namespace

std::string saveFolderPath() { return hostSaveFolder(); }

bool playerFilesInProfile() { return hostFoldersInProfile(); }

std::string whySaveFolderUnknown() {
  // No system call failed here, so no hostReason sets the kind; without this line the kind of an
  // earlier refusal would stay.
  noteFailureKind(FailureKind::Other);
  return std::string("no place to keep the save (neither ") + hostSaveFolderVariables() + " is set)";
}

bool makeFolder(const std::string& hostPath, std::string& problem) {
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    problem = "cannot use " + hostPath + " as the save folder: it is a file, not a folder";
    noteFailureKind(FailureKind::NotAFolder);
    return false;
  }
  // Only a missing path is worth creating; any other error, such as a denied search, ends here
  // before a folder is made.
  if (errno != ENOENT) {
    problem = "cannot reach the save folder " + hostPath + ": " + hostReason(errno);
    return false;
  }
  std::string parent = folderOf(hostPath);
  // Recurses before making this folder, so the topmost missing one is made first. It stops at the
  // root, at "." or where a path is its own parent. A failure above leaves its cause in problem.
  if (parent != hostPath && parent != hostRootOf(parent) && parent != "." && !makeFolder(parent, problem)) return false;
  // EEXIST is no failure: another process may have made the folder since the stat above.
  if (int error = hostMakeFolder(hostPath); error != 0 && error != EEXIST) {
    problem = "cannot create the folder " + hostPath + ": " + hostReason(error);
    return false;
  }
  return true;
}

bool writeWholeFile(const std::string& hostPath, const std::string& content, std::string& problem) {
  // An empty answer means success, and only then does the backend hear of the file.
  problem = writeBeside(hostPath, content);
  if (!problem.empty()) return false;
  backendPlayerFileWritten(hostPath);
  return true;
}

ReadOutcome readWholeFile(const std::string& hostPath, std::size_t limit, std::string& content, std::string& problem) {
  content.clear();
  int fd = hostOpen(hostPath, O_RDONLY);
  if (fd < 0) {
    // Kept at once, because building the message may change errno and the return below still needs
    // it.
    int error = errno;
    problem = "cannot open " + hostPath + ": " + hostReason(error);
    // ENOTDIR means a part of the path above is no folder, so the file cannot exist either.
    return error == ENOENT || error == ENOTDIR ? ReadOutcome::Missing : ReadOutcome::Failed;
  }
  struct stat st {};
  // Asks the open descriptor, not the path, so what is checked is what gets read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    problem = "cannot read " + hostPath + ": it is not a regular file";
    noteFailureKind(FailureKind::NotAFile);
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
    // Checked before appending, on bytes really read, so a file that grows meanwhile is caught
    // too. With a limit of 5000, reads of 4096 and 904 pass; one byte more is TooLarge.
    if (content.size() + static_cast<std::size_t>(got) > limit) {
      problem = "cannot read " + hostPath + ": it is larger than " + std::to_string(limit) + " bytes";
      noteFailureKind(FailureKind::TooLarge);
      outcome = ReadOutcome::TooLarge;
      break;
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  // A caller gets the whole file or nothing, not the part read before a failure.
  if (outcome != ReadOutcome::Read) content.clear();
  return outcome;
}

std::string newestFileIn(const std::string& folder, const std::string& extension) {
  const std::vector<ListedFile> files = filesNewestFirst(folder, extension);
  return files.empty() ? std::string() : files.front().hostPath;
}

bool hostFileExists(const std::string& hostPath) {
  struct stat st {};
  std::string target;
  // stat follows links and fails on one whose target is gone; the second test still counts that
  // name as present.
  return ::stat(hostPath.c_str(), &st) == 0 || hostLinkAt(hostPath, target);
}

bool removeHostFile(const std::string& hostPath, std::string& problem) {
  // A file already missing counts as removed, and the backend is told in that case too.
  if (::unlink(hostPath.c_str()) == 0 || errno == ENOENT) {
    backendPlayerFileWritten(hostPath);
    return true;
  }
  problem = "cannot remove " + hostPath + ": " + hostReason(errno);
  return false;
}
