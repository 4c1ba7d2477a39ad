// filecache_test.cpp -- files kept as read: read again whenever the file changed, within the bound.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/dos.h"
#include "platform/files/filecache.h"
#include "platform/files/hostfailure.h"
#include "platform_fixture.h"

namespace {

using FileCacheTest = PlatformTest;

// A modification time with nanoseconds that every later change is measured against.
constexpr timespec Stamp = {1700000000, 500000000};

bool setTime(const std::filesystem::path& file, timespec when) {
  const timespec times[2] = {when, when};
  return ::utimensat(AT_FDCWD, file.c_str(), times, 0) == 0;
}

timespec modified(const std::filesystem::path& file) {
  struct stat st {};
  ::stat(file.c_str(), &st);
  return st.st_mtim;
}

// Writes over the file in place: the inode stays.
void overwrite(const std::filesystem::path& file, const std::string& bytes) {
  int fd = ::open(file.c_str(), O_WRONLY | O_TRUNC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}

std::string textOf(const std::shared_ptr<const CachedText>& text) {
  std::string all;
  for (const std::string& line : text->lines) all += line + "|";
  return all;
}

std::string bytesOf(const std::shared_ptr<const std::vector<uint8_t>>& bytes) { return {bytes->begin(), bytes->end()}; }

struct Rewrite {
  const char* what;
  std::string after;
  std::function<void(const std::filesystem::path&, const std::string&)> change;
};

// Every way a file can change under the cache while the game runs, each one hidden as well as
// it can be from all the other fields.
std::vector<Rewrite> rewrites() {
  return {
      {"same size, same second, another nanosecond", "zyxw",
       [](const std::filesystem::path& f, const std::string& b) {
         overwrite(f, b);
         setTime(f, {Stamp.tv_sec, Stamp.tv_nsec + 1});
       }},
      {"another size, the same time", "zyxwvu",
       [](const std::filesystem::path& f, const std::string& b) {
         overwrite(f, b);
         setTime(f, Stamp);
       }},
      {"replaced by a new file of the same size and time", "zyxw",
       [](const std::filesystem::path& f, const std::string& b) {
         const std::filesystem::path fresh = f.string() + ".new";
         writeBytes(fresh, b);
         setTime(fresh, Stamp);
         std::filesystem::rename(fresh, f);
       }},
  };
}

TEST_F(FileCacheTest, AChangedFileIsReadAgain) {
  const std::filesystem::path file = dir->path / "PIC" / "A.POF";
  for (const Rewrite& c : rewrites()) {
    SCOPED_TRACE(c.what);
    for (bool asText : {true, false}) {
      start({});
      writeBytes(file, "abcd");
      ASSERT_TRUE(setTime(file, Stamp));
      if (modified(file).tv_nsec != Stamp.tv_nsec) GTEST_SKIP() << "this file system keeps no nanoseconds";
      std::string first, cached, after;
      run([&] {
        const std::string path = dir->dosDir() + "PIC\\A.POF";
        auto read = [&] { return asText ? textOf(readTextLines(path, 100)) : bytesOf(readFileBytes(path, 100)); };
        first = read();
        cached = read();
        EXPECT_EQ(fileCacheReads(), 1u) << "the second use is served from the cache";
        c.change(file, c.after);
        after = read();
        EXPECT_EQ(fileCacheReads(), 2u);
      });
      EXPECT_EQ(first, asText ? "abcd|" : "abcd");
      EXPECT_EQ(cached, first);
      EXPECT_EQ(after, asText ? c.after + "|" : c.after);
    }
  }
}

TEST_F(FileCacheTest, AVanishedFileFailsAsAFreshOpenWould) {
  writeBytes(dir->path / "PIC" / "A.TIS", "abcd");
  run([&] {
    const std::string path = dir->dosDir() + "PIC\\A.TIS";
    ASSERT_NE(readFileBytes(path, 10), nullptr);
    std::filesystem::remove(dir->path / "PIC" / "A.TIS");
    EXPECT_EQ(readFileBytes(path, 10), nullptr);
    EXPECT_NE(lastHostFailure().find("/PIC/A.TIS: No such file or directory"), std::string::npos) << lastHostFailure();
  });
}

// A relative path names another file once the current directory changed.
TEST_F(FileCacheTest, RelativePathsFollowTheCurrentDirectory) {
  writeBytes(dir->path / "PIC" / "X.TIS", "in PIC");
  writeBytes(dir->path / "TEMPORY" / "X.TIS", "in TEMPORY");
  run([&] {
    ASSERT_TRUE(changeDirectory(dir->dosDir() + "PIC"));
    EXPECT_EQ(bytesOf(readFileBytes("X.TIS", 100)), "in PIC");
    ASSERT_TRUE(changeDirectory(dir->dosDir() + "TEMPORY"));
    EXPECT_EQ(bytesOf(readFileBytes("X.TIS", 100)), "in TEMPORY");
  });
}

TEST_F(FileCacheTest, TheBoundHoldsAndTheLeastRecentlyUsedGoesFirst) {
  const std::string block(10000, 'x');
  for (char name = 'A'; name <= 'H'; ++name) writeBytes(dir->path / "PIC" / (std::string(1, name) + ".TIS"), block);
  run([&] {
    auto use = [&](char name) { readFileBytes(dir->dosDir() + "PIC\\" + name + ".TIS", 65535); };
    setFileCacheLimit(45000);  // four of them with their records
    for (char name = 'A'; name <= 'H'; ++name) {
      use(name);
      EXPECT_LE(fileCacheBytes(), fileCacheLimit()) << name;
    }
    EXPECT_GE(fileCacheBytes(), 4 * block.size());
    fileCacheClear();
    for (char name : {'A', 'B', 'C', 'D', 'A', 'E'}) use(name);
    EXPECT_EQ(fileCacheReads(), 5u);
    use('A');  // used again before E came: kept
    EXPECT_EQ(fileCacheReads(), 5u);
    use('B');  // the least recently used when E came: gone
    EXPECT_EQ(fileCacheReads(), 6u);
    // A file larger than the whole bound is read at every use and pushes nothing out.
    setFileCacheLimit(5000);
    EXPECT_EQ(fileCacheBytes(), 0u);
    use('C');
    use('C');
    EXPECT_EQ(fileCacheReads(), 8u);
  });
}

// A text file is kept no further than asked, or than the bound lets it: its reader then knows
// that more follows.
TEST_F(FileCacheTest, TextIsKeptAsFarAsAskedAndSaysWhetherItEnded) {
  struct Case {
    const char* what;
    std::string bytes;
    std::size_t maxLines;
    std::vector<std::string> lines;
    bool complete;
  } cases[] = {
      {"an empty file", "", 5, {}, true},
      {"a last line without its end", "a\r\nb", 5, {"a", "b"}, true},
      {"exactly as many lines as asked", "a\r\nb\r\n", 2, {"a", "b"}, true},
      {"more lines than asked", "a\r\nb\r\nc\r\n", 2, {"a", "b"}, false},
      {"the end-of-file mark",
       "a\r\n\x1A"
       "b\r\n",
       5,
       {"a"},
       true},
  };
  for (const Case& c : cases) {
    start({});
    writeBytes(dir->path / "PIC" / "T.POF", c.bytes);
    run([&] {
      auto text = readTextLines(dir->dosDir() + "PIC\\T.POF", c.maxLines);
      ASSERT_NE(text, nullptr);
      EXPECT_EQ(text->lines, c.lines) << c.what;
      EXPECT_EQ(text->complete, c.complete) << c.what;
    });
  }
  start({});
  std::string big;
  for (int k = 0; k < 50; ++k) big += std::string(200, 'y') + "\r\n";
  writeBytes(dir->path / "PIC" / "BIG.POF", big);
  run([&] {
    setFileCacheLimit(2000);
    auto text = readTextLines(dir->dosDir() + "PIC\\BIG.POF", 100);
    EXPECT_FALSE(text->complete) << "cut by the bound";
    EXPECT_EQ(fileCacheBytes(), 0u);
  });
}

}  // namespace
