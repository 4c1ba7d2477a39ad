// dosfiles.cpp -- a file removed by DOS path.
#include "platform/files/dosfiles.h"

#include <unistd.h>

#include <cerrno>

#include "platform/core/dos.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"

bool removeFile(const std::string& path) {
  std::string host = resolveDosPath(path, false);
  if (host.empty()) {
    noteUnresolved("cannot remove", path);
    return false;
  }
  if (::unlink(host.c_str()) != 0) {
    noteHostFailure("cannot remove " + host + ": " + hostReason(errno));
    return false;
  }
  return true;
}
