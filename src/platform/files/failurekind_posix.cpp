// failurekind_posix.cpp -- the error numbers of a POSIX system, sorted into the kinds a player is told of.
#include <cerrno>

#include "platform/files/failurekind.h"

// A single stateless switch turns an errno value into the kind shown to a player; numbers that
// call for the same response share a kind, so ENOSPC and EDQUOT both give NoSpace.
FailureKind failureKindOf(int error) {
  switch (error) {
    case 0:
      return FailureKind::None;
    case ENOENT:
    case ENXIO:
    case ENODEV:
      return FailureKind::NotFound;
    case ENOSPC:
    case EDQUOT:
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
    // A number without a case of its own, EBUSY for example, still gets a kind here.
    default:
      return FailureKind::Other;
  }
}
