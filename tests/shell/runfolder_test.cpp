// runfolder_test.cpp -- a whole game in a run's folder that holds only its TEMPORY and shows the
// game's GRAPH and PIC from elsewhere, as the Windows program gives every run.
#include <filesystem>

#include "platform/files/dos.h"
#include "platform/files/dosfind.h"
#include "screen/exitcodes.h"
#include "screen/gamefiles.h"
#include "shell/game.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;

class RunFolderTest : public ShellTest {
 protected:
  fs::path run;

  void SetUp() override {
    run = dir.path / "profile" / "run.k3x9qa";
    fs::create_directories(run / "TEMPORY");
    fs::remove_all(dir.path / "TEMPORY");
  }

  HarnessSetup runSetup(const std::vector<ScriptEvent>& script) const {
    HarnessSetup setup = dir.setup(script);
    setup.gameDirectory = run.string();
    setup.shownFolders = {{"GRAPH", (dir.path / "GRAPH").string()}, {"PIC", (dir.path / "PIC").string()}};
    return setup;
  }

  RunResult playInRun(const std::vector<ScriptEvent>& script) {
    harnessStart(runSetup(script));
    return harnessRun([] { runGame(); });
  }
};

TEST_F(RunFolderTest, TheGamePlaysWithTheShownFoldersAndWritesOnlyItsOwnTempory) {
  RunResult r = playInRun(session({}));
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0) << r.problems;
  EXPECT_NE(consoleUtf8(r).find("tarvosk wurde normal beendet."), std::string::npos) << consoleUtf8(r);
  // The working copies of the maps are the run's; the folder the data came from got nothing.
  EXPECT_TRUE(fs::is_regular_file(run / "TEMPORY" / "001.LAB"));
  EXPECT_FALSE(fs::exists(dir.path / "TEMPORY"));
  EXPECT_FALSE(fs::exists(run / "GRAPH"));
  EXPECT_FALSE(fs::exists(run / "PIC"));
  // The game's own paths name the run's folder, as the DOS view shows it.
  EXPECT_EQ(gameDir(), dosPathOf(run.string()) + "\\");
}

TEST_F(RunFolderTest, TheDosViewListsTheShownFoldersInTheRunsFolderAndOpensTheirFiles) {
  harnessStart(runSetup({}));
  harnessRun([&] {
    FindState search;
    std::string name;
    std::vector<std::string> folders;
    for (bool more = findFirst("*.*", AttrDirectory, search, name); more; more = findNext(search, name))
      folders.push_back(name);
    EXPECT_EQ(folders, (std::vector<std::string>{".", "..", "TEMPORY", "GRAPH", "PIC"}));
    const std::string here = currentDirectory();
    EXPECT_EQ(hostPathOf(here + "\\PIC\\TITLE.TIS"), (dir.path / "PIC" / "title.TIS").string());
    EXPECT_EQ(hostPathOf("graph\\palette.pof"), (dir.path / "GRAPH" / "PALETTE.POF").string());
    EXPECT_EQ(fileAttributes("PIC") & AttrDirectory, AttrDirectory);
    // Only the run's folder shows them: its parent has no GRAPH.
    EXPECT_EQ(fileAttributes("..\\GRAPH"), -1);
  });
}

TEST_F(RunFolderTest, AMissingPictureIsNamedInTheRunsFolderAndFoundMissingWhereItIs) {
  fs::remove(dir.path / "PIC" / "title.TIS");
  RunResult r = playInRun(session({}));
  EXPECT_EQ(r.exitCode, ExitPictureMissing);
  EXPECT_EQ(consoleUtf8(r), "Grafikdatei " + dosPathOf(run.string()) + "\\PIC\\title.TIS nicht gefunden.\a\n");
  EXPECT_NE(r.problems.find("cannot open " + (dir.path / "PIC").string() + "/TITLE.TIS: No such file or directory"),
            std::string::npos)
      << r.problems;
}

}  // namespace
