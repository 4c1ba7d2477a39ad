// hostcalls_windows.cpp -- the host's calls on Windows: its drives are the DOS view's drives, a file is
// replaced by MoveFileEx and the game directory is held by a named mutex.
#include <direct.h>
#include <dirent.h>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cctype>
#include <cerrno>

#include "platform/core/hostcalls.h"

namespace {

// The error numbers the rest of the platform explains, for what Windows itself says: the
// account's words and the kind a player is told of (failurekind.cpp) follow from them.
int errnoOf(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
      return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
      return EACCES;
    case ERROR_WRITE_PROTECT:
      return EROFS;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
      return ENOSPC;
    case ERROR_FILE_TOO_LARGE:
      return EFBIG;
    case ERROR_DIRECTORY:
      return ENOTDIR;
    case ERROR_FILENAME_EXCED_RANGE:
    case ERROR_BUFFER_OVERFLOW:
      return ENAMETOOLONG;
    case ERROR_NOT_SAME_DEVICE:
      return EXDEV;
    default:
      return EIO;
  }
}

// A FILETIME counts 100 ns from 1601; the stamp counts from 1970 like the POSIX one.
void setTime(HostStamp& stamp, const FILETIME& time) {
  const uint64_t ticks = (static_cast<uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
  constexpr uint64_t From1601 = 11644473600ULL;
  stamp.seconds = static_cast<int64_t>(ticks / 10000000ULL) - static_cast<int64_t>(From1601);
  stamp.nanoseconds = static_cast<long>(ticks % 10000000ULL) * 100;
}

bool stampOfHandle(HANDLE handle, HostStamp& stamp) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (!GetFileInformationByHandle(handle, &info)) {
    errno = errnoOf(GetLastError());
    return false;
  }
  stamp.device = info.dwVolumeSerialNumber;
  stamp.identity = (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
  stamp.size = static_cast<int64_t>((static_cast<uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
  setTime(stamp, info.ftLastWriteTime);
  return true;
}

}  // namespace

int hostOpen(const std::string& path, int flags, int mode) {
  return ::open(path.c_str(), flags | O_BINARY | O_NOINHERIT, mode);
}

ssize_t hostRead(int fd, void* data, std::size_t count) {
  return ::read(fd, data, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
}

ssize_t hostWriteRaw(int fd, const void* data, std::size_t count) {
  return ::write(fd, data, static_cast<unsigned>(std::min<std::size_t>(count, 1U << 30)));
}

int hostSyncFile(int fd) { return ::_commit(fd) == 0 ? 0 : errno; }

int hostSyncFolder(const std::string&) { return 0; }

int hostReplace(const std::string& from, const std::string& to) {
  // Write-through: the call returns once the new name is on the disk, as a folder's flush does.
  if (MoveFileExA(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return 0;
  return errnoOf(GetLastError());
}

int hostProcessId() { return static_cast<int>(GetCurrentProcessId()); }

bool hostProcessGone(int pid) {
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (process == nullptr) return GetLastError() == ERROR_INVALID_PARAMETER;
  bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
  CloseHandle(process);
  return ended;
}

int hostMakeFolder(const std::string& path) { return ::_mkdir(path.c_str()) == 0 ? 0 : errno; }

int hostKeepMode(int, mode_t) { return 0; }

bool operator==(const HostStamp& a, const HostStamp& b) {
  return a.device == b.device && a.identity == b.identity && a.size == b.size && a.seconds == b.seconds &&
         a.nanoseconds == b.nanoseconds;
}

bool hostStampOf(int fd, HostStamp& stamp) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return false;
  stamp = {};
  stamp.mode = st.st_mode;
  if (!S_ISREG(st.st_mode)) return true;
  return stampOfHandle(reinterpret_cast<HANDLE>(::_get_osfhandle(fd)), stamp);
}

bool hostStampAt(const std::string& path, HostStamp& stamp) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return false;
  stamp = {};
  stamp.mode = st.st_mode;
  // The runtime's stat has whole seconds only: a map rewritten within the same second to the same
  // size would look unchanged. The system's own times and file index are exact.
  HANDLE handle =
      CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (handle == INVALID_HANDLE_VALUE) {
    errno = errnoOf(GetLastError());
    return false;
  }
  bool ok = stampOfHandle(handle, stamp);
  CloseHandle(handle);
  return ok;
}

int hostEntryIsDirectory(const dirent&) { return -1; }

bool hostIsSocket(mode_t) { return false; }

bool hostLinkAt(const std::string&, std::string&) {
  errno = 0;
  return false;
}

namespace {

// Windows locks no folder without also barring its listing; a mutex named after the folder
// (the same folder in any spelling of case and slashes) serves instead.
std::string lockNameOf(const std::string& folder) {
  uint64_t hash = 14695981039346656037ULL;
  for (char c : folder) {
    char k = c == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    hash = (hash ^ static_cast<unsigned char>(k)) * 1099511628211ULL;
  }
  char name[64];
  std::snprintf(name, sizeof name, "Local\\tarvosk-%016llx", static_cast<unsigned long long>(hash));
  return name;
}

}  // namespace

int hostLockFolder(const std::string& folder, intptr_t& handle) {
  HANDLE mutex = CreateMutexA(nullptr, FALSE, lockNameOf(folder).c_str());
  if (mutex == nullptr) return errnoOf(GetLastError());
  if (GetLastError() == ERROR_ALREADY_EXISTS) {
    CloseHandle(mutex);
    return EWOULDBLOCK;
  }
  hostReleaseFolder(handle);
  handle = reinterpret_cast<intptr_t>(mutex);
  return 0;
}

void hostReleaseFolder(intptr_t& handle) {
  if (handle != -1) CloseHandle(reinterpret_cast<HANDLE>(handle));
  handle = -1;
}

bool hostFolderLockHeld(const std::string& folder) {
  HANDLE mutex = OpenMutexA(SYNCHRONIZE, FALSE, lockNameOf(folder).c_str());
  if (mutex == nullptr) return false;
  CloseHandle(mutex);
  return true;
}

int hostRemoveTree(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? 0 : errnoOf(error);
  }
  // A read-only file is not removed until it says otherwise.
  if (attributes & FILE_ATTRIBUTE_READONLY) SetFileAttributesA(path.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) return DeleteFileA(path.c_str()) ? 0 : errnoOf(GetLastError());
  // A junction or a link to a folder goes as itself: what it points to is somebody else's.
  int first = 0;
  if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
    WIN32_FIND_DATAA found{};
    HANDLE search = FindFirstFileA((path + "/*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
      do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (int error = hostRemoveTree(path + "/" + name); error != 0 && first == 0) first = error;
      } while (FindNextFileA(search, &found));
      FindClose(search);
    }
  }
  if (!RemoveDirectoryA(path.c_str()) && first == 0) first = errnoOf(GetLastError());
  return first;
}

bool hostSamePath(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const char x = a[i] == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(a[i])));
    const char y = b[i] == '\\' ? '/' : static_cast<char>(std::toupper(static_cast<unsigned char>(b[i])));
    if (x != y) return false;
  }
  return true;
}

std::string hostRootOfDrive(char letter) {
  const int upper = std::toupper(static_cast<unsigned char>(letter));
  if (upper < 'A' || upper > 'Z' || !(GetLogicalDrives() & (1U << (upper - 'A')))) return "";
  return std::string(1, static_cast<char>(upper)) + ":/";
}

char hostDriveOf(const std::string& hostPath) {
  if (hostPath.size() >= 2 && hostPath[1] == ':' && std::isalpha(static_cast<unsigned char>(hostPath[0])))
    return static_cast<char>(std::toupper(static_cast<unsigned char>(hostPath[0])));
  return 'C';
}

std::string hostRootOf(const std::string& hostPath) { return std::string(1, hostDriveOf(hostPath)) + ":/"; }

std::string hostDriveLetters() {
  std::string letters;
  const DWORD drives = GetLogicalDrives();
  for (int d = 0; d < 26; ++d)
    if (drives & (1U << d)) letters += (letters.empty() ? "" : ", ") + std::string(1, static_cast<char>('A' + d)) + ":";
  return letters;
}

std::tm hostLocalTime(std::time_t seconds) {
  std::tm local{};
  localtime_s(&local, &seconds);
  return local;
}
