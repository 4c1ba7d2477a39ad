// mainloop_test.cpp -- the command bar's buttons, the keys of the main loop, restart and the two ends.
#include "shell/mainloop.h"
#include "dialogs/dialogbox.h"

#include <algorithm>

#include "events/storyflags.h"
#include "labyrinth/movement.h"
#include "labyrinth/position.h"
#include "party/party.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell/credits.h"
#include "shell_fixture.h"
#include "support/probes.h"

namespace {

// Plays scripted sessions through the shell and checks what the command bar, the main loop's keys,
// the restart and the ways to end leave behind. The tests join script events, hand them to play()
// and then read the message log, the screen's text, the tones, the console and the exit code. An
// 'x' typed into a script serves as a probe: the main loop answers it with a bell, so the number
// of bells tells whether the loop was reading keys at that moment.
constexpr DialogKind DialogLoadSave = DialogOkCancelInputSearch;
// Stands for "no window opens"; the button test compares a case's kind with it to choose between
// expecting a bell and reading a dialog back.
constexpr DialogKind NoDialog{DialogButtons::None, false, false};

// The lines a dialog shows: text1's, then text2's on a line of their own.
std::vector<std::string> textLines(const std::string& text1, const std::string& text2) {
  // The list starts with one empty line, so an empty text1 still counts as a line, while an empty
  // text2 adds none: "a\rb" with "c" gives a, b, c, and two empty texts give a single empty line.
  std::vector<std::string> lines(1);
  for (const std::string* text : {&text1, &text2}) {
    // Compares addresses, not contents, so that text2 gets its own line even when both texts are
    // equal.
    if (text == &text2) {
      if (text2.empty()) break;
      lines.emplace_back();
    }
    for (char c : *text) {
      if (c == '\r')
        lines.emplace_back();
      else
        lines.back() += c;
    }
  }
  return lines;
}

std::vector<std::size_t> lengthsOf(const std::vector<std::string>& lines) {
  std::vector<std::size_t> lengths;
  for (const std::string& l : lines) lengths.push_back(l.size());
  return lengths;
}

struct ButtonCase {
  BarButton button;
  std::string logLine;  // the newest message after the click; "" for none
  std::string title, text1, text2;
  DialogKind kind;
  ScreenRect window;  // where the dialog stands: wide enough for its title and lines, centred
};

TEST_F(ClassicShellTest, EachCommandButtonLogsAndOpensItsDialog) {
  const ButtonCase cases[] = {
      {SearchButton, "Ihr könnt nichts entdecken."_cp, "", "", "", NoDialog, {}},
      // 46 characters of text: 368 pixels and the frame's 4 on each side, two rows high.
      {RestButton,
       "",
       "Resten",
       "Ihr benötigt keine Rast, denn Ihr seid frisch."_cp,
       "",
       DialogOk,
       {132, 206, 508, 274}},
      // Five rows (three lines ended by a return, the credit 45 characters wide) and the notice.
      {InfoButton, "info-window", "Infos", infoText1(), infoText2(), DialogOk, {136, 178, 504, 302}},
      // Narrow texts: the least width, and the input field's room above and below.
      {LoadButton, "Spiel geladen", "Ein Spiel geladen", "geht nicht..", "", DialogLoadSave, {162, 193, 478, 287}},
      {SaveButton,
       "Spiel gespeichert",
       "Ein Spiel speichern",
       "geht nicht..",
       "",
       DialogLoadSave,
       {162, 193, 478, 287}},
      {SettingsButton, "Einstelungen verändert"_cp, "", "", "", NoDialog, {}},
      {EndButton, "game exitet.", "end tarvosk", "really exit tarvosk?", "", DialogYesNo, {210, 206, 430, 274}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.button.label);
    // An 'x' after the click: the main loop rings the bell, a notice refuses it with its
    // beep, a field takes it.
    HarnessSetup setup =
        dir.setup(join({throughTitle(), click(c.button.centreX(), c.button.centreY()), {key('x', 500)}}));
    setup.idleLimit = 2000;
    RunResult r = play(setup);
    ASSERT_TRUE(r.scriptExhausted) << r.console;
    if (c.logLine.empty()) {
      EXPECT_EQ(messageLog()[0].size(), 51u) << "nothing logged: the greeting is all there";
      EXPECT_EQ(messageLog()[5], "");
    } else {
      EXPECT_EQ(messageLog()[5], c.logLine);
      EXPECT_EQ(messageLog()[4], "") << "exactly one message";
    }
    if (c.kind == NoDialog) {
      EXPECT_EQ(bells(r), 1);
      continue;
    }
    EXPECT_EQ(bells(r), 0);
    const ScreenRect& w = c.window;
    ShownDialog shown = shownDialog(w, lengthsOf(textLines(c.text1, c.text2)), c.title.size());
    EXPECT_EQ(shown.title, c.title);
    EXPECT_EQ(shown.lines, textLines(c.text1, c.text2));
    const int xm = (w.x1 + w.x2) / 2, labelY = w.y2 - 22;
    if (c.kind == DialogOk) {
      EXPECT_EQ(screenText(xm - 50 + 41, labelY, 2, 96), "OK");
      EXPECT_EQ(countTones(r, 500, 30), 1);
    } else if (c.kind == DialogYesNo) {
      EXPECT_EQ(screenText(w.x1 + 5 + 41, labelY, 2, 96), "Ja");
      EXPECT_EQ(screenText(w.x2 - 105 + 35, labelY, 4, 96), "Nein");
      EXPECT_EQ(countTones(r, 500, 30), 1);
    } else {
      EXPECT_EQ(screenText(w.x1 + 5 + 41, labelY, 2, 96), "OK");
      EXPECT_EQ(screenText(xm - 50 + 30, labelY, 5, 96), "Suche");
      EXPECT_EQ(screenText(w.x2 - 105 + 15, labelY, 9, 96), "Abbrechen");
      EXPECT_EQ(screenText(w.x1 + 7, w.y2 - 48, 1, 48), "x") << "typed into the field";
      EXPECT_EQ(countTones(r, 500, 30), 0);
    }
  }
}

TEST_F(ClassicShellTest, AllButtonsInOneSessionKeepTheGameRunning) {
  auto press = [](const BarButton& b) { return click(b.centreX(), b.centreY(), 1, 300); };
  const std::vector<ScriptEvent> escape = {key(KeyEscape, 500)};
  RunResult r = play(
      session({press(SearchButton), press(RestButton), escape, press(InfoButton), escape, press(LoadButton), escape,
               press(SaveButton), escape, press(SettingsButton), press(EndButton), click(375, 259, 1, 500)}));
  EXPECT_TRUE(r.ended) << r.console;
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(bells(r), 0);
  EXPECT_EQ(messageLog(),
            (std::array<std::string, 6>{"Ihr könnt nichts entdecken."_cp, "info-window", "Spiel geladen",
                                        "Spiel gespeichert", "Einstelungen verändert"_cp, "game exitet."}));
  EXPECT_EQ(consoleUtf8(r), normalEndReport(560000, 560000, 560000, 560000));
}

TEST_F(ShellTest, TheExitQuestionEndsOnlyWhenConfirmed) {
  struct Case {
    const char* answer;
    std::vector<ScriptEvent> script;
    bool ends;
  };
  const Case cases[] = {
      {"Ja", click(265, 259, 1, 500), true},         {"Enter", {key(KeyEnter, 500)}, true},
      {"Nein", click(375, 259, 1, 500), false},      {"Escape", {key(KeyEscape, 500)}, false},
      {"close box", click(419, 217, 1, 500), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The 'x' shows whether the main loop still runs after the answer.
    RunResult r = play(join({throughTitle(),
                             click(EndButton.centreX(), EndButton.centreY(), 1, 300),
                             c.script,
                             {key('x', 500)},
                             rightButtonEnd()}));
    EXPECT_TRUE(r.ended) << r.console;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(messageLog()[5], "game exitet.");
    std::string report = normalEndReport(560000, 560000, 560000, 560000);
    EXPECT_EQ(consoleUtf8(r), c.ends ? report : "\a" + report);
  }
}

TEST_F(ShellTest, KeysWithoutAMeaningRingTheBellAndArrowsTurn) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> keys;
    int bells;
    Facing facing;
    const char* compass;
  };
  const Case cases[] = {
      {"function key, Enter, Escape, a letter, Home",
       {extendedKey(ScanF10), key(KeyEnter), key(KeyEscape), key('x'), extendedKey(ScanHome)},
       5,
       Facing::North,
       "N"},
      {"left arrow", {extendedKey(ScanLeft)}, 0, Facing::West, "W"},
      {"right arrow twice", {extendedKey(ScanRight), extendedKey(ScanRight)}, 0, Facing::South, "S"},
      {"left arrow, then S and Ja", {extendedKey(ScanLeft), key('S'), key(KeyEnter)}, 0, Facing::North, "N"},
      {"right arrow, then s and Ja", {extendedKey(ScanRight), key('s'), key(KeyEnter)}, 0, Facing::North, "N"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = play(session({c.keys}));
    EXPECT_TRUE(r.ended) << r.console;
    EXPECT_EQ(bells(r), c.bells);
    EXPECT_EQ(r.console.substr(0, static_cast<std::size_t>(c.bells)),
              std::string(static_cast<std::size_t>(c.bells), '\a'));
    EXPECT_EQ(labPosition().row, 11);
    EXPECT_EQ(labPosition().column, 6);
    EXPECT_EQ(labPosition().facing, c.facing);
    EXPECT_EQ(screenText(586, 354, 1, 96), c.compass) << "the compass is redrawn";
  }
}

TEST_F(ShellTest, RestartPutsAFreshPartyOnTheStartButKeepsLogAndCarriedItem) {
  // Turn west and take the first character's hand item onto the cursor; once without and
  // once with the restart after it.
  const std::vector<ScriptEvent> before = join({{extendedKey(ScanLeft)}, click(89, 80, 1, 300)});
  RunResult without = play(session({before}));
  ASSERT_TRUE(without.ended) << without.console;
  const std::array<std::string, 6> logWithout = messageLog();
  const std::string carried = cursorItem();
  ASSERT_NE(carried, "000") << "the hand item is on the cursor";
  EXPECT_EQ(character(1).hands[0], 0);
  EXPECT_EQ(labPosition().facing, Facing::West);

  RunResult with = play(session({before, {key('S', 300), key(KeyEnter, 300)}}));
  ASSERT_TRUE(with.ended) << with.console;
  EXPECT_EQ(bells(with), 0);
  EXPECT_EQ(cursorItem(), carried) << "the item stays carried";
  EXPECT_NE(character(1).hands[0], 0) << "a new party with its hand items";
  EXPECT_EQ(labPosition().row, 11);
  EXPECT_EQ(labPosition().column, 6);
  EXPECT_EQ(labPosition().facing, Facing::North);
  EXPECT_EQ(screenText(586, 354, 1, 96), "N") << "the labyrinth is redrawn";
  EXPECT_EQ(currentMapName(), "001");
  EXPECT_EQ(storyFlags().ironGateClosed, 1);
  EXPECT_EQ(messageLog(), logWithout) << "the restart writes nothing into the log";
  snapshot("shell-after-restart.png");
}

TEST_F(ClassicShellTest, TheRightButtonAloneEndsTheLoop) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
    int bells;  // the 'x' typed after the first press is only read while the loop runs
    std::string lastLog;
  };
  // The numbers given to buttons() are a mask: 1 is the left button, 2 the right one, 3 both. Both
  // together must not end the loop, so the 'x' after them still rings; the right one alone ends it
  // before the 'x' is read.
  const Case cases[] = {
      {"right alone", {buttons(2, 200), key('x', 300)}, 0, ""},
      {"both, then the right one alone", {buttons(3, 200), key('x', 300), buttons(2, 300)}, 1, ""},
      {"right on a command button works it",
       join({click(SettingsButton.centreX(), SettingsButton.centreY(), 2, 300), {key('x', 300)}, rightButtonEnd()}), 1,
       "Einstelungen verändert"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No right click is added here as session() would do, so that each case's own script has to
    // bring the loop to its end.
    RunResult r = play(join({throughTitle(), c.script}));
    EXPECT_TRUE(r.ended) << r.console;
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(bells(r), c.bells);
    EXPECT_EQ(messageLog()[5], c.lastLog);
    // Searched for anywhere in the console, since the bell of some cases comes before the report.
    EXPECT_NE(r.console.find("tarvosk wurde normal beendet.\n"), std::string::npos);
  }
}

// In the default game neither the right button nor S loses the game at once: each asks first,
// and only "Ja" (a click or Enter) ends it or starts a new party.
TEST_F(ShellTest, TheRightButtonAndSAskBeforeTheGameIsGone) {
  struct Question {
    const char* what;
    std::vector<ScriptEvent> ask;
    std::string title, text;
    bool ends;  // what "Ja" does: end the game, or start a new party
  };
  const Question questions[] = {
      {"the right button",
       {moveMouse(RestX, RestY, 200), buttons(2, 200), buttons(0, 300)},
       "end tarvosk",
       "really exit tarvosk?",
       true},
      {"S", {key('S', 300)}, "Neu beginnen", "Wirklich mit einer neuen Gruppe beginnen?", false},
  };
  // A step and a turn first, so that a new party shows on the start square.
  const std::vector<ScriptEvent> walked = {extendedKey(ScanUp, 200), extendedKey(ScanRight, 200)};
  for (const Question& q : questions) {
    SCOPED_TRACE(q.what);
    HarnessSetup setup = dir.setup(join({throughTitle(), walked, q.ask}));
    setup.idleLimit = 2000;
    RunResult asked = play(setup);
    ASSERT_TRUE(asked.scriptExhausted) << "the game waits for the answer: " << asked.console;
    const ScreenRect w = layoutMessageDialog(q.title, q.text, "", DialogYesNo);
    EXPECT_EQ(screenText(w.x1 + 6, w.y1 + 4, q.title.size(), 96), q.title);
    EXPECT_EQ(labPosition().row, 10) << "nothing happened yet";
    struct Answer {
      const char* what;
      std::vector<ScriptEvent> script;
      bool yes;
    };
    // The dialog's buttons: "Ja" at the left, "Nein" at the right, the close box in the title bar.
    const Answer answers[] = {
        {"Ja", click(w.x1 + 55, w.y2 - 15, 1, 500), true},         {"Enter", {key(KeyEnter, 500)}, true},
        {"Nein", click(w.x2 - 55, w.y2 - 15, 1, 500), false},      {"Escape", {key(KeyEscape, 500)}, false},
        {"close box", click(w.x2 - 11, w.y1 + 11, 1, 500), false},
    };
    for (const Answer& a : answers) {
      SCOPED_TRACE(a.what);
      // The 'x' rings only while the game goes on; the closing right click and Enter end it.
      RunResult r = play(join({throughTitle(), walked, q.ask, a.script, {key('x', 500)}, rightButtonEnd()}));
      ASSERT_TRUE(r.ended) << r.console;
      EXPECT_EQ(r.exitCode, 0);
      EXPECT_EQ(bells(r), q.ends && a.yes ? 0 : 1);
      const bool restarted = !q.ends && a.yes;
      EXPECT_EQ(labPosition().row, restarted ? 11 : 10);
      EXPECT_EQ(labPosition().facing, restarted ? Facing::North : Facing::East);
      EXPECT_NE(messageLog()[5], "game exitet.") << "only the button writes its line";
    }
  }
}

TEST_F(ClassicShellTest, SStartsANewPartyAtOnce) {
  RunResult r = play(session({{extendedKey(ScanUp, 200), key('S', 300), key('x', 300)}}));
  ASSERT_TRUE(r.ended) << r.console;
  EXPECT_EQ(bells(r), 1) << "the 'x' after it is the main loop's";
  EXPECT_EQ(labPosition().row, 11);
}

// The door question stands under the view while the party is at the gate; a new party on the start
// square is not asked it. The classic game leaves its drawing standing.
std::string doorQuestionText() { return screenText(141, 352, 20, 96); }

TEST_F(ShellTest, ANewPartyAtTheGateLeavesNoDoorQuestionBehind) {
  const std::vector<ScriptEvent> toTheGate = {extendedKey(ScanUp, 200), extendedKey(ScanUp, 200),
                                              extendedKey(ScanRight, 200), extendedKey(ScanUp, 200)};
  for (bool classic : {false, true}) {
    SCOPED_TRACE(classic ? "classic" : "default");
    settings.classic = classic;
    HarnessSetup setup = dir.setup(join({throughTitle(), toTheGate, {key(13, 300), key(13, 300), key(13, 300)}}));
    setup.idleLimit = 2000;
    RunResult at = play(setup);
    ASSERT_TRUE(storyFlags().doorQuestionShown) << "at the gate: " << at.console;
    ASSERT_EQ(doorQuestionText(), "Was tun? Tür öffnen."_cp);
    setup = dir.setup(join({throughTitle(),
                            toTheGate,
                            {key(13, 300), key(13, 300), key(13, 300)},
                            {key('S', 300)},
                            classic ? std::vector<ScriptEvent>{} : std::vector<ScriptEvent>{key(KeyEnter, 300)},
                            {moveMouse(RestX, RestY, 300)}}));
    setup.idleLimit = 2000;
    RunResult after = play(setup);
    snapshot(classic ? "restart-at-gate-classic.png" : "restart-at-gate.png");
    EXPECT_EQ(labPosition().row, 11);
    EXPECT_FALSE(storyFlags().doorQuestionShown);
    EXPECT_EQ(doorQuestionText() == "Was tun? Tür öffnen."_cp, classic) << "the question's words";
    int drawn = 0;
    for (int y = 352; y <= 386; ++y)
      for (int x = 141; x <= 379; ++x) drawn += pixel(x, y) != 40;
    EXPECT_EQ(drawn > 0, classic) << "the buttons' faces";
  }
  settings.classic = false;
}

}  // namespace
