// filecache.h -- pictures and the map kept as last read, read again whenever their file changed.
//
// Every use looks at the file once (device, inode, size, modification time to the nanosecond):
// a file edited on disk while the game runs shows at its next drawing. The cache is the host's
// memory, not the game's heap, and holds at most fileCacheLimit() bytes, least recently used
// first out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct CachedText {
  std::vector<std::string> lines;  // as textReadLine returns them, one after the other
  bool complete = false;           // the file ends after the last line; false when more follow
};
// The first maxLines lines of a text file (fewer, and not complete, where the cache's bound
// stops the read). nullptr when the file does not open, with the failure noted as by textOpenRead.
std::shared_ptr<const CachedText> readTextLines(const std::string& path, std::size_t maxLines);
// The first maxBytes bytes of a file, fewer when it is shorter. nullptr when it does not open,
// with the failure noted as by blockOpen.
std::shared_ptr<const std::vector<uint8_t>> readFileBytes(const std::string& path, uint32_t maxBytes);

constexpr std::size_t DefaultFileCacheLimit = 4u << 20;
std::size_t fileCacheLimit();
void setFileCacheLimit(std::size_t bytes);
std::size_t fileCacheBytes();  // what the entries hold now
uint64_t fileCacheReads();     // files really read, the cache missed or its file had changed
void fileCacheClear();         // forgets every entry and the count of reads
