// writebeside_test.cpp -- a file replaced whole: many writers at once, links at the temporary
// names, what killed writers left, failures and the mode the file keeps.
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/core/hostopen.h"
#include "platform/files/writebeside.h"
#include "platform_fixture.h"

namespace {

namespace fs = std::filesystem;

// The fault hook is global. It is taken out after each test, even one that an ASSERT left early,
// so that no later write fails by it.
class WriteBesideTest : public PlatformTest {
 protected:
  fs::path file() const { return dir->path / "AUTOSAVE.SAV"; }
  void TearDown() override { setHostFileFault(nullptr); }
};

// A file's text unlike every other writer's, of many blocks, so that a writer takes its time.
std::string textOf(int writer) { return std::string(48 * 1024, static_cast<char>('a' + writer)) + "\n"; }

TEST_F(WriteBesideTest, ManyWritersAtOnceLeaveOneWholeFileAndNoFailure) {
  // 6 writers with 40 writes each make 240 replacements of the same file.
  constexpr int Writers = 6, Writes = 40;
  // The set holds each whole text a reader may find. A file cut short, or mixed from two writers,
  // equals none of them and counts as torn.
  std::set<std::string> texts;
  for (int w = 0; w < Writers; ++w) texts.insert(textOf(w));
  // The file must exist before the first child starts, or an early read would find nothing and
  // count as torn.
  writeBytes(file(), textOf(0));
  std::vector<pid_t> children;
  for (int w = 0; w < Writers; ++w) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves by _exit and never returns into the test. Otherwise it would run the
    // parent's checks a second time and flush output buffers it inherited.
    if (child == 0) {
      int failed = 0;
      // An empty string means success; anything else is the reason for a failure.
      for (int n = 0; n < Writes; ++n) failed += writeBeside(file().string(), textOf(w)).empty() ? 0 : 1;
      ::_exit(failed == 0 ? 0 : 1);
    }
    children.push_back(child);
  }
  // Whoever reads meanwhile finds one writer's file, whole.
  int reads = 0, torn = 0, failedWriters = 0;
  while (!children.empty()) {
    ++reads;
    if (!texts.contains(readBytes(file()))) ++torn;
    // With WNOHANG, waitpid returns 0 for a child still at work, which stays in the list. A
    // finished one gives its own number, is judged by its exit code once and is dropped. The loop
    // around this ends when the list is empty, so no child outlives it.
    std::erase_if(children, [&](pid_t child) {
      int status = 0;
      if (::waitpid(child, &status, WNOHANG) != child) return false;
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++failedWriters;
      return true;
    });
  }
  EXPECT_EQ(failedWriters, 0) << "a writer reported a failure";
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_TRUE(texts.contains(readBytes(file())));
  EXPECT_TRUE(leftBeside(file()).empty());
}

TEST_F(WriteBesideTest, ALinkAtATemporaryNameIsNeverFollowed) {
  const fs::path elsewhere = dir->path / "elsewhere";
  writeBytes(elsewhere, "the player's other file\n");
  writeBytes(file(), "old\n");
  // Every name this process would try first, and the name writers used before.
  const std::string own = "." + file().filename().string() + "." + std::to_string(::getpid()) + ".";
  // These names follow the writer's pattern of file name, process number and counter. With 1 to 60
  // taken, a writer that opened an existing name would write through the link into the other file.
  for (int n = 1; n <= 60; ++n) fs::create_symlink(elsewhere, dir->path / (own + std::to_string(n) + ".tmp"));
  fs::create_symlink(elsewhere, file().string() + ".new");
  EXPECT_EQ(writeBeside(file().string(), "new\n"), "");
  EXPECT_EQ(readBytes(elsewhere), "the player's other file\n");
  // A link renamed into place would also read as a file, so its kind is checked as well as its
  // text.
  EXPECT_FALSE(fs::is_symlink(file()));
  EXPECT_EQ(readBytes(file()), "new\n");
}

// The process number of no process: above the largest the system hands out.
pid_t noProcess() {
  // The fallback stays when the file under /proc cannot be opened. Process numbers stay below the
  // limit read there, so one above it belongs to nobody.
  long largest = 4194304;
  std::ifstream("/proc/sys/kernel/pid_max") >> largest;
  return static_cast<pid_t>(largest + 1);
}

TEST_F(WriteBesideTest, WhatKilledWritersLeftGoesOnceItIsOld) {
  // Age and owner decide together. A dead writer's file goes after two minutes but not when just
  // written; a live writer's stays for an hour but not for two days. Names that do not fit the
  // pattern for this very file stay at any age shown.
  struct Case {
    const char* what;
    std::string name;
    int minutesOld;
    bool removed;
  };
  const std::string prefix = "." + file().filename().string() + ".";
  // The parent process serves as the live writer: it is running and is not this process.
  const std::string dead = std::to_string(noProcess()), alive = std::to_string(::getppid());
  const Case cases[] = {
      {"a dead writer's, two minutes old", prefix + dead + ".3.tmp", 2, true},
      {"a dead writer's, just written", prefix + dead + ".4.tmp", 0, false},
      {"a live writer's, an hour old", prefix + alive + ".1.tmp", 60, false},
      {"a live writer's, two days old", prefix + alive + ".2.tmp", 48 * 60, true},
      {"this writer's own, an hour old", prefix + std::to_string(::getpid()) + ".9.tmp", 60, false},
      {"another file's", "." + std::string("SPIEL1.SAV.") + dead + ".1.tmp", 60, false},
      {"a name of no writer", prefix + "x" + dead + ".1.tmp", 60, false},
      {"the old temporary name", file().filename().string() + ".new", 48 * 60, false},
  };
  for (const Case& c : cases) {
    const fs::path path = dir->path / c.name;
    writeBytes(path, "half a save");
    // The age is made by setting the modification time back; 48 * 60 minutes are the two days.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::minutes(c.minutesOld));
  }
  // Clearing up is part of an ordinary write, so this one call has to remove what is due and spare
  // the rest.
  ASSERT_EQ(writeBeside(file().string(), "whole\n"), "");
  for (const Case& c : cases) EXPECT_EQ(fs::exists(dir->path / c.name), !c.removed) << c.what;
  EXPECT_EQ(readBytes(file()), "whole\n");
}

// Describes one failure: which file, whether at its creation or while writing, how many bytes
// still get through, and the errno.
struct Fault {
  std::string name;
  bool atCreate;
  std::size_t afterBytes;
  int error;
};
// The hook is a plain function without data of its own, so it finds the fault of the current case
// here.
Fault activeFault;

// Returns 0 to let the operation pass, or an errno, and lowers *count to the bytes that still fit.
// With a limit of 4096, a write of 10000 bytes at offset 0 gets a count of 4096 and the error; one
// at offset 4096 gets 0.
int injected(const std::string& host, bool creating, uint64_t offset, std::size_t* count) {
  // Only the part after the last slash is compared. Without a slash, rfind gives npos, and npos +
  // 1 is 0, so the whole name counts.
  if (host.substr(host.rfind('/') + 1) != activeFault.name || creating != activeFault.atCreate) return 0;
  if (creating) return activeFault.error;
  // A write that ends exactly at the limit still passes.
  if (offset + *count <= activeFault.afterBytes) return 0;
  *count = offset >= activeFault.afterBytes ? 0 : static_cast<std::size_t>(activeFault.afterBytes - offset);
  return activeFault.error;
}

TEST_F(WriteBesideTest, AFailedWriteSaysWhyAndLeavesTheOldFileAndNothingBeside) {
  struct Case {
    const char* what;
    Fault fault;
    WriteProtected writeProtected;
    bool protect;
    std::string cause;
  };
  const std::string at = file().string();
  const Case cases[] = {
      {"no space at once",
       {"AUTOSAVE.SAV", false, 0, ENOSPC},
       WriteProtected::Replace,
       false,
       "cannot write " + at + ": No space left on device"},
      {"no space after a block",
       {"AUTOSAVE.SAV", false, 4096, ENOSPC},
       WriteProtected::Replace,
       false,
       "cannot write " + at + ": No space left on device"},
      {"an I/O error half-way",
       {"AUTOSAVE.SAV", false, 30000, EIO},
       WriteProtected::Replace,
       false,
       "cannot write " + at + ": Input/output error"},
      {"not allowed to create",
       {"AUTOSAVE.SAV", true, 0, EACCES},
       WriteProtected::Replace,
       false,
       "cannot create a new file beside " + at + ": Permission denied"},
      {"a write-protected DOS file", {}, WriteProtected::Refuse, true, "cannot replace " + at + ": Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeBytes(file(), "old\n");
    if (c.protect) {
      fs::permissions(file(), fs::perms::owner_read);
      // Root writes every file: nothing is write-protected for it.
      if (::access(file().c_str(), W_OK) == 0) continue;
    }
    activeFault = c.fault;
    setHostFileFault(injected);
    EXPECT_EQ(writeBeside(file().string(), textOf(1), c.writeProtected), c.cause);
    // The hook goes out first and the permissions come back next, so that the checks can read the
    // file and the following case can write its "old" text.
    setHostFileFault(nullptr);
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(readBytes(file()) == "old\n") << "the old file is untouched";
    EXPECT_TRUE(leftBeside(file()).empty());
  }
  const fs::path nowhere = dir->path / "missing" / "AUTOSAVE.SAV";
  EXPECT_EQ(writeBeside(nowhere.string(), "new\n"),
            "cannot create a new file beside " + nowhere.string() + ": No such file or directory");
}

TEST_F(WriteBesideTest, TheReplacedFileKeepsItsModeAndANewOneGetsTheUsualOne) {
  writeBytes(file(), "old\n");
  // Mode 640 differs from the usual 644, so a replacement that merely took the default would be
  // noticed.
  fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(writeBeside(file().string(), "new\n"), "");
  EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  const fs::path fresh = dir->path / "NEU.SAV";
  // Fixes the mask for this one write: 666 without the bits of 022 gives 644. Otherwise the result
  // would hang on the settings of whoever runs the test.
  mode_t mask = ::umask(022);
  ASSERT_EQ(writeBeside(fresh.string(), "new\n"), "");
  ::umask(mask);
  EXPECT_EQ(fs::status(fresh).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

}  // namespace
