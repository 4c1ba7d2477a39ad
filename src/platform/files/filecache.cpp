// filecache.cpp -- the least-recently-used cache of files read whole, checked by one stat per use.
#include "platform/files/filecache.h"

#include <list>
#include <unordered_map>

#include "platform/core/dos.h"
#include "platform/core/hostcalls.h"
#include "platform/files/blockfile.h"
#include "platform/files/textfile.h"

namespace {

struct Entry {
  std::string key;
  std::string host;  // the file the path resolved to when it was read
  HostStamp identity;
  std::shared_ptr<const CachedText> text;
  std::shared_ptr<const std::vector<uint8_t>> bytes;
  std::size_t cost;
};

struct FileCache {
  std::list<Entry> entries;  // most recently used first
  std::unordered_map<std::string, std::list<Entry>::iterator> byKey;
  std::size_t bytes = 0;
  std::size_t limit = DefaultFileCacheLimit;
  uint64_t reads = 0;
};

FileCache cache;

// A relative path names another file once the current directory changed.
std::string keyOf(char kind, std::size_t bound, const std::string& path) {
  const bool absolute = (path.size() >= 3 && path[1] == ':' && path[2] == '\\') || (!path.empty() && path[0] == '\\');
  return std::string(1, kind) + std::to_string(bound) + '|' + (absolute ? std::string() : currentHostDirectory()) +
         '|' + path;
}

void dropEntry(std::list<Entry>::iterator it) {
  cache.bytes -= it->cost;
  cache.byKey.erase(it->key);
  cache.entries.erase(it);
}

void trimTo(std::size_t limit) {
  while (cache.bytes > limit && !cache.entries.empty()) dropEntry(std::prev(cache.entries.end()));
}

// The entry under key while its file is unchanged; a changed or vanished file drops it.
const Entry* freshEntry(const std::string& key) {
  auto found = cache.byKey.find(key);
  if (found == cache.byKey.end()) return nullptr;
  auto it = found->second;
  HostStamp stamp;
  if (!hostStampAt(it->host, stamp) || !(stamp == it->identity)) {
    dropEntry(it);
    return nullptr;
  }
  cache.entries.splice(cache.entries.begin(), cache.entries, it);
  return &*it;
}

// Keeps what was just read, unless it alone is above the bound.
void keep(Entry entry) {
  if (entry.cost > cache.limit) return;
  cache.bytes += entry.cost;
  cache.entries.push_front(std::move(entry));
  cache.byKey[cache.entries.front().key] = cache.entries.begin();
  trimTo(cache.limit);
}

// What an entry costs besides its contents: the record, its key and its path.
std::size_t overhead(const std::string& key, const std::string& host) {
  return sizeof(Entry) + key.size() + host.size() + 64;
}

// Both readers go the same way: the cache's entry while its file is unchanged; else the file
// opened through its own type, read by fill (which adds what it read to the entry's cost) and
// kept when the system could say which file it was.
template <typename File, typename Content, typename Fill>
std::shared_ptr<const Content> readThrough(const std::string& key, const std::string& path,
                                           std::shared_ptr<const Content> Entry::*field,
                                           bool (*openFile)(File&, const std::string&), void (*closeFile)(File&),
                                           Fill fill) {
  if (const Entry* entry = freshEntry(key)) return entry->*field;
  File file;
  ++cache.reads;
  if (!openFile(file, path)) return nullptr;
  HostStamp stamp;
  const bool known = hostStampOf(file.fd, stamp);
  auto content = std::make_shared<Content>();
  const std::size_t cost = fill(file, *content, overhead(key, file.hostPath));
  std::string host = file.hostPath;
  closeFile(file);
  if (known) {
    Entry entry{key, host, stamp, nullptr, nullptr, cost};
    entry.*field = content;
    keep(std::move(entry));
  }
  return content;
}

}  // namespace

std::shared_ptr<const CachedText> readTextLines(const std::string& path, std::size_t maxLines) {
  return readThrough(keyOf('T', maxLines, path), path, &Entry::text, textOpenRead, textClose,
                     [maxLines](TextFile& file, CachedText& text, std::size_t cost) {
                       // A file too large for the cache is read no further than the bound: its
                       // reader then reads the rest itself.
                       while (text.lines.size() < maxLines && cost <= cache.limit && !textEof(file)) {
                         text.lines.push_back(textReadLine(file));
                         cost += text.lines.back().size() + sizeof(std::string);
                       }
                       text.complete = textEof(file);
                       return cost;
                     });
}

std::shared_ptr<const std::vector<uint8_t>> readFileBytes(const std::string& path, uint32_t maxBytes) {
  return readThrough(keyOf('B', maxBytes, path), path, &Entry::bytes, blockOpen, blockClose,
                     [maxBytes](BlockFile& file, std::vector<uint8_t>& bytes, std::size_t cost) {
                       bytes.resize(maxBytes);
                       bytes.resize(blockRead(file, bytes.data(), maxBytes));
                       bytes.shrink_to_fit();
                       return cost + bytes.size();
                     });
}

std::size_t fileCacheLimit() { return cache.limit; }

void setFileCacheLimit(std::size_t bytes) {
  cache.limit = bytes;
  trimTo(bytes);
}

std::size_t fileCacheBytes() { return cache.bytes; }

uint64_t fileCacheReads() { return cache.reads; }

void fileCacheClear() {
  trimTo(0);
  cache.reads = 0;
}
