// dosfiles.h -- removing a file by DOS path (a file is replaced through textReplace).
#pragma once

#include <string>

// Removes a file; false when it cannot be.
bool removeFile(const std::string& path);
