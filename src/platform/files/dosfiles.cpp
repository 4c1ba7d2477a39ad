// dosfiles.cpp -- a file removed, or put in another's place in one step, by DOS path.
#include "platform/files/dosfiles.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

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

bool replaceFile(const std::string& from, const std::string& to) {
  std::string source = resolveDosPath(from, false);
  if (source.empty()) {
    noteUnresolved("cannot rename", from);
    return false;
  }
  std::string target = resolveDosPath(to, true);
  if (target.empty()) {
    noteUnresolved("cannot replace", to);
    return false;
  }
  // DOS rewrites no write-protected file, and the rename would not ask.
  if (::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0) {
    noteHostFailure("cannot replace " + target + ": " + hostReason(EACCES));
    return false;
  }
  if (int error = hostReplace(source, target); error != 0) {
    noteHostFailure("cannot rename " + source + " to " + target + ": " + hostReason(error));
    return false;
  }
  return true;
}
