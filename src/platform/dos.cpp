// dos.cpp -- pending.
#include "platform/dos.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

// Each function with a result returns its type's empty value at once, and the others do nothing;
// no host file is touched and no argument is changed. For callers that means false from the
// searches, opens and creates, and empty strings from the path conversions.
std::string currentDirectory() { return {}; }
bool changeDirectory(const std::string& path) { return {}; }
bool findFirst(const std::string& pattern, uint8_t attributes, FindState& state, std::string& name) { return {}; }
bool findNext(FindState& state, std::string& name) { return {}; }
// The result is 0, no attribute bits set, which differs from the -1 for a path that does not
// exist.
int fileAttributes(const std::string& path) { return {}; }
bool textOpenRead(TextFile& file, const std::string& path) { return {}; }
bool textCreate(TextFile& file, const std::string& path) { return {}; }
std::string textReadLine(TextFile& file) { return {}; }
bool textEof(TextFile& file) { return {}; }
void textWriteLine(TextFile& file, const std::string& line) {}
void textClose(TextFile& file) {}
bool blockOpen(BlockFile& file, const std::string& path) { return {}; }
bool blockCreate(BlockFile& file, const std::string& path) { return {}; }
// Reports 0 bytes read and leaves data as the caller passed it.
uint32_t blockRead(BlockFile& file, uint8_t* data, uint32_t count) { return {}; }
void blockWrite(BlockFile& file, const uint8_t* data, uint32_t count) {}
void blockClose(BlockFile& file) {}
std::string hostPathOf(const std::string& dosPath) { return {}; }
std::string dosPathOf(const std::string& hostPath) { return {}; }
