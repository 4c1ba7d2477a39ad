// dosfiles.h -- removing a file and putting one in another's place, by DOS path.
#pragma once

#include <string>

// Removes a file; false when it cannot be.
bool removeFile(const std::string& path);
// Puts file `from` in the place of file `to` in one step, so that `to` is always either the
// old or the new file; false (nothing changed) when `to` is write-protected or the rename fails.
bool replaceFile(const std::string& from, const std::string& to);
