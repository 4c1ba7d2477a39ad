// maprewrite_test.cpp -- opening one square of the working copy through LAB.TMP, and its failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "events/maprewrite.h"
#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/files/cp437.h"
#include "platform/files/filecache.h"
#include "screen/exitcodes.h"
#include "support/labyrinth_fixtures.h"

namespace {

// Takes the right to write a file away. Root writes whatever the permission bits say, so
// there the file is made immutable instead; false when neither works here.
bool makeUnwritable(const std::filesystem::path& file) {
  ::chmod(file.c_str(), 0444);
  // For an ordinary user the mode 0444 is enough, access() refuses and the function is done. Root
  // gets past this line, because access() lets root write whatever the mode says.
  if (::access(file.c_str(), W_OK) != 0) return true;
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd < 0) return false;
  int flags = 0;
  // The flags are read first because FS_IOC_SETFLAGS replaces the whole set. Writing
  // FS_IMMUTABLE_FL alone would drop the other flags the file had. If reading fails, set stays
  // false and the short-circuit below keeps the unread flags from being written.
  bool set = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  flags |= FS_IMMUTABLE_FL;
  set = set && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  ::close(fd);
  // A successful ioctl is not taken as proof. The answer is true only if access() now really
  // refuses the write.
  return set && ::access(file.c_str(), W_OK) != 0;
}

// Undoes both ways of makeUnwritable. The immutable flag has to go before the chmod, since an
// immutable file refuses a change of mode as well as deletion.
void makeWritable(const std::filesystem::path& file) {
  int fd = ::open(file.c_str(), O_RDONLY);
  if (fd >= 0) {
    int flags = 0;
    // On a file system without such flags the ioctl fails and only the chmod remains to be done.
    // The flags are written back only when the immutable one is set, so a file locked by its mode
    // alone is left to the chmod.
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_IMMUTABLE_FL)) {
      flags &= ~FS_IMMUTABLE_FL;
      ::ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    ::close(fd);
  }
  ::chmod(file.c_str(), 0644);
}

class MapRewriteTest : public LabyrinthTest {};

TEST_F(MapRewriteTest, IronGateChangesExactlyOneCharacter) {
  std::string before = labWithOpenSquares({{9, 7}, {11, 6}});
  writeMap(before);
  // Square 9,7 next to the target is open already. Opening the wrong neighbour would therefore
  // leave 9,8 a wall and the comparison with the expected map would fail.
  RunResult r = run([] { openMapSquare(9, 8); });
  ASSERT_FALSE(r.ended) << r.console;
  // Position 10 of the line that begins with '9'.
  std::string expected = before;
  // The + 2 steps over CR and LF, so that line points at the row character itself. Column c then
  // lies at line + 1 + c, which for column 8 is line + 9.
  std::size_t line = expected.find("\r\n9") + 2;
  expected[line + 9] = ' ';
  EXPECT_EQ(workCopy(), expected);
  EXPECT_EQ(readFile("TEMPORY/LAB.TMP"), before) << "LAB.TMP holds the map as it was";
}

TEST_F(MapRewriteTest, OnlyDataLinesOfTheRowChange) {
  // 301 characters with the row character, so the line is longer than the 255 that are kept.
  const std::string longLine = "9" + std::string(300, 'x');
  struct ContentCase {
    const char* what;
    std::string before;
    uint8_t row, column;
    std::string after;
  };
  // The row character is code 48 + row, so row 9 is '9' and ':' begins row 10. Column c is
  // character 1 + c of the line: in "9abc" column 0 is 'a' and column 2 is 'c', while "9ab" ends
  // before column 2 and stays. The long line keeps 255 characters, the '9' and 254 'x'. Column 3
  // is character 4, which leaves "9xxx", the blank and 250 'x'.
  const ContentCase cases[] = {
      {"a header line with the row character stays", "9 Kopf\r\n9 Kopf\r\n9abc\r\n", 9, 0,
       "9 Kopf\r\n9 Kopf\r\n9 bc\r\n"},
      {"every data line of the row changes", "H\r\nH\r\n9abc\r\n:abc\r\n9abc\r\n", 9, 1,
       "H\r\nH\r\n9a c\r\n:abc\r\n9a c\r\n"},
      {"a short line stays", "H\r\nH\r\n9ab\r\n", 9, 2, "H\r\nH\r\n9ab\r\n"},
      {"a line just long enough changes its last character", "H\r\nH\r\n9abc\r\n", 9, 2, "H\r\nH\r\n9ab \r\n"},
      {"an empty data line stays", "H\r\nH\r\n\r\n9abc\r\n", 9, 0, "H\r\nH\r\n\r\n9 bc\r\n"},
      {"a row that is not there changes nothing", "H\r\nH\r\n8abc\r\n:abc\r\n", 9, 0, "H\r\nH\r\n8abc\r\n:abc\r\n"},
      {"a square that is open already stays open", "H\r\nH\r\n9a c\r\n", 9, 1, "H\r\nH\r\n9a c\r\n"},
      {"a header-only file keeps its two lines", "H1\r\nH2\r\n", 9, 0, "H1\r\nH2\r\n"},
      {"a file of one line keeps it", "9abc\r\n", 9, 0, "9abc\r\n"},
      {"a last line without its end gets one", "H\r\nH\r\n9abc", 9, 0, "H\r\nH\r\n9 bc\r\n"},
      {"a line over 255 characters is cut", "H\r\nH\r\n" + longLine + "\r\n", 9, 3,
       "H\r\nH\r\n9xxx " + std::string(250, 'x') + "\r\n"},
  };
  for (const ContentCase& c : cases) {
    SCOPED_TRACE(c.what);
    writeMap(c.before);
    // Each case starts from its own freshly written map, so a square opened in one case cannot
    // help the next.
    RunResult r = run([&] { openMapSquare(c.row, c.column); });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(workCopy(), c.after);
  }
}

TEST_F(MapRewriteTest, OpenedSquareCanBeSeenAtOnce) {
  writeMap(labWithOpenSquares({{11, 6}}));
  std::string view;
  RunResult r = run([&] {
    redrawLabyrinth();
    // A failing ASSERT leaves only this lambda, not the test. view then stays empty and the
    // comparison with "2" below fails too.
    ASSERT_EQ(drawnTileName(), "1");
    openMapSquare(10, 6);
    // No redraw is asked for between the change and this line. The wall directly north of the
    // party must be gone from the view through openMapSquare alone.
    view = drawnTileName();
  });
  ASSERT_FALSE(r.ended) << r.console;
  // The party's square 11,6 is drawn at x 590 to 597 and y 430 to 437. The square north of it is 8
  // pixels higher, y 422 to 429, and 594,426 lies in its middle.
  EXPECT_TRUE(isOpenSquare(594, 426));
  EXPECT_EQ(view, "2");
}

// The mini-map keeps the working copy as read; the game's own rewrite is read again at once.
TEST_F(MapRewriteTest, TheMiniMapReadsTheRewrittenCopyAgain) {
  writeMap(labWithOpenSquares({{11, 6}}));
  std::string before, after;
  uint64_t readsBefore = 0, readsAfter = 0;
  // The characters of window row 5, the row ahead of the party.
  auto rowAhead = [] {
    std::string row;
    // Square n of the window, counted from 0, begins at x 542 + 8 * n, so 546 + 8 * n is its
    // middle. The y value is 426, in the row just above the party's.
    for (int square = 0; square < 12; ++square)
      row += static_cast<char>(miniMapCharacter(static_cast<int16_t>(546 + 8 * square), 394 + 8 * 4));
    return row;
  };
  RunResult r = run([&] {
    drawMiniMap();
    // The counter is a running total. Taking its value after the first drawing leaves the first
    // read of the map out of both differences.
    const uint64_t readsFirst = fileCacheReads();
    drawMiniMap();
    readsBefore = fileCacheReads() - readsFirst;
    before = rowAhead();
    openMapSquare(10, 6);
    // Counted from the same start as readsBefore, so it includes that number. Being greater means
    // that openMapSquare caused at least one more read.
    readsAfter = fileCacheReads() - readsFirst;
    after = rowAhead();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(readsBefore, 0u) << "drawn twice, read once";
  EXPECT_GT(readsAfter, readsBefore);
  ASSERT_EQ(before.size(), after.size());
  // Comparing the number of blanks, not just the text, shows that one wall more is open and no
  // other wall went with it.
  EXPECT_EQ(std::count(after.begin(), after.end(), ' '), std::count(before.begin(), before.end(), ' ') + 1)
      << "the opened square: " << after;
}

TEST_F(MapRewriteTest, FilesThatCannotBeOpenedEndTheProgram) {
  struct FailureCase {
    const char* what;
    // Applied to the game directory after the map has been written, so that the run finds exactly
    // one thing wrong.
    std::function<void(const std::filesystem::path&)> spoil;
    std::string message;
    std::string cause;
  };
  const std::string map = labWithOpenSquares({{9, 7}, {11, 6}});
  // The German message is for the player and is looked for on the console; the cause with the path
  // is looked for in the problem output. A directory standing in LAB.TMP's place makes creating
  // the file fail even for root.
  const FailureCase cases[] = {
      {"no working copy", [](const std::filesystem::path& d) { std::filesystem::remove(d / "TEMPORY/001.LAB"); },
       "Die Datei 001.LAB konnte nicht geändert werden."_cp, "/TEMPORY/001.LAB: No such file or directory"},
      {"LAB.TMP cannot be created",
       [](const std::filesystem::path& d) { std::filesystem::create_directory(d / "TEMPORY/LAB.TMP"); },
       "Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht angelegt werden.", "/TEMPORY/LAB.TMP: Is a directory"},
  };
  for (const FailureCase& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    // remove_all takes away a LAB.TMP of either kind, file or directory, before the next case sets
    // up its own failure.
    std::filesystem::remove_all(dir / "TEMPORY/LAB.TMP");
    writeMap(map);
    c.spoil(dir);
    RunResult r = run([] { openMapSquare(9, 8); });
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, ExitMapNotChanged);
    EXPECT_FALSE(harnessGraphicsOpen());
    // rfind with position 0 tests whether the console text begins with the message; more text may
    // follow it.
    EXPECT_EQ(r.console.rfind(c.message, 0), 0u) << r.console;
    EXPECT_NE(r.problems.find(c.cause), std::string::npos) << r.problems;
    // In the first case the working copy was deleted on purpose, so there is nothing to compare.
    // In the other the failure must come before the copy is touched.
    if (std::filesystem::exists(dir / "TEMPORY/001.LAB")) {
      EXPECT_EQ(workCopy(), map) << "left untouched";
    }
  }
}

TEST_F(MapRewriteTest, ReadOnlyWorkingCopyIsCopiedButNotReplaced) {
  const std::string map = labWithOpenSquares({{9, 7}, {11, 6}});
  writeMap(map);
  const std::filesystem::path copy = dir / "TEMPORY/001.LAB";
  if (!makeUnwritable(copy)) GTEST_SKIP() << "this file system lets every write through";
  RunResult r = run([] { openMapSquare(9, 8); });
  // The right to write is given back before the checks, so that the file can be removed again
  // whatever they find.
  makeWritable(copy);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, ExitMapNotChanged);
  EXPECT_FALSE(harnessGraphicsOpen());
  EXPECT_EQ(r.console.rfind("Die Datei 001.LAB konnte nicht geändert werden."_cp, 0), 0u) << r.console;
  EXPECT_EQ(workCopy(), map);
  // Shows the order of the rewrite: LAB.TMP is complete before the working copy is replaced, so a
  // refusal at the second step leaves the map in both files.
  EXPECT_EQ(readFile("TEMPORY/LAB.TMP"), map) << "the complete map is safe in LAB.TMP";
  EXPECT_TRUE(leftBeside(dir / "TEMPORY/001.LAB").empty());
}

// A full or failing disk while the map is rewritten: the working copy stays the map it was,
// byte for byte, no new file is left beside it, and the game ends with its message, the real
// cause on standard error and its exit code.
TEST_F(MapRewriteTest, WriteFailuresLeaveTheWorkingCopyWhole) {
  // Plain text fields only: gcc 12 at -O2 takes strings inside nested braces of such a table
  // for uninitialised.
  struct FaultCase {
    const char* what;
    const char* file;
    int error;
    // True refuses the creation of the file. False lets it be created and fails the writing once
    // afterBytes bytes have gone through.
    bool atCreate;
    std::size_t afterBytes;
    // A reference, so the strings notChanged and noTemp must live as long as the table does.
    const std::string& message;
    const char* cause;
  };
  const std::string notChanged = "Die Datei 001.LAB konnte nicht geändert werden."_cp;
  const std::string noTemp = "Im Verzeichnis TEMPORY konnte die Datei LAB.TMP nicht angelegt werden.";
  const FaultCase cases[] = {
      {"LAB.TMP not permitted", "LAB.TMP", EACCES, true, 0, noTemp,
       "cannot create {dir}/TEMPORY/LAB.TMP: Permission denied"},
      {"LAB.TMP on a full disk", "LAB.TMP", ENOSPC, false, 0, noTemp,
       "cannot write {dir}/TEMPORY/LAB.TMP: No space left on device"},
      {"LAB.TMP failing after 200 bytes", "LAB.TMP", EIO, false, 200, noTemp,
       "cannot write {dir}/TEMPORY/LAB.TMP: Input/output error"},
      {"new map not permitted", "001.LAB", EACCES, true, 0, notChanged,
       "cannot create a new file beside {dir}/TEMPORY/001.LAB: Permission denied"},
      {"new map on a full disk", "001.LAB", ENOSPC, false, 0, notChanged,
       "cannot write {dir}/TEMPORY/001.LAB: No space left on device"},
      {"new map failing after 300 bytes", "001.LAB", EIO, false, 300, notChanged,
       "cannot write {dir}/TEMPORY/001.LAB: Input/output error"},
  };
  const std::string map = labWithOpenSquares({{9, 7}, {11, 6}});
  // The partial faults strike after 200 and 300 bytes. On a map smaller than that they would not
  // be reached and the run would end normally.
  ASSERT_GT(map.size(), 600u) << "the faults must strike in the middle of the map";
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.what);
    start({}, {FileFault{c.file, c.error, c.atCreate, c.afterBytes}});
    writeMap(map);
    RunResult r = run([] { openMapSquare(9, 8); });
    std::string cause = c.cause;
    // The directory is known only at run time, so the table holds {dir} in its place; 5 is the
    // length of that mark. The result of find is used unchecked, so each cause in the table must
    // contain it.
    cause.replace(cause.find("{dir}"), 5, dir.string());
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, ExitMapNotChanged);
    // Unlike the tests above, this one compares the whole output, so a second message or a further
    // cause would fail it.
    EXPECT_EQ(r.console, c.message + "\n");
    EXPECT_EQ(r.problems, "tarvosk: " + cause + "\n");
    EXPECT_EQ(workCopy(), map);
    EXPECT_TRUE(leftBeside(dir / "TEMPORY/001.LAB").empty());
  }
}

}  // namespace
