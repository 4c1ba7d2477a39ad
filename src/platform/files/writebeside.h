// writebeside.h -- a file replaced whole: written under a name of its own beside it, flushed, renamed over it.
#pragma once

#include <string>

// Whether the file in the place may be replaced when it is write-protected.
enum class WriteProtected { Replace, Refuse };

// Writes content to a new file beside hostPath and renames it over hostPath, so that whoever
// reads the file finds the old one or the new one, whole: the new file has a name no other
// writer uses (this process's number and a count), is created exclusively and never through a
// link, keeps the mode of the file it replaces, and it and its folder are flushed to disk.
// Temporaries of the same file left by writers that died are removed once the write is done.
// The empty text, or the cause in plain words (the file the caller named, the system's
// reason); after a failure the old file is untouched and nothing of the write is left.
std::string writeBeside(const std::string& hostPath, const std::string& content,
                        WriteProtected writeProtected = WriteProtected::Replace);
