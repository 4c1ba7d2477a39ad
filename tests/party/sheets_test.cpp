// sheets_test.cpp -- the character sheets of the all-characters view, renaming and the value dialogs.
#include <filesystem>

#include "dialogs/messagedialog.h"
#include "labyrinth/view.h"
#include "party/catalogue.h"
#include "party/panelinput.h"
#include "party/panels.h"
#include "party/party.h"
#include "party/startparty.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/video.h"
#include "shell/title.h"
#include "support/game_dir.h"
#include "support/party_changes.h"
#include "support/party_fixtures.h"

namespace {

// These tests open the view or a dialog and read the result back from the screen by place and
// colour, so moving a text by one pixel or changing its colour makes them fail.
class SheetsTest : public PartyTest {
 protected:
  void prepare() { startWithParty(); }
  // The values the second of Karoline's dialogs shows.
  static void giveKarolineValues() {
    // A new party has rolled values, so a dialog text can be compared only after these five are
    // fixed. A later prepare() brings fresh values and this has to be called again.
    changeCharacter(5, [](Character& five) {
      five.strength = 9;
      five.intelligence = 16;
      five.dexterity = 11;
      five.speed = 14;
      five.karma = 8;
    });
  }

  // Every pixel of the text in its main colour has, one pixel right and below, either the
  // text itself or its shadow; and some shadow shows.
  static void expectShadowed(int x, int y, std::size_t length, uint8_t colour, uint8_t shadow) {
    int shadows = 0;
    // Nine rows and one extra column: a glyph is 8 by 8, and its shadow reaches one pixel further
    // right and down.
    for (int py = y; py < y + 9; ++py)
      for (int px = x; px < x + 8 * static_cast<int>(length) + 1; ++px) {
        if (pixel(px, py) == shadow) ++shadows;
        if (pixel(px, py) != colour) continue;
        // The letter lies over its own shadow, so inside a stroke the diagonal neighbour is text,
        // and at the edge of a stroke it is shadow.
        uint8_t below = pixel(px + 1, py + 1);
        EXPECT_TRUE(below == colour || below == shadow) << px << "," << py;
      }
    // A text that is missing altogether has no pixel for the loop to check; only this count
    // catches that.
    EXPECT_GT(shadows, 0) << x << "," << y;
  }
};

TEST_F(SheetsTest, ShowValuesOverThePortraitsAndTheRestInTheCells) {
  prepare();
  // The five base values all differ, so two swapped lines would show. Stamina and magic keep their
  // starting values, which gives the 100/100 and 0/0 below.
  changeCharacter(6, [](Character& six) {
    six.health = {7, 100};
    six.strength = 8;
    six.intelligence = 17;
    six.dexterity = 12;
    six.speed = 9;
    six.karma = 15;
    six.race = 13;
    six.profession = 18;
    six.equipment = {57, 70, 66, 74};
    six.backpack[1][6] = 110;
  });
  RunResult r = run([] { openAllCharactersView(); });
  ASSERT_FALSE(r.ended);
  EXPECT_TRUE(allCharactersViewOpen());
  EXPECT_EQ(logTail(2), (std::vector<std::string>{"", "Ansicht aller Charaktere angezeigt."}));

  // Character 6, right column, bottom row: over its portrait from x 541, y 242.
  struct Line {
    // The first three lines use the colours of the value bars: the filled colour for the text and
    // the bar's background for its shadow, for example 82 over 34 for health.
    int y;
    std::string text;
    uint8_t colour, shadow;
  } lines[] = {
      {242, "7/100", 82, 34}, {250, "100/100", 85, 37}, {258, "0/0", 105, 41},
      {274, "STR 8", 80, 40}, {282, "INT 17", 80, 40},  {290, "GES 12", 80, 40},
      {298, "SCH 9", 80, 40}, {306, "KAR 15", 80, 40},  {320, "SEX F", 80, 40},
  };
  for (const Line& l : lines) {
    EXPECT_EQ(screenText(541, l.y, l.text.size(), l.colour), l.text);
    expectShadowed(541, l.y, l.text.size(), l.colour, l.shadow);
  }
  // In its cell, x 319..538 and y 240..349.
  EXPECT_EQ(screenText(462, 242, 5, 96), "Haasi");
  // Cells are 219 apart across and 110 down, so character 6 lies 219 right of and 220 below
  // character 1. The same label is at 182, 83 for character 1 and at 401, 303 here.
  EXPECT_EQ(screenText(401, 303, 10, 96), "ERF      0");
  EXPECT_EQ(screenText(401, 315, 6, 96), "STZ 28");
  EXPECT_EQ(screenText(322, 333, 13, 96), "Rasse: Drache");
  EXPECT_EQ(screenText(322, 341, 12, 96), "Beruf: Mönch"_cp);
  // The set-up above gives only the equipment, not the sum: 5 + 9 + 8 + 6 for items 57, 70, 66 and
  // 74.
  EXPECT_EQ(character(6).protection, 28);
  // Slots count from 1 but the equipment array from 0, hence s - 1.
  for (int s = 1; s <= 4; ++s)
    EXPECT_EQ(pixel(219 + 294, 220 + 5 + 25 * s), itemColour(character(6).equipment[s - 1])) << s;
  // The last backpack cell, row 2 and column 7, is backpack[1][6]. Cells are 20 apart, so 7 * 20 =
  // 140 and 2 * 20 = 40 are added to the base of 85, 4.
  EXPECT_EQ(pixel(219 + 85 + 140, 220 + 4 + 40), itemColour(110));

  // Character 1 as the game starts it, and the frame of its cell.
  EXPECT_EQ(screenText(3, 22, 7, 82), "100/100");
  EXPECT_EQ(screenText(3, 38, 3, 105), "0/0");
  EXPECT_EQ(screenText(3, 100, 5, 80), "SEX M");
  EXPECT_EQ(screenText(243, 22, 4, 96), "Tisi");
  EXPECT_EQ(screenText(182, 83, 10, 96), "ERF      0");
  EXPECT_EQ(screenText(182, 95, 5, 96), "STZ 0");
  EXPECT_EQ(screenText(103, 113, 15, 96), "Rasse: Murrikon");
  EXPECT_EQ(screenText(103, 121, 14, 96), "Beruf: Kämpfer"_cp);
  EXPECT_EQ(screenText(106, 71, 8, 96), "Benutzen");
  EXPECT_EQ(screenText(106, 83, 6, 96), "Prüfen"_cp);
  EXPECT_EQ(screenText(106, 95, 9, 96), "Wegwerfen");
  EXPECT_EQ(pixel(105, 24), itemColour(ItemLamp));
  EXPECT_EQ(pixel(106, 44), 56);  // an empty backpack cell
  EXPECT_EQ(pixel(300, 37), 56);  // an empty slot
  EXPECT_EQ(pixel(270, 37), 96);  // the line from the body to the head slot
  EXPECT_EQ(pixel(260, 60), InvmanColour);
  EXPECT_EQ(pixel(250, 25), 48);
  EXPECT_EQ(pixel(319, 100), 96);
  EXPECT_EQ(pixel(200, 130), 96);
  EXPECT_EQ(pixel(450, 240), 96);
}

// The log line is the same in all four cases, including the cancelled one, because it carries the
// name from before the dialog.
TEST_F(SheetsTest, RenamingKeepsElevenCharactersAndLogsTheOldNameWhateverTheAnswer) {
  struct Case {
    const char* what;
    std::string typed;
    std::string name;
    bool redrawn;
  } cases[] = {
      {"twelve characters", "Abcdefghijkl\r", "Abcdefghijk", true},
      {"eleven with an umlaut", "Zwölf Zeich\r"_cp, "Zwölf Zeich"_cp, true},
      {"an empty entry", "\r", "", true},
      {"cancelled", "Neuer\x1b", "Malth", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prepare();
    playPanel(join({click(590, 120), typeText(c.typed)}), {"Name von Malth geändert."_cp});
    EXPECT_EQ(character(2).name, c.name);
    // All eleven places are read, so letters left over from a longer old name would be found. An
    // expected name longer than 11 would make the unsigned subtraction wrap.
    EXPECT_EQ(screenText(545, 112, 11, 80), c.name + std::string(11 - c.name.size(), ' '));
    // The box is drawn anew only for a new name; else the panel picture shows through.
    EXPECT_EQ(pixel(589, 125), c.redrawn ? 56 : PanelColour);
  }
}

TEST_F(SheetsTest, TheRenameAndValueDialogsShowTheirTexts) {
  // Nothing answers the last dialog of each script: the run stops while it is shown.
  prepare();
  // The time limit is far off on purpose: the run has to end because the script is used up, with
  // the dialog still open, not because the passes are over.
  RunResult r = run([] {
    harnessAppendScript(click(590, 120));
    panelPasses(harnessClock() + 100000);
  });
  EXPECT_TRUE(r.scriptExhausted);
  const std::string title = "Den Namen von Malth ändern"_cp;
  const std::string prompt = "Geben Sie den neuen Namen ein (max. 11 Buchstaben):";
  EXPECT_EQ(shownDialog(title, prompt, "", DialogOkCancelInput), (std::vector<std::string>{title, prompt, ""}));

  prepare();
  changeCharacter(5, [](Character& member) { member.health = {37, 100}; });
  giveKarolineValues();
  r = run([] {
    harnessAppendScript(click(90, 260));
    panelPasses(harnessClock() + 100000);
  });
  EXPECT_TRUE(r.scriptExhausted);
  // The line is already in the log although the first dialog has not been answered.
  EXPECT_EQ(logTail(1), std::vector<std::string>{"Werte von Karoline angezeigt."});
  // A \r in the text starts a new line in the dialog, so this one string comes back as two
  // entries.
  EXPECT_EQ(shownDialog("Werte von Karoline zeigen", "Gesundheit: 37 von 100\rAusdauer: 100 von 100",
                        "Zauberkraft: 0 von 0", DialogOkCancel),
            (std::vector<std::string>{"Werte von Karoline zeigen", "Gesundheit: 37 von 100", "Ausdauer: 100 von 100",
                                      "Zauberkraft: 0 von 0"}));

  // The first dialog is cancelled; the second comes all the same.
  prepare();
  giveKarolineValues();
  r = run([] {
    // The click opens the first dialog and Escape answers it. Nothing is left for the second, so
    // the run stops there.
    harnessAppendScript(join({click(90, 260), {key(KeyEscape, 100)}}));
    panelPasses(harnessClock() + 100000);
  });
  EXPECT_TRUE(r.scriptExhausted);
  const std::string second = "erweiterte Werte von Karoline zeigen";
  EXPECT_EQ(shownDialog(second, "Stärke: 9\rIntelligenz: 16\rGeschicklichkeit: 11"_cp, "Schnelligkeit: 14\rKarma: 8",
                        DialogOkCancel),
            (std::vector<std::string>{second, "Stärke: 9"_cp, "Intelligenz: 16", "Geschicklichkeit: 11",
                                      "Schnelligkeit: 14", "Karma: 8"}));
}

// Review pictures with the shipped pictures: the whole view, and a sheet with worn armour,
// a wounded character and a full-length name.
TEST_F(SheetsTest, SnapshotsOfTheViewWithTheGamesPictures) {
  // The pictures of the game may not be present; the test is then skipped and does not fail.
  if (!std::filesystem::is_directory(std::filesystem::path(TARVOSK_GAME_DIR) / "PIC")) GTEST_SKIP();
  useBuiltGameData();
  std::filesystem::copy_file(std::filesystem::path(TARVOSK_GAME_DIR) / "PIC" / "001.LAB", dir / "TEMPORY" / "001.LAB",
                             std::filesystem::copy_options::overwrite_existing);
  start();
  RunResult r = run([] {
    loadPalette();
    drawWelcomeScreen();
    initParty();
    redrawLabyrinth();
  });
  ASSERT_FALSE(r.ended) << r.console;
  // Nothing compares this first picture; it is written to be looked at. The characters therefore
  // get different contents: full rows, a single item, worn pieces, spells and a second hand.
  changeCharacter(1, [](Character& member) { member.backpack[0] = {110, 33, 37, 43, 50, 51, 52}; });
  changeCharacter(2, [](Character& member) { member.backpack[1] = {27, 28, 29, 30, 31, 34, 35}; });
  changeCharacter(3, [](Character& member) { member.backpack[0][2] = 36; });
  changeCharacter(4, [](Character& member) { member.equipment = {54, 67, 62, 71}; });
  changeCharacter(5, [](Character& member) { member.backpack[0] = {76, 81, 94, 98, 38, 39, 0}; });
  changeCharacter(6, [](Character& member) { member.hands[1] = 24; });
  // Opening the view returns with it still on the screen, so the picture can be written straight
  // afterwards.
  run([] {
    openAllCharactersView();
    harnessWritePng(snapshotPath("party-all-characters.png"));
  });

  start();
  run([] {
    loadPalette();
    drawWelcomeScreen();
    initParty();
    redrawLabyrinth();
  });
  changeCharacter(1, [](Character& one) {
    // Exactly eleven characters, the longest name that renaming accepts.
    one.name = "Tisi Murrik";
    one.health = {23, 100};
    one.stamina = {64, 100};
    one.equipment = {57, 70, 66, 74};
    one.backpack = {{{110, 55, 58, 61, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 12}}};
  });
  run([] {
    // The name and bars were drawn from the old values, so the panel is drawn again. It has to
    // come before the view, whose value texts lie over the portrait.
    drawCharacterPanel(1);
    openAllCharactersView();
    harnessWritePng(snapshotPath("party-character-sheet.png"));
  });
  EXPECT_EQ(character(1).protection, 28);
}

}  // namespace
