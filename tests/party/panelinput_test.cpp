// panelinput_test.cpp -- the click areas of the side panels and the loop of the all-characters view.
#include "party/panelinput.h"

#include "labyrinth/view.h"
#include "party/party.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "support/game_dir.h"
#include "support/party_changes.h"
#include "support/party_fixtures.h"

namespace {

const std::string ViewOpened = "Ansicht aller Charaktere angezeigt.";

std::vector<ScriptEvent> escape() { return {key(KeyEscape, 100)}; }

class PanelInputTest : public PartyTest {
 protected:
  void prepare() { startWithParty(); }
};

TEST_F(PanelInputTest, EachAreaReactsUpToItsEdgesAndNotBeyond) {
  prepare();
  changeCharacter(1, [](Character& member) { member.hands = {1, 0}; });
  changeCharacter(3, [](Character& member) { member.hands = {0, 9}; });
  changeCharacter(4, [](Character& member) { member.hands = {30, 0}; });
  struct Case {
    const char* what;
    std::vector<ScriptEvent> events;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"hand 1, top left corner", click(80, 71), {"Schwert (L) aufgenommen."}},
      {"hand 1, bottom right corner", click(98, 89), {"Schwert (L) abgelegt."}},
      {"middle row, hand 2", click(98, 219), {"Messer (A) aufgenommen."}},
      {"middle row, hand 2 again", click(80, 201), {"Messer (A) abgelegt."}},
      {"right column, hand 1", click(619, 181), {"Bogen (A) aufgenommen."}},
      {"right column, hand 1 again", click(637, 199), {"Bogen (A) abgelegt."}},
      {"between portrait and bars", click(79, 60), {}},
      {"between bars and hand 1", click(90, 70), {}},
      {"between the hands", click(90, 90), {}},
      {"between portrait and name", click(50, 110), {}},
      {"right of the left hands", click(99, 80), {}},
      {"right of the right portrait", click(618, 60), {}},
      {"right of the right hands", click(638, 80), {}},
      {"left of the right name box", click(540, 120), {}},
      {"right of the right name box", click(638, 128), {}},
      {"value bars, top left", join({click(80, 22), escape(), escape()}), {"Werte von Tisi angezeigt."}},
      // The right column's bars reach one pixel further than its hands and its name.
      {"right value bars, x 638", join({click(638, 179), escape(), escape()}), {"Werte von Monica angezeigt."}},
      {"value bars, right button", join({click(619, 289, 2), escape(), escape()}), {"Werte von Haasi angezeigt."}},
      {"name box, top left", join({click(2, 111), escape()}), {"Name von Tisi geändert."_cp}},
      {"right name box, bottom right", join({click(637, 348), escape()}), {"Name von Haasi geändert."_cp}},
      {"name box, right button", join({click(541, 238, 2), escape()}), {"Name von Monica geändert."_cp}},
      {"right portrait, bottom right", join({click(617, 219), click(300, 400)}), {ViewOpened}},
      {"portrait, top left", join({click(0, 20), click(0, 20)}), {ViewOpened}},
      {"portrait, right button", join({click(78, 329, 2), click(78, 329, 2)}), {ViewOpened}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    playPanel(c.events, c.lines);
    EXPECT_EQ(mouseState().mouseButtons, 0);
    EXPECT_FALSE(allCharactersViewOpen());
  }
  EXPECT_EQ(cursorItem(), "000");
  EXPECT_EQ((std::array<uint8_t, 2>{1, 0}), character(1).hands);
  EXPECT_EQ((std::array<uint8_t, 2>{0, 9}), character(3).hands);
  EXPECT_EQ((std::array<uint8_t, 2>{30, 0}), character(4).hands);
}

TEST_F(PanelInputTest, TheOpenViewKeepsTheCallBusyAndIgnoresClicksOnNothing) {
  prepare();
  changeCharacter(1, [](Character& member) { member.hands = {1, 0}; });
  // Empty space in a cell, a label, the first and last rows of the view; then a hand, which
  // works while the view is open.
  harnessAppendScript(
      join({click(40, 60), click(315, 65), click(140, 75), click(300, 21), click(300, 350), click(89, 80)}));
  RunResult r = run([] { panelPasses(harnessClock() + 100000); });
  EXPECT_TRUE(r.scriptExhausted);  // still inside the view's loop
  EXPECT_TRUE(allCharactersViewOpen());
  EXPECT_EQ(logTail(3), (std::vector<std::string>{"", ViewOpened, "Schwert (L) aufgenommen."}));
  EXPECT_EQ(cursorItem(), "001");
  EXPECT_EQ(pixel(250, 25), 48);  // the overlay is still there
  EXPECT_EQ(pixel(319, 300), 96);
}

TEST_F(PanelInputTest, ClosingRepaintsWhatTheViewCoveredAndUsesUpTheClick) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> close;
  };
  const Case cases[] = {
      {"the portrait that opened it", click(40, 60)},
      {"another portrait", click(580, 300)},
      {"above the view", click(300, 20)},
      {"below the view", click(300, 351)},
      // Held on, the right button would end the game in the main loop.
      {"below the view, right button", click(300, 470, 2)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prepare();
    // Row 0 is left out: every item picture drawn paints its first pixel in the fill colour.
    const std::vector<uint8_t> before = screenRows(1, 349);
    playPanel(join({click(40, 60), click(315, 65), click(300, 350), c.close}), {ViewOpened});
    EXPECT_FALSE(allCharactersViewOpen());
    EXPECT_EQ(mouseState().mouseButtons, 0);
    // Portraits without the sheet texts, the view and the mini-map as before.
    EXPECT_TRUE(screenRows(1, 349) == before);
    // The next passes find nothing to do: the closing click does not open the view again.
    playPanel({moveMouse(320, 200, 200)}, {});
  }
}

}  // namespace
