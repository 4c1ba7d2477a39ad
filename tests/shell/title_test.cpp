// title_test.cpp -- the title strip, the two information dialogs, the main screen with its greeting, the note.
#include "shell/title.h"
#include "dialogs/dialogbox.h"
#include "shell/credits.h"

#include "events/storyflags.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "party/party.h"
#include "party/startparty.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/machine/machine.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/pictures.h"
#include "screen/video.h"
#include "shell/game.h"
#include "shell_fixture.h"

namespace {

// Split at carriage returns; a final one leaves no empty line behind.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char c : text) {
    if (c == '\r')
      lines.emplace_back();
    else
      lines.back() += c;
  }
  if (lines.back().empty() && lines.size() > 1) lines.pop_back();
  return lines;
}

std::vector<std::size_t> lengthsOf(const std::vector<std::string>& lines) {
  std::vector<std::size_t> lengths;
  for (const std::string& l : lines) lengths.push_back(l.size());
  return lengths;
}

// Every pixel below the title strip and outside the window is still black.
bool emptyOutside(const ScreenRect& w) {
  for (int y = 21; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      bool inside = x >= w.x1 && x <= w.x2 && y >= w.y1 && y <= w.y2;
      if (!inside && pixel(x, y) != 0) return false;
    }
  return true;
}

struct TitleDialog {
  const char* title;
  std::string text1, text2;
  ScreenRect window;  // where the screen shows it
  ScreenRect okButton;
};

TEST(InfoTexts, CreditAndCopyrightAreTheGamesOwn) {
  std::vector<std::string> credit = linesOf(infoText1());
  ASSERT_EQ(credit.size(), 2u);
  EXPECT_EQ(credit[0], "tarvosk");
  EXPECT_EQ(infoText1().back(), '\r');
  EXPECT_NE(credit[1].find("role-playing game"), std::string::npos) << credit[1];
  std::vector<std::string> notice = linesOf(infoText2());
  ASSERT_EQ(notice.size(), 2u);
  EXPECT_EQ(notice[0].rfind("Copyright", 0), 0u) << notice[0];
  EXPECT_EQ(notice[1], "All rights reserved.");
}

TEST_F(ShellTest, TitleDialogsComeOneAfterTheOtherInTheirWindows) {
  const ScreenRect infoWindow = layoutMessageDialog("tarvosk informations", infoText1(), infoText2(), DialogOk);
  const int infoMiddle = (infoWindow.x1 + infoWindow.x2) / 2;
  const TitleDialog dialogs[] = {
      {"tarvosk informations",
       infoText1(),
       infoText2(),
       infoWindow,
       {static_cast<int16_t>(infoMiddle - 50), static_cast<int16_t>(infoWindow.y2 - 25),
        static_cast<int16_t>(infoMiddle + 50), static_cast<int16_t>(infoWindow.y2 - 5)}},
      {"the tarvosk aim",
       "to win the game, search the right key to pick",
       "the lock on the western wall. good luck!",
       // The longest line and the default game's margin of 4 pixels on either side.
       {132, 199, 508, 281},
       {270, 256, 370, 276}},
      {"note", "tarvosk does not run with windows 95 and 98!", "", {136, 206, 504, 274}, {270, 249, 370, 269}},
  };
  const char* const shots[] = {"shell-title.png", "shell-aim.png", "shell-note.png"};
  for (int enters = 0; enters < 3; ++enters) {
    const TitleDialog& d = dialogs[enters];
    SCOPED_TRACE(d.title);
    std::vector<ScriptEvent> script;
    for (int k = 0; k < enters; ++k) script.push_back(key(KeyEnter));
    HarnessSetup setup = dir.setup(script);
    setup.idleLimit = 2000;
    RunResult r = play(setup);
    ASSERT_TRUE(r.scriptExhausted) << "the game waits in the dialog: " << r.console;
    snapshot(shots[enters]);
    // text2 starts on a line of its own, so text1's closing carriage return leaves an empty line.
    std::vector<std::string> lines = linesOf(d.text1);
    if (d.text1.back() == '\r') lines.emplace_back();
    if (!d.text2.empty())
      for (const std::string& l : linesOf(d.text2)) lines.push_back(l);
    ShownDialog shown = shownDialog(d.window, lengthsOf(lines), std::string(d.title).size());
    EXPECT_EQ(shown.title, d.title);
    EXPECT_EQ(shown.lines, lines);
    // The black double frame at the window's corners, the single "OK" in its place.
    for (auto [x, y] : {std::pair{d.window.x1, d.window.y1}, {d.window.x2, d.window.y2}}) EXPECT_EQ(pixel(x, y), 0);
    EXPECT_EQ(screenText(d.okButton.x1 + 41, d.okButton.y1 + 3, 2, 96), "OK");
    EXPECT_EQ(pixel(d.okButton.x1, d.okButton.y1), 96);
    EXPECT_EQ(pixel(d.okButton.x2, d.okButton.y2), 96);
    // The first two stand on an empty screen with the title strip; the last on the main screen.
    if (enters < 2) {
      EXPECT_TRUE(emptyOutside(d.window));
      EXPECT_NE(pixel(320, 10), 0) << "the title strip";
    } else {
      EXPECT_EQ(pixel(10, 420), 40) << "the bottom panel";
      EXPECT_EQ(screenText(4, 352, 4, 96), "Info");
    }
  }
}

TEST_F(ShellTest, AfterTheTitleTheLogHoldsTheGreetingAndThePartyStandsAtTheStart) {
  // Leave every dialog another way: Escape, the close box, a click on "OK".
  const int closeX = 504 - 11, closeY = 199 + 11;  // the aim's close box
  std::vector<ScriptEvent> script = join({{key(KeyEscape, 20)},
                                          {moveMouse(closeX, closeY, 500), buttons(1, 20), buttons(0, 20)},
                                          click(320, 259, 1, 3000),
                                          {moveMouse(RestX, RestY, 3000)}});
  HarnessSetup setup = dir.setup(script);
  setup.idleLimit = 2000;
  RunResult r = play(setup);
  ASSERT_TRUE(r.scriptExhausted) << "the main loop runs on: " << r.console;
  snapshot("shell-first-labyrinth.png");

  const std::string first = messageLog()[0];
  EXPECT_EQ(first.size(), 51u);
  EXPECT_EQ(first, std::string(15, ' ') + "Willkomen zu Vurmhal" + std::string(15, ' ') + "\xFF");
  EXPECT_EQ(messageLog()[1].rfind("- ", 0), 0u) << messageLog()[1];
  EXPECT_NE(messageLog()[1].find("Rollenspiel"), std::string::npos) << messageLog()[1];
  EXPECT_EQ(messageLog()[2], "");
  std::vector<std::string> notice = linesOf(infoText2());
  EXPECT_EQ(messageLog()[3], notice[0]);
  EXPECT_EQ(messageLog()[4], notice[1]);
  EXPECT_EQ(messageLog()[5], "");
  // The log on the screen, line 1 at (127, 392).
  EXPECT_EQ(screenText(127, 392, 51, 96), std::string(15, ' ') + "Willkomen zu Vurmhal" + std::string(16, ' '));
  EXPECT_EQ(screenText(127, 434, notice[0].size(), 96), notice[0]);

  EXPECT_EQ(labPosition().row, 11);
  EXPECT_EQ(labPosition().column, 6);
  EXPECT_EQ(labPosition().facing, Facing::North);
  EXPECT_EQ(currentMapName(), "001");
  EXPECT_EQ(cursorItem(), "000");
  EXPECT_EQ(storyFlags().ironGateClosed, 1);
  EXPECT_EQ(storyFlags().latticeGateClosed, 1);
  EXPECT_EQ(storyFlags().spellScrollFound, 0);
  EXPECT_EQ(character(1).backpack[0][0], 110) << "the lamp of the starting party";

  // The main screen: frame lines, bottom panel, the seven buttons in their normal look.
  EXPECT_EQ(pixel(300, 20), 96);
  EXPECT_EQ(pixel(300, 350), 96);
  EXPECT_EQ(pixel(300, 360), 40);
  const BarButton bar[] = {SearchButton, RestButton, InfoButton, LoadButton, SaveButton, SettingsButton, EndButton};
  for (const BarButton& b : bar) {
    SCOPED_TRACE(b.label);
    EXPECT_EQ(pixel(b.x1, b.y2), 96);
    EXPECT_EQ(pixel(b.x2, b.y2), 96);
    EXPECT_EQ(pixel(b.x1 + 1, b.y2 - 1), 56);
    std::string label = b.label;
    EXPECT_EQ(screenText(b.x1 + 4, b.y1 + 2, label.size(), 96), label);
  }
}

TEST_F(ShellTest, ClosingTheNotePutsBackTheWholeMainScreen) {
  HarnessSetup setup = dir.setup(throughTitle());
  setup.idleLimit = 2000;
  RunResult played = play(setup);
  ASSERT_TRUE(played.scriptExhausted) << played.console;
  const std::vector<uint8_t> afterNote(screenPixels(), screenPixels() + ScreenWidth * ScreenHeight);

  // The same screen drawn without any dialog, from the same random seed.
  harnessStart(dir.setup());
  RunResult drawn = runInGameDir(dir, [] {
    openGraphics(installDriver("VGAVESA"), 2, "GRAPH");
    loadPalette();
    copyMapsToWorkDir();
    forgetMouse();
    forgetCursor();
    setCursorPicture("000");
    randomize();
    setTextSize(2);
    setColour(96);
    drawTisPicture({0, 0, 639, 20}, "title");
    drawWelcomeScreen();
    initParty();
    setLabPosition({11, 6, Facing::North});
    redrawLabyrinth();
    hideCursor();
  });
  ASSERT_FALSE(drawn.ended) << drawn.console << drawn.errorText;
  int differing = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      bool underCursor = x >= RestX && x < RestX + 15 && y >= RestY && y < RestY + 15;
      // Every picture drawn paints the screen's top-left pixel in the fill colour of the moment.
      bool topLeft = x == 0 && y == 0;
      if (!underCursor && !topLeft && afterNote[y * ScreenWidth + x] != pixel(x, y)) {
        if (differing++ < 3)
          ADD_FAILURE() << "at (" << x << ", " << y << "): " << int(afterNote[y * ScreenWidth + x]) << " drawn "
                        << int(pixel(x, y));
      }
    }
  EXPECT_EQ(differing, 0);
}

TEST_F(ShellTest, TheWelcomeScreenAloneDrawsTheFrameAndWritesSixLines) {
  harnessStart(dir.setup({moveMouse(RestX, RestY, 1)}));
  RunResult r = runInGameDir(dir, [] {
    openGraphics(installDriver("VGAVESA"), 2, "GRAPH");
    loadPalette();
    forgetMouse();
    forgetCursor();
    setCursorPicture("000");
    setMessageLog({"alt", "alt", "alt", "alt", "alt", "alt"});
    drawWelcomeScreen();
  });
  ASSERT_FALSE(r.ended) << r.console << r.errorText;
  for (const std::string& line : messageLog()) EXPECT_NE(line, "alt");
  ASSERT_EQ(messageLog()[0].size(), 51u);
  EXPECT_EQ(messageLog()[0][50], '\xFF');
  // Nothing of the labyrinth or the party yet: the view area stays black.
  EXPECT_EQ(pixel(320, 200), 0);
  EXPECT_EQ(pixel(300, 20), 96);
  snapshot("shell-welcome.png");
}

}  // namespace
