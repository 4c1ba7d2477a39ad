// runfolders_test.cpp -- the folders of single runs in the data folder, which the Windows program
// makes and removes itself: their names, which of them are left over, and what a start does with
// real folders (on any host: the lock is the host's own).
#include "platform/files/runfolders.h"

#include <sys/stat.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <set>
#include <string>

#include "platform/core/hostcalls.h"
#include "support/game_dir.h"

namespace {

namespace fs = std::filesystem;

// Tests how run folders are named, judged stale, created and cleared away, and where a run finds
// its game folders. The first two tests work on plain values and touch no disk. The others share a
// fixture that builds real folders under a temporary directory, with ages set through file times
// and a game in progress played by a held folder lock.
TEST(RunFolders, NamesAreRunAndSixLowerCaseLettersOrDigitsDifferentForEachNumber) {
  std::set<std::string> names;
  for (uint64_t n = 0; n < 2000; ++n) {
    const std::string name = runFolderName(n);
    // This has to stop the test, since substr(4) below throws on a name shorter than four
    // characters.
    ASSERT_EQ(name.size(), 10u) << name;
    EXPECT_EQ(name.rfind("run.", 0), 0u) << name;
    for (char c : name.substr(4)) EXPECT_TRUE((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), 2000u);
  // The name depends on the number alone, which lets the tests below foresee folder names.
  EXPECT_EQ(runFolderName(77), runFolderName(77));
}

TEST(RunFolders, OnlyARunsFolderOverAMinuteOldThatNobodyHoldsIsStale) {
  struct Case {
    const char* what;
    RunFolderEntry entry;
    bool stale;
  };
  // Each entry gives the name, whether it is a folder, its age in seconds and whether its lock is
  // held. Every row expected false fails just one of these conditions, so a dropped check shows up
  // by itself. The limit lies between 60 seconds, still kept, and 61, stale.
  const Case cases[] = {
      {"an old run nobody holds", {"run.ab12cd", true, 61, false}, true},
      {"the launcher's spelling on Linux", {"run.Xy7QzA", true, 3600, false}, true},
      {"a game still plays there", {"run.ab12cd", true, 3600, true}, false},
      {"a minute old: its game may not hold the lock yet", {"run.ab12cd", true, 60, false}, false},
      {"just made", {"run.ab12cd", true, 0, false}, false},
      {"a file of that name", {"run.ab12cd", false, 3600, false}, false},
      {"the saves", {"saves", true, 3600, false}, false},
      {"the player's own pictures", {"PIC", true, 3600, false}, false},
      {"a name that only begins alike", {"runner", true, 3600, false}, false},
      {"the prefix alone", {"run.", true, 3600, false}, false},
      {"another case", {"RUN.ab12cd", true, 3600, false}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(runFolderIsStale(c.entry), c.stale) << c.what;
}

class RunFolderFiles : public ::testing::Test {
 protected:
  TempGameDir dir{"runfolders"};
  // Only names the folder and does not create it, so each test decides what stands at that path.
  std::string data() const { return (dir.path / "profile" / "tarvosk").string(); }

  // Moves both the access and the modification time back. On a folder this must come after its
  // entries are made, because adding one renews the modification time.
  void age(const fs::path& path, int seconds) const {
    const std::time_t then = std::time(nullptr) - seconds;
    utimbuf times{then, then};
    ASSERT_EQ(::utime(path.c_str(), &times), 0) << path;
  }
};

TEST_F(RunFolderFiles, AStartMakesAFreshRunWithItsTemporyAndTheDataFolderOnTheWay) {
  std::string cause;
  const std::string run = makeRunFolder(data(), 5, cause);
  ASSERT_FALSE(run.empty()) << cause;
  EXPECT_EQ(fs::path(run).parent_path(), fs::path(data()));
  EXPECT_TRUE(fs::is_directory(fs::path(run) / "TEMPORY"));
  EXPECT_TRUE(fs::is_empty(fs::path(run) / "TEMPORY"));
  // A second game started with the same number takes the next free name.
  const std::string second = makeRunFolder(data(), 5, cause);
  ASSERT_FALSE(second.empty()) << cause;
  EXPECT_NE(second, run);
  // Number 5 is taken by the first run, so the second gets the name of number 6.
  EXPECT_EQ(fs::path(second).filename(), runFolderName(6));
}

TEST_F(RunFolderFiles, AStartThatCannotMakeItsFolderNamesWhereAndWhy) {
  // A plain file at the data folder's path makes creation fail whatever rights the user has.
  dir.write("profile/tarvosk", "a file where the data folder would be");
  std::string cause;
  EXPECT_EQ(makeRunFolder(data(), 5, cause), "");
  EXPECT_EQ(cause, "cannot create " + data() + ": Not a directory");
  // Cleared so that the first message cannot stand in for the second.
  cause.clear();
  // Here the file is a parent of the wanted folder, yet the message names the whole path asked
  // for.
  EXPECT_EQ(makeRunFolder(data() + "/below", 5, cause), "");
  EXPECT_EQ(cause, "cannot create " + data() + "/below: Not a directory");
}

TEST_F(RunFolderFiles, TheLeftOverRunsGoAndEverythingElseStays) {
  const fs::path base = data();
  for (const char* folder : {"run.old111/TEMPORY", "run.held22/TEMPORY", "run.new333/TEMPORY", "saves", "PIC"})
    fs::create_directories(base / folder);
  dir.write("profile/tarvosk/run.old111/TEMPORY/001.LAB", "the map of a killed game\r\n");
  dir.write("profile/tarvosk/run.file44", "not a folder");
  dir.write("profile/tarvosk/saves/AUTOSAVE.SAV", "a save");
  // A link named like a run goes as a link: what it points to is never touched.
  fs::create_directory_symlink(base / "PIC", base / "run.link55");
  // Two minutes puts these past the limit, so run.file44 can survive only for being no folder.
  // run.new333 is left out to stay young. The link leads to PIC, which is aged, so following it
  // would show an old folder.
  for (const char* entry : {"run.old111", "run.held22", "saves", "PIC", "run.file44"}) age(base / entry, 120);
  intptr_t lock = -1;
  ASSERT_EQ(hostLockFolder((base / "run.held22").string(), lock), 0);
  EXPECT_TRUE(hostFolderLockHeld((base / "run.held22").string()));
  EXPECT_FALSE(hostFolderLockHeld((base / "run.old111").string()));

  // The lock is still held here, and that alone must save run.held22 from the clean-up.
  removeStaleRuns(base.string(), std::time(nullptr));
  hostReleaseFolder(lock);
  std::set<std::string> left;
  for (const fs::directory_entry& e : fs::directory_iterator(base)) left.insert(e.path().filename().string());
  // Only run.old111 is gone, although it still had a file inside its TEMPORY.
  EXPECT_EQ(left, (std::set<std::string>{"run.held22", "run.new333", "run.file44", "run.link55", "saves", "PIC"}));
  EXPECT_TRUE(fs::exists(base / "saves" / "AUTOSAVE.SAV"));
  // The folder outlived the clean-up, and its lock reads as free once released.
  EXPECT_FALSE(hostFolderLockHeld((base / "run.held22").string()));
}

TEST_F(RunFolderFiles, TheGameFoldersAreThePlayersOwnWhereThereAreSomeElseThoseBesideTheProgram) {
  const std::string program = (dir.path / "program").string();
  fs::create_directories(fs::path(data()) / "PIC");
  dir.write("profile/tarvosk/GRAPH", "a file, no folder");
  EXPECT_EQ(gameFolderOfRun(data(), program, "PIC"), data() + "/PIC");
  // The program folder is never created in this test, so the fallback path is returned without
  // having to exist.
  EXPECT_EQ(gameFolderOfRun(data(), program, "GRAPH"), program + "/GRAPH");
  fs::remove(fs::path(data()) / "GRAPH");
  // The link's target is not made here, so a GRAPH that leads nowhere counts as no folder, just as
  // the plain file did.
  fs::create_directory_symlink(dir.path / "elsewhere", fs::path(data()) / "GRAPH");
  EXPECT_EQ(gameFolderOfRun(data(), program, "GRAPH"), program + "/GRAPH");
}

}  // namespace
