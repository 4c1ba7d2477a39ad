// saves_test.cpp -- "Speichern", "Laden", the automatic save at every end and --continue, played through the game.
#include <cerrno>
#include <filesystem>

#include "dialogs/dialogbox.h"
#include "dialogs/filedialog.h"
#include "platform/files/dos.h"

#include "labyrinth/position.h"
#include "platform/files/playerfiles.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "screen/messagelog.h"
#include "shell/saveformat.h"
#include "shell_fixture.h"
#include "support/probes.h"

namespace fs = std::filesystem;

namespace {

std::vector<ScriptEvent> press(const BarButton& b) { return click(b.centreX(), b.centreY(), 1, 300); }
std::vector<ScriptEvent> keys(const std::string& text) { return typeText(text, 60); }
std::vector<ScriptEvent> step() { return {extendedKey(ScanUp, 200)}; }  // the start square's way north is open
std::vector<ScriptEvent> backspaces(int n) {
  std::vector<ScriptEvent> events;
  for (int k = 0; k < n; ++k) events.push_back(key(8, 40));
  return events;
}

class SavesGameTest : public ShellTest {
 protected:
  std::string folder() const { return (dir.path / "data" / "tarvosk" / "saves").string(); }
  std::string file(const std::string& name) const { return folder() + "/" + name + ".SAV"; }
  bool exists(const std::string& name) const { return fs::exists(file(name)); }
  std::string rowColumn() const {
    return std::to_string(labPosition().row) + "," + std::to_string(labPosition().column);
  }
  static std::string fieldOf(const std::string& save, const std::string& name) {
    std::size_t at = save.find("\n" + name + "=");
    if (at == std::string::npos) return "?";
    at += name.size() + 2;
    return save.substr(at, save.find('\n', at) - at);
  }
};

}  // namespace

TEST_F(SavesGameTest, SpeichernKeepsTheGameUnderTheNameTyped) {
  RunResult r = play(session({step(), press(SaveButton), keys("spiel1\r"), {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  ASSERT_TRUE(exists("SPIEL1"));
  std::string save = readBytes(file("SPIEL1"));
  EXPECT_EQ(fieldOf(save, "row"), "10");
  EXPECT_EQ(fieldOf(save, "log6"), "Bewegt.");
  EXPECT_EQ(messageLog()[5], "Spiel gespeichert: SPIEL1");
}

TEST_F(SavesGameTest, AbbrechenEscapeAndABadNameWriteNothing) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
  };
  const Case cases[] = {
      {"Escape", keys("spiel1\x1b")},
      // The explanation, then the dialog again with what was typed; Escape gives up there.
      {"a bad name", join({keys("a.b.c\r"), {key(13, 300)}, keys("\x1b")})},
      {"nothing typed", join({keys("\r"), {key(13, 300)}, keys("\x1b")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder());
    RunResult r = play(session({press(SaveButton), c.script, {moveMouse(RestX, RestY, 300)}}));
    ASSERT_TRUE(r.ended) << r.console;
    EXPECT_FALSE(exists("SPIEL1"));
    EXPECT_FALSE(exists("A"));
    EXPECT_NE(messageLog()[5].rfind("Spiel gespeichert", 0), 0u);
  }
}

TEST_F(SavesGameTest, AnExistingSaveIsReplacedOnlyAfterJa) {
  fs::create_directories(folder());
  writeBytes(file("SPIEL1"), "old");
  RunResult r = play(session({press(SaveButton), keys("spiel1\r"), keys("\x1b")}));
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(readBytes(file("SPIEL1")), "old") << "Nein leaves it";
  r = play(session({press(SaveButton), keys("spiel1\r"), keys("\r")}));
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(readBytes(file("SPIEL1")).rfind("tarvosk save 1\n", 0), 0u);
}

TEST_F(SavesGameTest, LadenAndEnterGoOnWithTheNewestSave) {
  // Saved one step north, then two more steps; the load brings the party back.
  RunResult r = play(session({step(),
                              press(SaveButton),
                              keys("spiel1\r"),
                              {moveMouse(RestX, RestY, 300)},
                              step(),
                              step(),
                              press(LoadButton),
                              keys("\r"),
                              {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(rowColumn(), "10,6");
  EXPECT_EQ(messageLog()[5], "Spiel geladen: SPIEL1");
  EXPECT_EQ(messageLog()[4], "Bewegt.") << "the log as it was saved, before its \"Spiel gespeichert\"";
}

TEST_F(SavesGameTest, ARefusedSaveLeavesTheGameAsItWas) {
  fs::create_directories(folder());
  writeBytes(file("KAPUTT"), "tarvosk save 1\nrow=1\n");
  RunResult r = play(session({step(), press(LoadButton), keys("\r"), keys("\r"), step()}));
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(rowColumn(), "9,6") << "two steps from the start, nothing loaded between";
  EXPECT_NE(messageLog()[5].rfind("Spiel geladen", 0), 0u);
}

TEST_F(SavesGameTest, EveryEndButAWinKeepsTheGame) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> end;
  };
  const Case cases[] = {
      {"right click", rightButtonEnd()},
      {"Ende and Ja", join({press(EndButton), {key(13, 300)}})},
      {"the window closed", {closeWindow(300)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder());
    RunResult r = play(join({throughTitle(), step(), c.end}));
    ASSERT_TRUE(r.ended) << r.console;
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_TRUE(exists("AUTOSAVE"));
    EXPECT_EQ(fieldOf(readBytes(file("AUTOSAVE")), "row"), "10");
  }
}

TEST_F(SavesGameTest, TheRestartKeepsTheGameItEnds) {
  RunResult r = play(session({step(), step(), {key('S', 300), key(13, 300)}, {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended);
  // The right-click end wrote the new game over it; the restart's save was the old one.
  EXPECT_EQ(fieldOf(readBytes(file("AUTOSAVE")), "row"), "11");
}

TEST_F(SavesGameTest, ContinueStartsTheNewestSave) {
  RunResult r = play(join({throughTitle(), step(), step(), rightButtonEnd()}));
  ASSERT_TRUE(exists("AUTOSAVE"));
  settings.continueGame = true;
  r = play(join({throughTitle(), rightButtonEnd()}));
  settings.continueGame = false;
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(rowColumn(), "9,6");
  EXPECT_EQ(messageLog()[5], "Spiel geladen: AUTOSAVE");
}

// While the closing note is open no party is drawn under it, and the first game shown after it is
// the saved one, never a new party first.
TEST_F(SavesGameTest, ContinueShowsNoNewPartyBeforeTheSavedGame) {
  RunResult r = play(join({throughTitle(), step(), step(), {extendedKey(ScanRight, 300)}, rightButtonEnd()}));
  ASSERT_TRUE(exists("AUTOSAVE"));
  settings.continueGame = true;
  HarnessSetup setup = dir.setup({key(13), key(13)});
  setup.idleLimit = 2000;
  r = play(setup);
  ASSERT_TRUE(r.scriptExhausted) << "the closing note waits: " << r.console;
  snapshot("continue-at-the-note.png");
  EXPECT_EQ(screenText(6, 112, 4, 80), "    ") << "no first character's name under the note";
  EXPECT_EQ(pixel(200, 60), 0) << "no view drawn yet";
  setup = dir.setup({key(13), key(13), key(13), moveMouse(RestX, RestY, 3000)});
  setup.idleLimit = 2000;
  r = play(setup);
  settings.continueGame = false;
  snapshot("continue-first-game.png");
  EXPECT_EQ(rowColumn(), "9,6");
  EXPECT_EQ(screenText(586, 354, 1, 96), "O") << "the compass of the saved game, facing east";
  EXPECT_EQ(messageLog()[5], "Spiel geladen: AUTOSAVE");
}

// F5 keeps the game in QUICK.SAV and says so; F9 brings it back, asking first only when the game
// changed since. A question that was asked takes the arrow typed after F9, so the position tells.
TEST_F(SavesGameTest, F5KeepsTheGameInQuickSavAndF9BringsItBack) {
  const ScriptEvent f5 = extendedKey(ScanF5, 300), f9 = extendedKey(ScanF9, 300);
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;  // after a step from the start to 10,6 and F5 there
    std::string rowColumn;
  };
  const Case cases[] = {
      {"unchanged: no question, the step after F9 is taken", {f9, step()[0]}, "9,6"},
      {"changed, Ja", {step()[0], f9, key(13, 300)}, "10,6"},
      {"changed, Nein", {step()[0], f9, key(27, 300)}, "9,6"},
      {"changed, then loaded: unchanged again", {step()[0], f9, key(13, 300), f9, step()[0]}, "9,6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder());
    RunResult r = play(session({step(), {f5}, c.script}));
    ASSERT_TRUE(r.ended) << r.console;
    ASSERT_TRUE(exists("QUICK"));
    EXPECT_EQ(fieldOf(readBytes(file("QUICK")), "row"), "10");
    EXPECT_EQ(rowColumn(), c.rowColumn);
  }
  RunResult r = play(session({step(), {f5}}));
  EXPECT_EQ(messageLog()[5], "Spiel gespeichert in QUICK.SAV");
  EXPECT_EQ(bells(r), 0);
}

TEST_F(ClassicShellTest, F5AndF9AreNoKeysOfTheClassicGame) {
  RunResult r = play(session({{extendedKey(ScanF5, 300), extendedKey(ScanF9, 300)}}));
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(bells(r), 2);
  EXPECT_FALSE(fs::exists(dir.path / "data"));
}

TEST_F(SavesGameTest, ContinueWithoutASaveSaysSoAndPlaysANewGame) {
  settings.continueGame = true;
  RunResult r = play(join({throughTitle(), {key(13, 300)}, step(), rightButtonEnd()}));
  settings.continueGame = false;
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(rowColumn(), "10,6") << "the note was answered, then one step from the start";
}

TEST_F(ClassicShellTest, TheClassicGameWritesNothingAtAnyEnd) {
  const std::vector<std::vector<ScriptEvent>> ends = {rightButtonEnd(), {closeWindow(300)}};
  for (const auto& end : ends) {
    RunResult r = play(join({throughTitle(), {extendedKey(ScanUp, 200), key('S', 300)}, end}));
    ASSERT_TRUE(r.ended);
    EXPECT_FALSE(fs::exists(dir.path / "data")) << "not even the folder";
  }
}

// The name offered is selected: typing replaces it, End keeps it to be edited.
TEST_F(SavesGameTest, SpeichernOffersTheNameLastSaved) {
  RunResult r = play(session({press(SaveButton),
                              keys("spiel1\r"),
                              {moveMouse(RestX, RestY, 300)},
                              press(SaveButton),
                              {extendedKey(ScanEnd)},
                              backspaces(1),
                              keys("2\r"),
                              {moveMouse(RestX, RestY, 300)},
                              press(SaveButton),
                              keys("zwei\r"),
                              {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_TRUE(exists("SPIEL1"));
  EXPECT_TRUE(exists("SPIEL2")) << "SPIEL1 offered, its last letter changed";
  EXPECT_TRUE(exists("ZWEI")) << "SPIEL2 offered and replaced by what was typed";
  EXPECT_FALSE(exists("SPIEL2ZW"));
}

TEST_F(SavesGameTest, ASaveThatCannotBeWrittenSaysWhyAndKeepsTheOldOne) {
  fs::create_directories(folder());
  writeBytes(file("SPIEL1"), "old");
  HarnessSetup setup = dir.setup(session({press(SaveButton), keys("spiel1\r"), keys("\r"), {key(13, 300)}, step()}));
  setup.faults = {{"SPIEL1.SAV.new", ENOSPC, false, 100}};
  RunResult r = play(setup);
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(readBytes(file("SPIEL1")), "old");
  EXPECT_FALSE(fs::exists(file("SPIEL1") + ".new"));
  EXPECT_NE(messageLog()[5].rfind("Spiel gespeichert", 0), 0u);
  EXPECT_EQ(rowColumn(), "10,6") << "the game went on after the notice";
}

TEST_F(SavesGameTest, AnEndThatCannotKeepTheGameStillEndsAndSaysWhy) {
  HarnessSetup setup = dir.setup(session({step()}));
  setup.faults = {{"AUTOSAVE.SAV.new", ENOSPC, false, 0}};
  RunResult r = play(setup);
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(exists("AUTOSAVE"));
  EXPECT_NE(r.problems.find("AUTOSAVE.SAV"), std::string::npos) << r.problems;
  EXPECT_NE(r.problems.find("No space left on device"), std::string::npos) << r.problems;
}

TEST_F(SavesGameTest, SucheOpensInTheSaveFolder) {
  const ScreenRect w =
      layoutMessageDialog("Ein Spiel speichern", "Name des Spielstands:", "", DialogOkCancelInputSearch);
  const int searchX = (w.x1 + w.x2) / 2, searchY = w.y2 - 15;
  // The file selection's close box, then Escape for the dialog under it.
  RunResult r = play(session({press(SaveButton),
                              click(searchX, searchY, 1, 300),
                              click(449, 158, 1, 500),
                              keys("\x1b"),
                              {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(fileDialogState().currentDir, dosPathOf(folder()));
}

// "Suche" in "Laden" picks a save and OK loads it, also from a save folder whose DOS path is
// longer than the field: the field keeps the whole path and shows its end.
TEST_F(SavesGameTest, SucheInLadenPicksTheSaveThatIsLoaded) {
  const char* before = std::getenv("XDG_DATA_HOME");
  const std::string restore = before == nullptr ? "" : before;
  struct Case {
    const char* what;
    fs::path data;
  } cases[] = {
      {"the fixture's folder", dir.path / "data"},
      {"a long folder", dir.path / "a rather long folder" / "of saved games" / "kept deeper" / "than the field"},
  };
  const ScreenRect w = layoutMessageDialog("Ein Spiel laden", "Name des Spielstands:", "", DialogOkCancelInputSearch);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::setenv("XDG_DATA_HOME", c.data.c_str(), 1);
    fs::remove_all(c.data / "tarvosk");
    RunResult r = play(session({step(),
                                press(SaveButton),
                                keys("zwei\r"),
                                {moveMouse(RestX, RestY, 300)},
                                step(),
                                step(),
                                press(LoadButton),
                                click((w.x1 + w.x2) / 2, w.y2 - 15, 1, 300),
                                click(408, 340, 1, 500),
                                keys("\r"),
                                {moveMouse(RestX, RestY, 300)}}));
    ASSERT_TRUE(r.ended) << r.console;
    EXPECT_EQ(rowColumn(), "10,6") << "the save's square";
    EXPECT_EQ(messageLog()[5], "Spiel geladen: ZWEI");
    EXPECT_GT(dosPathOf((c.data / "tarvosk" / "saves" / "ZWEI.SAV").string()).size(), 37u);
  }
  ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
}
