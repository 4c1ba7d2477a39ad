// saves_test.cpp -- "Speichern", "Laden", the automatic save at every end and --continue, played through the game.
#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "dialogs/dialogbox.h"
#include "dialogs/filedialog.h"
#include "platform/files/dos.h"

#include "labyrinth/position.h"
#include "lang/translate.h"
#include "platform/files/cp437.h"
#include "platform/files/playerfiles.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "screen/exitcodes.h"
#include "screen/messagelog.h"
#include "shell/saveformat.h"
#include "shell/savelist.h"
#include "shell_fixture.h"
#include "support/probes.h"

namespace fs = std::filesystem;

namespace {

// Clicks the centre the button itself reports, so the scripts follow a button that is moved on the
// bar.
std::vector<ScriptEvent> press(const BarButton& b) { return click(b.centreX(), b.centreY(), 1, 300); }
// In these scripts "\r" stands for Enter and "\x1b" for Escape, so one string can type a name and
// also answer the dialog.
std::vector<ScriptEvent> keys(const std::string& text) { return typeText(text, 60); }
std::vector<ScriptEvent> step() { return {extendedKey(ScanUp, 200)}; }  // the start square's way north is open
// 8 is the character code of Backspace. With n at 0 the result is an empty script, which join and
// session can still take.
std::vector<ScriptEvent> backspaces(int n) {
  std::vector<ScriptEvent> events;
  for (int k = 0; k < n; ++k) events.push_back(key(8, 40));
  return events;
}

// Helpers for looking at a run from two sides once play has returned: the save files on disk, and
// the position the game still holds in memory. A test that compares both can tell a save that was
// written from one that was also loaded.
class SavesGameTest : public ShellTest {
 protected:
  // Always the folder below the fixture's own directory. It does not follow XDG_DATA_HOME, so a
  // test that changes that variable has to build its paths itself.
  std::string folder() const { return (dir.path / "data" / "tarvosk" / "saves").string(); }
  // Takes the name in capitals and without its ending: "spiel1" typed in the dialog is looked for
  // as SPIEL1.SAV.
  std::string file(const std::string& name) const { return folder() + "/" + name + ".SAV"; }
  bool exists(const std::string& name) const { return fs::exists(file(name)); }
  // The party's square in the running game, not in a save. A new party starts at "11,6" and each
  // step north takes one from the row, so "10,6" means one step and "9,6" two.
  std::string rowColumn() const {
    return std::to_string(labPosition().row) + "," + std::to_string(labPosition().column);
  }
  // Reads one "name=value" line of a save. The newline in front of the name keeps "row" from
  // matching inside a longer name, and it also means that the heading line can never be a field. A
  // missing field gives "?", which makes the comparison fail with a readable value.
  static std::string fieldOf(const std::string& save, const std::string& name) {
    std::size_t at = save.find("\n" + name + "=");
    if (at == std::string::npos) return "?";
    // Skips the newline, the name and the equals sign. In "tarvosk save 1\nmap=001\nrow=10\n" the
    // search for row stops at 22, the value starts at 22 + 3 + 2 = 27, and the next newline at 29
    // leaves the two characters "10". For a last line without a newline the count becomes huge and
    // substr stops at the end of the text.
    at += name.size() + 2;
    return save.substr(at, save.find('\n', at) - at);
  }
};

}  // namespace

// The name is typed in small letters and the file appears in capitals. One step from row 11 makes
// the saved row 10, which a new party's save would not have.
TEST_F(SavesGameTest, SpeichernKeepsTheGameUnderTheNameTyped) {
  RunResult r = play(session({step(), press(SaveButton), keys("spiel1\r"), {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  ASSERT_TRUE(exists("SPIEL1"));
  std::string save = readBytes(file("SPIEL1"));
  EXPECT_EQ(fieldOf(save, "row"), "10");
  // The save is written before its own confirmation enters the log. The newest line in the file is
  // therefore still the step's, while the newest line of the running game, index 5, is the
  // confirmation.
  EXPECT_EQ(fieldOf(save, "log6"), "Bewegt.");
  EXPECT_EQ(messageLog()[5], "Spiel gespeichert: SPIEL1");
}

TEST_F(SavesGameTest, AbbrechenEscapeAndABadNameWriteNothing) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
  };
  // After a refused name the first Enter sends it, the second closes the explanation, and Escape
  // leaves the dialog that has come back. Without that second Enter the Escape would meet the
  // explanation instead.
  const Case cases[] = {
      {"Escape", keys("spiel1\x1b")},
      // The explanation, then the dialog again with what was typed; Escape gives up there.
      {"a bad name", join({keys("a.b.c\r"), {key(13, 300)}, keys("\x1b")})},
      {"nothing typed", join({keys("\r"), {key(13, 300)}, keys("\x1b")})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts without a save folder, so a file found afterwards can only come from that
    // case.
    fs::remove_all(folder());
    RunResult r = play(session({press(SaveButton), c.script, {moveMouse(RestX, RestY, 300)}}));
    ASSERT_TRUE(r.ended) << r.console;
    EXPECT_FALSE(exists("SPIEL1"));
    // "a.b.c" must not be cut at its first dot and saved as A.
    EXPECT_FALSE(exists("A"));
    // rfind with position 0 tests only the start of the line, so this says that the newest message
    // does not begin with these words.
    EXPECT_NE(messageLog()[5].rfind("Spiel gespeichert", 0), 0u);
  }
}

TEST_F(SavesGameTest, AnExistingSaveIsReplacedOnlyAfterJa) {
  fs::create_directories(folder());
  // "old" lacks the heading of a real save, so the first bytes alone show whether the file was
  // replaced.
  writeBytes(file("SPIEL1"), "old");
  // The name's Enter brings up the question about replacing, and Escape answers it as "Nein". The
  // second run differs only in its last key, Enter, which takes "Ja".
  RunResult r = play(session({press(SaveButton), keys("spiel1\r"), keys("\x1b")}));
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(readBytes(file("SPIEL1")), "old") << "Nein leaves it";
  r = play(session({press(SaveButton), keys("spiel1\r"), keys("\r")}));
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(readBytes(file("SPIEL1")).rfind("tarvosk save 1\n", 0), 0u);
}

// Enter on the untouched field of "Laden" takes the newest save. SPIEL1 is the only one at that
// moment, because the automatic save is written when the game ends. The rows go 11, 10 (saved), 9,
// 8 and back to 10.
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
  // The heading is right but most fields are missing, so the file is recognised as a save and then
  // refused. Its row=1 would show in the position if even that one field had been taken over.
  writeBytes(file("KAPUTT"), "tarvosk save 1\nrow=1\n");
  // The first Enter picks the damaged save and the second closes the notice about it, so that the
  // last step reaches the game: 11, 10, then 9.
  RunResult r = play(session({step(), press(LoadButton), keys("\r"), keys("\r"), step()}));
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(rowColumn(), "9,6") << "two steps from the start, nothing loaded between";
  EXPECT_NE(messageLog()[5].rfind("Spiel geladen", 0), 0u);
}

namespace {

// The ways a game ends without being won, each of which keeps it.
struct GameEnd {
  // Names the case in the trace of a failed check.
  const char* what;
  // Complete in itself: the tests append it to throughTitle() and their steps, without session(),
  // which brings an end of its own.
  std::vector<ScriptEvent> end;
};
// "Ende" asks first, so its script needs the Enter for "Ja". The right-button script is handed in
// by the test, and closing the window takes a single event with no answer after it.
std::vector<GameEnd> everyEndButAWin(const std::vector<ScriptEvent>& rightButtonEnd) {
  return {
      {"right click", rightButtonEnd},
      {"Ende and Ja", join({press(EndButton), {key(13, 300)}})},
      {"the window closed", {closeWindow(300)}},
  };
}

}  // namespace

TEST_F(SavesGameTest, EveryEndButAWinKeepsTheGame) {
  for (const GameEnd& c : everyEndButAWin(rightButtonEnd())) {
    SCOPED_TRACE(c.what);
    // Without this the AUTOSAVE of the previous end would still be there and could pass for the
    // one this end has to write.
    fs::remove_all(folder());
    RunResult r = play(join({throughTitle(), step(), c.end}));
    ASSERT_TRUE(r.ended) << r.console;
    EXPECT_EQ(r.exitCode, 0);
    ASSERT_TRUE(exists("AUTOSAVE"));
    EXPECT_EQ(fieldOf(readBytes(file("AUTOSAVE")), "row"), "10");
  }
}

TEST_F(SavesGameTest, TheRestartKeepsTheGameItEnds) {
  // Two steps bring the party to row 9; 'S' and the Enter for its question start a new party at
  // row 11. The 11 in the file below therefore shows that the restart took place, since without it
  // the end would have saved 9.
  RunResult r = play(session({step(), step(), {key('S', 300), key(13, 300)}, {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended);
  // The right-click end wrote the new game over it; the restart's save was the old one.
  EXPECT_EQ(fieldOf(readBytes(file("AUTOSAVE")), "row"), "11");
}

TEST_F(SavesGameTest, ContinueStartsTheNewestSave) {
  // Leaves an AUTOSAVE at 9,6. The second run takes no step at all, so it can reach that square
  // only by loading.
  RunResult r = play(join({throughTitle(), step(), step(), rightButtonEnd()}));
  ASSERT_TRUE(exists("AUTOSAVE"));
  settings.continueGame = true;
  r = play(join({throughTitle(), rightButtonEnd()}));
  // Put back before the assertions, since a failing ASSERT leaves the test at once and would skip
  // this line.
  settings.continueGame = false;
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(rowColumn(), "9,6");
  EXPECT_EQ(messageLog()[5], "Spiel geladen: AUTOSAVE");
}

// While the closing note is open no party is drawn under it, and the first game shown after it is
// the saved one, never a new party first.
TEST_F(SavesGameTest, ContinueShowsNoNewPartyBeforeTheSavedGame) {
  // The turn to the right makes the saved party face east. A new party faces north, so the compass
  // below can tell the two apart as well as the square can.
  RunResult r = play(join({throughTitle(), step(), step(), {extendedKey(ScanRight, 300)}, rightButtonEnd()}));
  ASSERT_TRUE(exists("AUTOSAVE"));
  settings.continueGame = true;
  // Two Enters lead as far as the closing note and nothing answers it. The run therefore stops
  // with its script used up and the note still open, which lets the checks read the screen as it
  // stands there.
  HarnessSetup setup = dir.setup({key(13), key(13)});
  setup.idleLimit = 2000;
  r = play(setup);
  ASSERT_TRUE(r.scriptExhausted) << "the closing note waits: " << r.console;
  snapshot("continue-at-the-note.png");
  EXPECT_EQ(screenText(6, 112, 4, 80), "    ") << "no first character's name under the note";
  EXPECT_EQ(pixel(200, 60), 0) << "no view drawn yet";
  // The third Enter closes the note, and the screen is then read with the first game on it.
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
    // The square expected once the whole script has been played.
    std::string rowColumn;
  };
  // All four start at 10,6 with the quick save just made. In the first, F9 asks nothing and the
  // arrow moves the party to 9,6; a question would have swallowed it and left 10,6. In the last,
  // the party goes to 9, back to 10 with "Ja", F9 then loads without asking, and the step ends at
  // 9 again.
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
    // Neither F9 nor the steps after F5 write this file, so it holds row 10 in every case.
    EXPECT_EQ(fieldOf(readBytes(file("QUICK")), "row"), "10");
    EXPECT_EQ(rowColumn(), c.rowColumn);
  }
  // Played once more with F5 as the last key, so that its message is still the newest in the log.
  RunResult r = play(session({step(), {f5}}));
  EXPECT_EQ(messageLog()[5], "Spiel gespeichert in QUICK.SAV");
  EXPECT_EQ(bells(r), 0);
}

TEST_F(ClassicShellTest, F5AndF9AreNoKeysOfTheClassicGame) {
  RunResult r = play(session({{extendedKey(ScanF5, 300), extendedKey(ScanF9, 300)}}));
  ASSERT_TRUE(r.ended);
  // One bell for each key the game does not know. With saving available the same F5 gives none.
  EXPECT_EQ(bells(r), 2);
  EXPECT_FALSE(fs::exists(dir.path / "data"));
}

TEST_F(SavesGameTest, ContinueWithoutASaveSaysSoAndPlaysANewGame) {
  settings.continueGame = true;
  // The Enter after the title answers the note that there is no save; only then can the arrow
  // reach the game.
  RunResult r = play(join({throughTitle(), {key(13, 300)}, step(), rightButtonEnd()}));
  settings.continueGame = false;
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(rowColumn(), "10,6") << "the note was answered, then one step from the start";
}

TEST_F(ClassicShellTest, TheClassicGameWritesNothingAtAnyEnd) {
  // The missing folder is proof for both the keys and the end: neither 'S' nor the end of the game
  // may create it.
  const std::vector<std::vector<ScriptEvent>> ends = {rightButtonEnd(), {closeWindow(300)}};
  for (const auto& end : ends) {
    RunResult r = play(join({throughTitle(), {extendedKey(ScanUp, 200), key('S', 300)}, end}));
    ASSERT_TRUE(r.ended);
    EXPECT_FALSE(fs::exists(dir.path / "data")) << "not even the folder";
  }
}

// The name offered is selected: typing replaces it, End keeps it to be edited.
TEST_F(SavesGameTest, SpeichernOffersTheNameLastSaved) {
  // The second dialog offers SPIEL1: End drops the selection, Backspace leaves SPIEL, and "2"
  // makes SPIEL2. The third offers SPIEL2, still selected, so "zwei" takes its place.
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
  // The name that would result if the typing were added to the offered one and cut to the eight
  // characters of a DOS name.
  EXPECT_FALSE(exists("SPIEL2ZW"));
}

TEST_F(SavesGameTest, ASaveThatCannotBeWrittenSaysWhyAndKeepsTheOldOne) {
  fs::create_directories(folder());
  writeBytes(file("SPIEL1"), "old");
  // After the name come Enter for "Ja" to replacing, Enter to close the notice of the failure, and
  // a step that succeeds only if the game is running again.
  HarnessSetup setup = dir.setup(session({press(SaveButton), keys("spiel1\r"), keys("\r"), {key(13, 300)}, step()}));
  setup.faults = {{"SPIEL1.SAV", ENOSPC, false, 100}};
  RunResult r = play(setup);
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(readBytes(file("SPIEL1")), "old");
  // A failed write must not leave a partly written file next to the save either.
  EXPECT_TRUE(leftBeside(file("SPIEL1")).empty());
  EXPECT_NE(messageLog()[5].rfind("Spiel gespeichert", 0), 0u);
  EXPECT_EQ(rowColumn(), "10,6") << "the game went on after the notice";
}

TEST_F(SavesGameTest, AnEndThatCannotKeepTheGameStillEndsAndSaysSoByItsCode) {
  for (const GameEnd& c : everyEndButAWin(rightButtonEnd())) {
    SCOPED_TRACE(c.what);
    // Nothing is typed after the end, so a notice that waited for an answer would keep the run
    // from ending. The failure has to be told by the exit code and on standard error.
    HarnessSetup setup = dir.setup(join({throughTitle(), step(), c.end}));
    setup.faults = {{"AUTOSAVE.SAV", ENOSPC, false, 0}};
    RunResult r = play(setup);
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, ExitGameNotKept);
    EXPECT_FALSE(exists("AUTOSAVE"));
    EXPECT_NE(r.problems.find("the game could not be kept in AUTOSAVE.SAV"), std::string::npos) << r.problems;
    EXPECT_NE(r.problems.find("No space left on device"), std::string::npos) << r.problems;
  }
}

TEST_F(SavesGameTest, SOnAFullDiskSaysWhyAndGoesOnWithTheGame) {
  // Two steps north, 'S' and Enter for its question, then an 'x' the notice refuses with its tone
  // and Enter for it: no new party at the start square.
  HarnessSetup setup =
      dir.setup(session({step(), step(), {key('S', 300), key(13, 300)}, {key('x', 400), key(13, 200)}}));
  // The fault lasts for the whole run: it stops the restart's save first and then the one at the
  // game's end.
  setup.faults = {{"AUTOSAVE.SAV", ENOSPC, false, 0}};
  RunResult r = play(setup);
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(rowColumn(), "9,6") << "the game went on where it was";
  EXPECT_EQ(countTones(r, 500, 30), 1) << "the notice";
  // A bell would mean that the 'x' had passed the notice and reached the main loop as an unknown
  // key.
  EXPECT_EQ(bells(r), 0) << "the main loop read no key meant for the notice";
  EXPECT_EQ(r.exitCode, ExitGameNotKept) << "its end could not keep it either";
}

TEST_F(SavesGameTest, SucheOpensInTheSaveFolder) {
  // The size of the dialog follows from its texts and its kind, so these must be the same as the
  // game uses; otherwise the click computed from the box would miss the button.
  const ScreenRect w =
      layoutMessageDialog("Ein Spiel speichern", "Name des Spielstands:", "", DialogOkCancelInputSearch);
  // "Suche" is the middle button, so its centre is that of the box, 15 pixels above the lower
  // edge.
  const int searchX = (w.x1 + w.x2) / 2, searchY = w.y2 - 15;
  // The file selection's close box, then Escape for the dialog under it.
  RunResult r = play(session({press(SaveButton),
                              click(searchX, searchY, 1, 300),
                              click(449, 158, 1, 500),
                              keys("\x1b"),
                              {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  // The file selection keeps its folder as a DOS path, so the host path is converted before the
  // two are compared.
  EXPECT_EQ(fileDialogState().currentDir, dosPathOf(folder()));
}

// "Suche" in "Laden" picks a save and OK loads it, also from a save folder whose DOS path is
// longer than the field: the field keeps the whole path and shows its end.
TEST_F(SavesGameTest, SucheInLadenPicksTheSaveThatIsLoaded) {
  const char* before = std::getenv("XDG_DATA_HOME");
  // Copied at once, because the pointer from getenv need not stay valid after the setenv calls
  // below.
  const std::string restore = before == nullptr ? "" : before;
  struct Case {
    const char* what;
    // The value given to XDG_DATA_HOME; the saves lie below it in tarvosk/saves.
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
    // The party saves at row 10 and walks on to row 8, so 10,6 at the end can only come from the
    // load. The folder was emptied before, which leaves ZWEI as the only save to pick.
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
    // Checks the test's own premise: the path has to be longer than 37 characters in both cases,
    // or the long path would not be tried at all.
    EXPECT_GT(dosPathOf((c.data / "tarvosk" / "saves" / "ZWEI.SAV").string()).size(), 37u);
  }
  ::setenv("XDG_DATA_HOME", restore.c_str(), 1);
}

// "Laden" lists each save with its name, when it was written and the party's square, newest
// first, the automatic one marked; a damaged save is listed without its square.
TEST_F(SavesGameTest, LadenListsTheSavesNewestFirst) {
  fs::create_directories(folder());
  // Writes a save and then sets its file time, so the order in the list depends on the times given
  // and not on the order of writing. It returns nothing, as the ASSERT inside requires.
  auto save = [&](const std::string& name, const std::string& body, int64_t seconds) {
    writeBytes(file(name), body);
    // The first entry is the time of access and the second that of modification.
    const struct timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file(name).c_str(), times, 0), 0);
  };
  save("TEST1", "tarvosk save 1\nmap=001\nrow=10\ncolumn=6\n", 1799107800);    // 05.01.2027 00:10 UTC
  save("AUTOSAVE", "tarvosk save 1\nmap=001\nrow=3\ncolumn=9\n", 1799108400);  // 00:20
  save("ALT", "tarvosk save 1\nmap=001\nrow=11\ncolumn=6\n", 1799103600);      // 04.01.2027 23:00
  save("KAPUTT", "tarvosk save 1\nrow=x\n", 1799100000);                       // 04.01.2027 22:00
  // The list shows local time, so the zone is fixed to UTC for the expected texts. The old value
  // is copied before setenv can invalidate it.
  const char* zone = std::getenv("TZ");
  const std::string oldZone = zone == nullptr ? "" : zone;
  ::setenv("TZ", "UTC", 1);
  ::tzset();
  // The limit of 6 is more than the four saves. Names and star are padded to ten columns, "\r"
  // separates the lines, and the row that is no number costs KAPUTT only its square.
  EXPECT_EQ(saveListText(6),
            "AUTOSAVE* 05.01.27 00:20 Feld 3,9\r"
            "TEST1     05.01.27 00:10 Feld 10,6\r"
            "ALT       04.01.27 23:00 Feld 11,6\r"
            "KAPUTT    04.01.27 22:00\r"
            "* automatisch gespeichert");
  // The limit counts saves, not lines: two are listed and the line that explains the star comes on
  // top of them.
  EXPECT_EQ(saveListText(2),
            "AUTOSAVE* 05.01.27 00:20 Feld 3,9\r"
            "TEST1     05.01.27 00:10 Feld 10,6\r"
            "* automatisch gespeichert");
  fs::remove(file("AUTOSAVE"));
  EXPECT_EQ(saveListText(1), "TEST1     05.01.27 00:10 Feld 10,6") << "no star, no line for it";
  // A zone that was not set has to be removed again, since an empty TZ means UTC and not the
  // system's own zone.
  if (zone == nullptr)
    ::unsetenv("TZ");
  else
    ::setenv("TZ", oldZone.c_str(), 1);
  ::tzset();
}

// With no save yet "Laden" says so, and Enter on its empty field closes it without the rules
// for a name: the step after it is the game's.
TEST_F(SavesGameTest, LadenWithoutASaveSaysSo) {
  fs::remove_all(folder());
  // The folder itself is missing here, and the list is simply empty.
  EXPECT_EQ(saveListText(8), "");
  RunResult r = play(session({press(LoadButton), keys("\r"), step(), {moveMouse(RestX, RestY, 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(rowColumn(), "10,6");
}

// Every notice of a refused save shows the game's sentence and the cause in the player's words,
// in either language; the host's path and its words go to standard error alone.
TEST_F(SavesGameTest, ARefusedSaveSaysWhyInThePlayersWordsAndNamesTheHostPathOnlyOnStderr) {
  const ScriptEvent f5 = extendedKey(ScanF5, 300), f9 = extendedKey(ScanF9, 300);
  struct Shown {
    // The parts of the notice from top to bottom. An empty after means that the dialog ends with
    // the cause.
    std::string title, sentence, cause, after;
  };
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;  // after the title and a step
    // Left without a name where the refusal comes from the files themselves and no fault is
    // needed.
    FileFault fault;
    const char* save;       // the save refused
    const char* hostWords;  // the system's, on stderr
    Shown german, english;
  };
  // Three ways to write a save and two to load one, each with a cause of its own. The language
  // changes the words but not the cause, so both texts stand beside the same fault.
  const Case cases[] = {
      {"Speichern on a full disk",
       join({press(SaveButton), keys("spiel1\r")}),
       {"SPIEL1.SAV", ENOSPC, false, 100},
       "SPIEL1",
       "No space left on device",
       {"Nicht gespeichert", "Der Spielstand konnte nicht geschrieben werden:", "Kein Platz mehr auf dem Datenträger",
        ""},
       {"Not saved", "The save could not be written:", "No space left on the disk", ""}},
      {"F5 where the player may not write",
       {f5},
       {"QUICK.SAV", EACCES, true, 0},
       "QUICK",
       "Permission denied",
       {"Nicht gespeichert", "Der Spielstand konnte nicht geschrieben werden:", "Keine Berechtigung", ""},
       {"Not saved", "The save could not be written:", "Permission denied", ""}},
      {"S on a read-only disk",
       {key('S', 300), key(13, 300)},
       {"AUTOSAVE.SAV", EROFS, true, 0},
       "AUTOSAVE",
       "Read-only file system",
       {"Kein neues Spiel", "Das Spiel konnte nicht gesichert werden:", "Schreibgeschützt", ""},
       {"No new game", "The game could not be kept:", "Write-protected", ""}},
      {"Speichern on a failing disk",
       join({press(SaveButton), keys("spiel1\r")}),
       {"SPIEL1.SAV", EIO, false, 300},
       "SPIEL1",
       "Input/output error",
       {"Nicht gespeichert", "Der Spielstand konnte nicht geschrieben werden:", "Lese- oder Schreibfehler", ""},
       {"Not saved", "The save could not be written:", "Read or write error", ""}},
      {"F9 without a quick save",
       {f9},
       {},
       "QUICK",
       "No such file or directory",
       {"Nicht geladen", "Es gibt keinen Spielstand QUICK.", "Datei nicht gefunden",
        "Das Spiel geht weiter, wie es war."},
       {"Not loaded", "There is no save QUICK.", "File not found", "The game goes on as it was."}},
      {"Laden of a folder",
       join({press(LoadButton), keys("ordner\r")}),
       {},
       "ORDNER",
       "not a regular file",
       {"Nicht geladen", "ORDNER ist keine Datei.", "Keine gewöhnliche Datei", "Das Spiel geht weiter, wie es war."},
       {"Not loaded", "ORDNER is not a file.", "Not an ordinary file", "The game goes on as it was."}},
  };
  for (const Case& c : cases) {
    for (Language language : {Language::German, Language::English}) {
      const bool english = language == Language::English;
      SCOPED_TRACE(std::string(c.what) + (english ? ", English" : ", German"));
      fs::remove_all(folder());
      // Creates the save folder too. The directory that bears a save's name is what the last case
      // tries to load; the others never touch it.
      fs::create_directories(folder() + "/ORDNER.SAV");
      settings.language = english ? "en" : "de";
      setLanguage(language);
      // No end is appended, so the notice is still open when the script runs out and its text can
      // be read from the screen.
      HarnessSetup setup = dir.setup(join({throughTitle(), step(), c.script}));
      if (!c.fault.name.empty()) setup.faults = {c.fault};
      setup.idleLimit = 2000;
      RunResult r = play(setup);
      // German is restored before the first assertion, so that a failure does not carry English
      // into later tests.
      settings.language = "de";
      setLanguage(Language::German);
      ASSERT_TRUE(r.scriptExhausted) << r.console;
      const Shown& s = english ? c.english : c.german;
      // The screen holds CP437, one byte for each character, and the sizes below rely on it: the
      // cause with "Datenträger" has 35 bytes here but 36 in UTF-8.
      const std::string title = cp437::fromUtf8(s.title), sentence = cp437::fromUtf8(s.sentence);
      const std::string below = cp437::fromUtf8(s.cause) + (s.after.empty() ? "" : "\r" + cp437::fromUtf8(s.after));
      const ScreenRect w = layoutMessageDialog(title, sentence, below, DialogOk);
      std::vector<std::string> lines = {sentence, cp437::fromUtf8(s.cause)};
      if (!s.after.empty()) lines.push_back(cp437::fromUtf8(s.after));
      // The expected lengths tell shownDialog how much of each line to read back.
      std::vector<std::size_t> lengths;
      for (const std::string& line : lines) lengths.push_back(line.size());
      ShownDialog shown = shownDialog(w, lengths, title.size());
      // The case's index keeps the pictures apart, for example refused-de-0.png and
      // refused-en-0.png.
      snapshot(std::string("refused-") + (english ? "en-" : "de-") + std::to_string(&c - cases) + ".png");
      EXPECT_EQ(shown.title, title);
      EXPECT_EQ(shown.lines, lines);
      // Nothing of the host in what the dialog said either (its words are said as it opens).
      for (const Utterance& u : r.utterances) {
        EXPECT_EQ(u.text.find(dir.path.string()), std::string::npos) << u.text;
        EXPECT_EQ(u.text.find("cannot"), std::string::npos) << u.text;
        // The system's English is the player's word for one kind alone.
        if (!english) {
          EXPECT_EQ(u.text.find(c.hostWords), std::string::npos) << u.text;
        }
      }
      // The first and the last place of the path are the same only if it is named once. The check
      // against npos is needed as well, because two failed searches would also be equal.
      const std::size_t named = r.problems.find(file(c.save));
      EXPECT_NE(named, std::string::npos) << r.problems;
      EXPECT_EQ(named, r.problems.rfind(file(c.save))) << "said once: " << r.problems;
      EXPECT_NE(r.problems.find(c.hostWords), std::string::npos) << r.problems;
    }
  }
}
