// failurekind.cpp -- the error numbers of the host, sorted into the kinds a player is told of.
// On Windows the system's own codes arrive here as the error numbers the host calls made of them
// (errnoOf in hostcalls_windows.cpp); its runtime knows no quotas.
#include <cerrno>

#include "platform/files/failurekind.h"

FailureKind failureKindOf(int error) {
  switch (error) {
    case 0:
      return FailureKind::None;
    case ENOENT:
    case ENXIO:
    case ENODEV:
      return FailureKind::NotFound;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return FailureKind::NoSpace;
    case EACCES:
    case EPERM:
      return FailureKind::NoPermission;
    case EROFS:
      return FailureKind::ReadOnly;
    case ENAMETOOLONG:
      return FailureKind::NameTooLong;
    case EFBIG:
    case EOVERFLOW:
      return FailureKind::TooLarge;
    case EILSEQ:
    case ENOEXEC:
      return FailureKind::BadContents;
    case EISDIR:
      return FailureKind::NotAFile;
    case ENOTDIR:
      return FailureKind::NotAFolder;
    case EIO:
      return FailureKind::DiskError;
    default:
      return FailureKind::Other;
  }
}
