// autosave_test.cpp -- an automatic save that fails is told: once after opened squares until
// one succeeds again, every time before a restart, which it then prevents.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "events/maprewrite.h"
#include "platform/core/hostopen.h"
#include "platform/settings/settings.h"
#include "shell/autosave.h"
#include "support/labyrinth_fixtures.h"

namespace {

bool diskFull = false;

int fullWhileAsked(const std::string& host, bool creating, uint64_t, std::size_t*) {
  return diskFull && creating && host.ends_with("/AUTOSAVE.SAV") ? ENOSPC : 0;
}

class AutosaveTest : public LabyrinthTest {
 protected:
  void SetUp() override {
    LabyrinthTest::SetUp();
    writeMap(labWithOpenSquares({{9, 7}, {11, 6}}));
    diskFull = false;
  }
  void TearDown() override {
    setHostFileFault(nullptr);
    LabyrinthTest::TearDown();
  }
  std::filesystem::path autosave() const { return dir / "data" / "tarvosk" / "saves" / "AUTOSAVE.SAV"; }
  // An 'x' and Enter for every dialog that may come: a dialog refuses the 'x' with its tone,
  // then closes; the keys of a dialog that is not shown stay unread.
  void startWithKeys(int dialogs) {
    std::vector<ScriptEvent> script;
    for (int k = 0; k < dialogs; ++k) {
      script.push_back(key('x', 400));
      script.push_back(key(13, 200));
    }
    start(script);
  }
  static int dialogsShown(const RunResult& r) { return countTones(r, 500, 30); }
};

TEST_F(AutosaveTest, AFailureAfterAnOpenedSquareIsToldOnceUntilASaveSucceeds) {
  startWithKeys(4);
  bool kept[4] = {};
  RunResult r = run([&] {
    setHostFileFault(fullWhileAsked);
    startKeepingGame();
    const bool full[4] = {true, true, false, true};
    for (int k = 0; k < 4; ++k) {
      diskFull = full[k];
      openMapSquare(9, 8);
      autosaveAfterMapChange();
      kept[k] = std::filesystem::exists(autosave());
    }
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(dialogsShown(r), 2) << "the first failure, and the first after the save that worked";
  EXPECT_FALSE(kept[1]);
  EXPECT_TRUE(kept[2]);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = r.problems.find("could not be kept in AUTOSAVE.SAV", at)) != std::string::npos; ++at)
    ++lines;
  EXPECT_EQ(lines, 3u) << "every failure on stderr: " << r.problems;
  // What the notice said: the cause in the player's words, nothing of the host.
  int told = 0;
  for (const Utterance& u : r.utterances) {
    if (u.text.find("Das Spiel konnte nicht automatisch gespeichert werden: Kein Platz mehr auf dem Datenträger") !=
        std::string::npos)
      ++told;
    EXPECT_EQ(u.text.find(dir.string()), std::string::npos) << u.text;
  }
  EXPECT_EQ(told, 2);
}

TEST_F(AutosaveTest, ARestartWaitsForAGameThatCouldBeKept) {
  startWithKeys(2);
  bool restart[3] = {};
  RunResult r = run([&] {
    setHostFileFault(fullWhileAsked);
    startKeepingGame();
    diskFull = true;
    restart[0] = keepGameBeforeRestart();
    restart[1] = keepGameBeforeRestart();
    diskFull = false;
    restart[2] = keepGameBeforeRestart();
  });
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_FALSE(restart[0]);
  EXPECT_FALSE(restart[1]);
  EXPECT_TRUE(restart[2]);
  EXPECT_EQ(dialogsShown(r), 2) << "a refused restart says why every time";
  EXPECT_TRUE(std::filesystem::exists(autosave()));
}

TEST_F(AutosaveTest, TheClassicGameKeepsNothingAndNeverRefusesARestart) {
  startWithKeys(1);
  settings.classic = true;
  bool restart = false;
  RunResult r = run([&] {
    setHostFileFault(fullWhileAsked);
    diskFull = true;
    startKeepingGame();
    openMapSquare(9, 8);
    autosaveAfterMapChange();
    restart = keepGameBeforeRestart();
  });
  settings.classic = false;
  EXPECT_TRUE(restart);
  EXPECT_EQ(dialogsShown(r), 0);
  EXPECT_EQ(r.problems, "");
}

}  // namespace
