// inventory_test.cpp -- one scripted session moving items through hands, backpack and slots.
#include "party/inventory.h"

#include <algorithm>

#include "dialogs/messagedialog.h"
#include "party/catalogue.h"
#include "party/panelinput.h"
#include "party/party.h"
#include "party/startparty.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "support/game_dir.h"
#include "support/party_changes.h"
#include "support/party_fixtures.h"
#include "support/probes.h"

namespace {

// Click points of character 1 (left column, top row) and character 2.
constexpr int Hand1X = 89, Hand1Y = 80, Hand2Y = 100;
constexpr int RightHandX = 628;
constexpr int PortraitX = 40, PortraitY = 60;

// Click areas of character 1: backpack cell (row w, column k) and equipment slot s.
std::vector<ScriptEvent> backpackClick(int w, int k) { return click(92 + 20 * k, 11 + 20 * w); }
std::vector<ScriptEvent> slotClick(int s) { return click(301, 12 + 25 * s); }
// A refused item: the "Oops" notice is closed with Enter once the beep is over.
std::vector<ScriptEvent> refusedSlotClick(int s) {
  std::vector<ScriptEvent> events = slotClick(s);
  events.push_back(key(KeyEnter, 200));
  return events;
}

class InventorySession : public PartyTest {
 protected:
  RunResult play(const std::vector<ScriptEvent>& events, const std::vector<std::string>& newLines) {
    return playPanel(events, newLines);
  }
};

TEST_F(InventorySession, TakesPutsAndSwapsWithTheExactLogLines) {
  start();
  run([] { initParty(); });
  changeCharacter(1, [](Character& member) { member.hands = {1, 0}; });
  changeCharacter(2, [](Character& member) { member.hands = {30, 0}; });
  changeCharacter(1, [](Character& member) { member.backpack[0] = {110, 55, 58, 57, 70, 66, 74}; });
  clearMessageLog();

  // Hands, with the view closed.
  play(click(Hand1X, Hand1Y), {"Schwert (L) aufgenommen."});
  EXPECT_EQ(character(1).hands[0], 0);
  EXPECT_EQ(cursorItem(), "001");
  EXPECT_EQ(pixel(84, 75), 56);  // the emptied slot is redrawn

  play(click(RightHandX, Hand1Y), {"Schwert (L) getauscht zu Bogen (A)"});
  EXPECT_EQ(character(2).hands[0], 1);
  EXPECT_EQ(cursorItem(), "030");
  EXPECT_EQ(pixel(539 + 84, 75), itemColour(1));

  play(click(Hand1X, Hand2Y), {"Bogen (A) abgelegt."});
  EXPECT_EQ(character(1).hands[1], 30);
  EXPECT_EQ(cursorItem(), "000");
  EXPECT_EQ(pixel(84, 95), itemColour(30));

  // An empty hand with nothing carried does nothing at all.
  play(click(Hand1X, Hand1Y), {});
  EXPECT_EQ(character(1).hands[0], 0);
  EXPECT_EQ(cursorItem(), "000");

  // Backpack and slots in the open view; a helmet does not go on the upper body.
  const std::string console = harnessConsole();
  play(join({click(PortraitX, PortraitY), backpackClick(1, 2), refusedSlotClick(2), slotClick(1), click(300, 10)}),
       {"Ansicht aller Charaktere angezeigt.", "Helm +3 aufgenommen.", "Helm +3 abgelegt."});
  EXPECT_EQ(bells(harnessConsole()) - bells(console), 1);
  EXPECT_EQ(character(1).backpack[0][1], 0);
  EXPECT_EQ((std::array<uint8_t, 4>{55, 0, 0, 0}), character(1).equipment);
  EXPECT_EQ(character(1).protection, 3);
  EXPECT_EQ(cursorItem(), "000");

  // A harness fits no slot: four refusals, the worn helmet stays, no line, no protection change.
  const std::string console2 = harnessConsole();
  play(join({click(PortraitX, PortraitY), backpackClick(1, 3), refusedSlotClick(1), refusedSlotClick(2),
             refusedSlotClick(3), refusedSlotClick(4), backpackClick(1, 3), click(300, 10)}),
       {"Ansicht aller Charaktere angezeigt.", "Fellharnisch +1 aufgenommen.", "Fellharnisch +1 abgelegt."});
  EXPECT_EQ(bells(harnessConsole()) - bells(console2), 4);
  EXPECT_EQ((std::array<uint8_t, 4>{55, 0, 0, 0}), character(1).equipment);
  EXPECT_EQ(character(1).backpack[0][2], 58);
  EXPECT_EQ(character(1).protection, 3);

  // Swapping in a slot, and the strongest piece for every slot; closed below the view.
  play(join({click(PortraitX, PortraitY), backpackClick(1, 4), slotClick(1), backpackClick(1, 4), backpackClick(1, 5),
             slotClick(2), click(300, 400)}),
       {"Ansicht aller Charaktere angezeigt.", "Eisenhelm +5 aufgenommen.", "Eisenhelm +5 getauscht zu Helm +3",
        "Helm +3 abgelegt.", "Eisenrüstung O +9 aufgenommen."_cp, "Eisenrüstung O +9 abgelegt."_cp});
  EXPECT_EQ(character(1).backpack[0][3], 55);
  EXPECT_EQ(character(1).protection, 14);

  play(join({click(PortraitX, PortraitY), backpackClick(1, 6), slotClick(3), backpackClick(1, 7), slotClick(4),
             click(PortraitX, PortraitY)}),
       {"Ansicht aller Charaktere angezeigt.", "Eisenrüstung U +8 aufgenommen."_cp, "Eisenrüstung U +8 abgelegt."_cp,
        "\"Eisentreter\" +6 aufgenommen.", "\"Eisentreter\" +6 abgelegt."});
  EXPECT_EQ((std::array<uint8_t, 4>{57, 70, 66, 74}), character(1).equipment);
  EXPECT_EQ(character(1).protection, 28);
  EXPECT_EQ((std::array<uint8_t, 7>{110, 0, 58, 55, 0, 0, 0}), character(1).backpack[0]);
  EXPECT_EQ(cursorItem(), "000");
  EXPECT_FALSE(allCharactersViewOpen());
}

TEST_F(InventorySession, ClickAreasOfBackpackCellsLieOnePixelRightOfTheirBoxes) {
  start();
  run([] { initParty(); });
  changeCharacter(2, [](Character& member) { member.backpack[1][6] = 12; });
  changeCharacter(1, [](Character& member) { member.equipment[0] = 54; });
  clearMessageLog();
  // Character 1's first cell is drawn at x 102..120; character 2's last at x 441..459, y 42..60.
  play(join({click(40, 60), click(102, 30), click(121, 30), click(103, 22), click(460, 60), click(442, 42),
             click(300, 10)}),
       {"Ansicht aller Charaktere angezeigt.", "Lampe aufgenommen.", "Lampe abgelegt.",
        "Dolch mit Diamanten (A) aufgenommen.", "Dolch mit Diamanten (A) abgelegt."});
  EXPECT_EQ(character(1).backpack[0][0], ItemLamp);
  EXPECT_EQ(character(2).backpack[1][6], 12);
  // Equipment slots react on their drawn box, x 292..310 and y 28..46 for the head.
  play(join({click(40, 60), click(291, 30), click(310, 46), click(300, 47), click(311, 40), click(292, 28),
             click(300, 10)}),
       {"Ansicht aller Charaktere angezeigt.", "Fellmütze +1 aufgenommen."_cp, "Fellmütze +1 abgelegt."_cp});
  EXPECT_EQ(character(1).equipment[0], 54);
  EXPECT_EQ(cursorItem(), "000");

  // A cell is redrawn after each exchange: box and item, or the empty box.
  run([] { openAllCharactersView(); });
  run([] { handleBackpackClick(2, 2, 7); });
  run([] { handleBackpackClick(2, 2, 6); });
  EXPECT_EQ(pixel(219 + 85 + 120, 44), itemColour(12));
  EXPECT_EQ(pixel(219 + 82 + 120, 42), 96);
  EXPECT_EQ(pixel(219 + 85 + 140, 44), 56);
  EXPECT_EQ(cursorItem(), "000");
}

TEST_F(InventorySession, ARefusedItemIsNamedInTheOopsNotice) {
  struct Case {
    uint8_t item;
    int slot;
    std::string text;
  } cases[] = {
      // The arm guard's name ends in a blank: two blanks before "können".
      {61, 1, "verst. Armschutz +5  können Sie dort nicht plazieren!"_cp},
      {55, 2, "Helm +3 können Sie dort nicht plazieren!"_cp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    start();
    changeCharacter(1, [](Character& member) { member.equipment = {57, 68, 0, 0}; });
    setCursorPicture(itemPictureName(c.item));
    const uint8_t item = c.item;
    const int slot = c.slot;
    // Nothing answers the notice: the run stops while it is on the screen.
    RunResult r = run([slot] { handleEquipmentClick(1, slot); });
    EXPECT_TRUE(r.scriptExhausted);
    EXPECT_EQ(bells(r.console), 1);
    EXPECT_EQ(shownDialog("Oops", c.text, "", DialogOk), (std::vector<std::string>{"Oops", c.text, ""}));
    EXPECT_EQ((std::array<uint8_t, 4>{57, 68, 0, 0}), character(1).equipment);
    EXPECT_EQ(cursorItem(), itemPictureName(item));
    EXPECT_EQ(logTail(1), std::vector<std::string>{""});
  }
}

}  // namespace
