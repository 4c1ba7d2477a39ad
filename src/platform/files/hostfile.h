// hostfile.h -- what every open file holds, text file or block file, and the name it goes by.
#pragma once

#include <string>

// What every open file holds: its descriptor, its names and a write failure kept for the caller.
struct HostFile {
  int fd = -1;
  std::string hostPath;
  std::string dosPath;  // as the caller named it; see fileDosPath
  // Set by the caller right after creating: a failing write or close then does not stop the
  // program but is kept in writeError (the system's error number, the first one only).
  bool holdWriteErrors = false;
  int writeError = 0;
};

// The DOS path a run-time error names the file by: worked out from the host path only when an
// error needs it, since every picture draw opens a file.
std::string fileDosPath(const HostFile& file);
