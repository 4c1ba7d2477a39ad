// savefiles_test.cpp -- the save folder and its files: where they go, faults on the way, files that are no saves.
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "platform/files/dos.h"
#include "platform/files/playerfiles.h"
#include "saves/saves_fixture.h"
#include "screen/gamefiles.h"
#include "shell/saves.h"

namespace fs = std::filesystem;

namespace {

// Sets an environment variable for one scope and puts the old value back.
struct ScopedEnv {
  std::string name;
  std::string old;
  // Tells a variable that was unset from one that was set but empty, since old is an empty string
  // in both cases.
  bool had;
  // A null value unsets the variable for the scope; an empty string sets it to empty. The old
  // value is copied before the change, as the pointer from getenv may not survive it.
  ScopedEnv(const char* n, const char* value) : name(n) {
    const char* was = std::getenv(n);
    had = was != nullptr;
    if (had) old = was;
    if (value == nullptr)
      ::unsetenv(n);
    else
      ::setenv(n, value, 1);
  }
  // Runs on every way out of the scope, a failed ASSERT included, so one test's folders do not
  // leak into the next.
  ~ScopedEnv() {
    if (had)
      ::setenv(name.c_str(), old.c_str(), 1);
    else
      ::unsetenv(name.c_str());
  }
};

}  // namespace

TEST(SaveFolder, FollowsTheDataHomeOrTheHomeDirectory) {
  struct Case {
    const char* dataHome;
    const char* home;
    std::string folder;
  };
  // A trailing slash is not doubled. Unset, empty and relative data homes all fall back to the
  // home directory, and with neither variable set the path is empty.
  const Case cases[] = {
      {"/data", "/home/p", "/data/tarvosk/saves"},
      {"/data/", "/home/p", "/data/tarvosk/saves"},
      {nullptr, "/home/p", "/home/p/.local/share/tarvosk/saves"},
      {"", "/home/p", "/home/p/.local/share/tarvosk/saves"},
      {"relative/data", "/home/p", "/home/p/.local/share/tarvosk/saves"},
      {nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    // A null pointer cannot be traced as text, so the unset case gets a label of its own.
    SCOPED_TRACE(c.dataHome ? c.dataHome : "(unset)");
    // Both variables stay replaced until the end of this pass, so the folder is worked out from
    // the case alone and not from the tester's environment.
    ScopedEnv data("XDG_DATA_HOME", c.dataHome);
    ScopedEnv home("HOME", c.home);
    EXPECT_EQ(saveFolderPath(), c.folder);
  }
}

TEST_F(SavesTest, APlainNameIsASaveInTheFolderAndAPathIsThatFile) {
  struct Case {
    std::string typed;
    bool valid;
    std::string file;  // relative to the save folder, or absolute
  };
  const std::string here = dir.path.string();
  // Plain names are put in upper case and get .SAV if it is not there. Eight characters pass, as
  // AUTOSAVE and the row of signs show; the nine of NEUNZEHN9 do not. A backslash makes the entry
  // a DOS path, which must lead to a folder that exists on a known drive.
  const Case cases[] = {
      {"spiel1", true, "SPIEL1.SAV"},
      {"Spiel1.sav", true, "SPIEL1.SAV"},
      {"AUTOSAVE", true, "AUTOSAVE.SAV"},
      {"_-!#$%&'", true, "_-!#$%&'.SAV"},
      {"", false, ""},
      {".SAV", false, ""},
      {"NEUNZEHN9", false, ""},
      {"a b", false, ""},
      {"a.b.SAV", false, ""},
      {"a*", false, ""},
      {"a/b", false, ""},
      {dir.dosDir() + "TEMPORY\\X.SAV", true, here + "/TEMPORY/X.SAV"},
      {"TEMPORY\\X.SAV", true, here + "/TEMPORY/X.SAV"},
      {"C:\\NIRGENDS\\X.SAV", false, ""},
      {"Q:\\X.SAV", false, ""},
  };
  harnessRun([&] {
    // The last character of the game directory, its separator, is cut off before changing to it.
    // The case TEMPORY\X.SAV needs this step, as it is resolved from the current directory.
    changeDirectory(gameDir().substr(0, gameDir().size() - 1));
    for (const Case& c : cases) {
      SCOPED_TRACE(c.typed);
      SaveTarget t = saveTargetOf(c.typed);
      EXPECT_EQ(t.valid, c.valid);
      // A refused name promises nothing about its path, so only its validity is compared.
      if (!c.valid) continue;
      std::string expected = c.file[0] == '/' ? c.file : saveFolder() + "/" + c.file;
      EXPECT_EQ(t.hostPath, expected);
    }
  });
}

TEST_F(SavesTest, AWriteThatFailsLeavesTheOldSaveWholeAndNothingBeside) {
  const std::string file = dir.path.string() + "/KEEP.SAV";
  const std::string old = formatSave(game);
  writeBytes(file, old);
  SavedGame moved = game;
  // The fixture's game stands at column 8, so the new text differs from the old one and the bytes
  // on disk tell which of the two is there.
  moved.position.column = 7;
  const std::string fresh = formatSave(moved);
  struct Case {
    const char* what;
    FileFault fault;
    const char* reason;
  };
  // The faults strike at creating, before the first byte, after 100 bytes and half-way through the
  // new text, so both an unopened and a partly written file are covered.
  const Case cases[] = {
      {"no space after 100 bytes", {"KEEP.SAV", ENOSPC, false, 100}, "No space left on device"},
      {"no space at once", {"KEEP.SAV", ENOSPC, false, 0}, "No space left on device"},
      {"an I/O error half-way", {"KEEP.SAV", EIO, false, fresh.size() / 2}, "Input/output error"},
      {"not allowed to create", {"KEEP.SAV", EACCES, true, 0}, "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HarnessSetup setup = dir.setup();
    setup.faults = {c.fault};
    startHarnessIn(dir.path, setup);
    std::string problem;
    harnessRun([&] { EXPECT_FALSE(writeWholeFile(file, fresh, problem)); });
    EXPECT_NE(problem.find(c.reason), std::string::npos) << problem;
    EXPECT_EQ(readBytes(file), old);
    // No partly written file may stay next to the save either.
    EXPECT_TRUE(leftBeside(file).empty());
  }
  // The same write without a fault has to replace the save, which shows that the refusals above
  // came from the faults alone.
  startHarnessIn(dir.path, dir.setup());
  std::string problem;
  harnessRun([&] { EXPECT_TRUE(writeWholeFile(file, fresh, problem)) << problem; });
  EXPECT_EQ(readBytes(file), fresh);
  EXPECT_TRUE(leftBeside(file).empty());
}

// The folder can be blocked at two levels. With a file in place of tarvosk the system's own error
// is reported; with a file in place of saves the message says so itself.
TEST_F(SavesTest, ASaveFolderThatIsAFileIsRefusedWithItsCause) {
  const fs::path data = dir.path / "blocked";
  writeBytes(data / "tarvosk", "not a folder");
  ScopedEnv env("XDG_DATA_HOME", data.c_str());
  std::string problem;
  harnessRun([&] { EXPECT_FALSE(writeGame(saveTargetOf("SPIEL"), problem)); });
  EXPECT_NE(problem.find("Not a directory"), std::string::npos) << problem;
  EXPECT_EQ(readBytes(data / "tarvosk"), "not a folder");
  // The blocking file has to go first, since a folder cannot be created under a name that a file
  // holds.
  fs::remove(data / "tarvosk");
  fs::create_directories(data / "tarvosk");
  writeBytes(data / "tarvosk" / "saves", "a file");
  harnessRun([&] { EXPECT_FALSE(writeGame(saveTargetOf("SPIEL"), problem)); });
  EXPECT_NE(problem.find("it is a file, not a folder"), std::string::npos) << problem;
}

TEST_F(SavesTest, WhatIsNoFileIsRefusedWithoutWaitingOnIt) {
  fs::create_directories(saveFolder());
  fs::create_directories(saveFolder() + "/FOLDER.SAV");
  // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
  // here, so a load that simply opened it would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo((saveFolder() + "/PIPE.SAV").c_str(), 0644), 0);
  writeBytes(saveFolder() + "/HUGE.SAV", std::string(SaveSizeLimit + 1, 'x'));
  struct Case {
    const char* name;
    SaveProblem problem;
  };
  const Case cases[] = {
      {"FOLDER", SaveProblem::NotAFile},
      {"PIPE", SaveProblem::NotAFile},
      {"NOTHING", SaveProblem::NoFile},
      {"HUGE", SaveProblem::NotASave},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string cause;
    SaveProblem got{};
    harnessRun([&] { got = loadGame(saveTargetOf(c.name), cause); });
    EXPECT_EQ(got, c.problem);
  }
}

TEST_F(SavesTest, TheNewestSaveIsTheOneOffered) {
  harnessRun([&] { EXPECT_EQ(newestSave(), ""); });
  fs::create_directories(saveFolder());
  writeBytes(saveFolder() + "/OLD.SAV", "x");
  writeBytes(saveFolder() + "/NOTE.TXT", "x");
  // Set back an hour so that the two saves differ clearly in age; written moments apart, they
  // could carry the same time on a file system with coarse time stamps.
  fs::last_write_time(saveFolder() + "/OLD.SAV", fs::file_time_type::clock::now() - std::chrono::hours(1));
  writeBytes(saveFolder() + "/NEW.SAV", "x");
  harnessRun([&] {
    EXPECT_EQ(newestSave(), saveFolder() + "/NEW.SAV");
    EXPECT_EQ(shownNameOf(newestSave()), "NEW");
  });
}
