// party_fixtures.cpp -- the party tests' game directory and pictures.
#include "support/party_fixtures.h"
#include "dialogs/dialogbox.h"

#include <algorithm>
#include <array>

#include <unistd.h>

#include "dialogs/messagedialog.h"
#include "events/storyflags.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "party/panelinput.h"
#include "party/party.h"
#include "party/startparty.h"
#include "platform/machine/machine.h"
#include "platform/settings/settings.h"
#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell/game.h"
#include "shell/gamestate.h"
#include "support/game_dir.h"
#include "support/labyrinth_fixtures.h"

namespace {

// A 5 x 5 square; item pictures and the cursor stay inside the 15 x 15 the cursor saves.
std::string pofSquare(uint8_t colour) {
  std::string row(5, static_cast<char>(colour));
  std::string text;
  for (int i = 0; i < 5; ++i) text += row + "\r\n";
  return text;
}

}  // namespace

// Men get 65 to 67 and women 69 to 71 for portraits 1 to 3, so no two portraits share a colour.
uint8_t portraitColour(char sex, int portrait) { return static_cast<uint8_t>((sex == 'M' ? 64 : 68) + portrait); }

// 121..230: clear of the fixed colours the panels and the view draw with.
uint8_t itemColour(uint8_t item) { return static_cast<uint8_t>(120 + item); }

// Only writes files; unlike the labyrinth fixture it does not start the platform, so a test calls
// start or startWithParty itself. The directory has to be made first, because writeFile works
// through it.
void PartyTest::SetUp() {
  makeGameDir("party");
  writeFile("PIC/000.POF", pofSquare(15));
  for (int item = 1; item <= 110; ++item) {
    char name[16];
    std::snprintf(name, sizeof name, "PIC/%03d.POF", item);
    writeFile(name, pofSquare(itemColour(static_cast<uint8_t>(item))));
  }
  writeFile("PIC/char.TIS", tisBlock(101, 111, PanelColour));
  writeFile("PIC/invman.TIS", tisBlock(33, 93, InvmanColour));
  for (char sex : {'M', 'W'})
    for (int p = 1; p <= 3; ++p)
      writeFile(std::string("PIC/P") + sex + "00" + std::to_string(p) + ".TIS",
                tisBlock(77, 88, portraitColour(sex, p)));
  // No map rows: the mini-map window stays empty and every square reads as open.
  writeFile("TEMPORY/001.LAB", "Testkarte\r\nKopf\r\n");
  for (const std::string& name : allViewTileNames())
    for (const char* band : {".TI1", ".TI2", ".TI3"}) writeFile("PIC/" + name + band, tisBlock(1, 1, ViewTileColour));
  // With no map rows every square reads as open, and this is the view the party sees: its
  // bands cover the whole view area, so that a redraw of the labyrinth shows everywhere.
  writeFile("PIC/2L1L2R1R.TI1", tisBlock(439, 110, ViewTileColour));
  // The middle band is one row shorter than the other two: 110 + 109 + 110 rows make the 329 of
  // the view.
  writeFile("PIC/2L1L2R1R.TI2", tisBlock(439, 109, ViewTileColour));
  writeFile("PIC/2L1L2R1R.TI3", tisBlock(439, 110, ViewTileColour));
}

void PartyTest::start(const std::vector<ScriptEvent>& script, uint32_t randomSeed) {
  HarnessSetup setup;
  setup.script = script;
  setup.randomSeed = randomSeed;
  startInGraphicsMode(dir, setup);
  // This also zeroes the party, so a test that starts again has to set its party up again.
  resetGameState();
  harnessRun([] { randomize(); });
}

// Needs the directory from SetUp. Files of the same name are replaced, while fixture files without
// a built counterpart stay. A missing source folder is skipped, which leaves the fixture pictures
// in place.
void PartyTest::useBuiltGameData() {
  std::filesystem::path built(TARVOSK_GAME_DIR);
  for (const char* sub : {"GRAPH", "PIC"}) {
    if (!std::filesystem::is_directory(built / sub)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(built / sub))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), dir / sub / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
  }
}

// Both corners are included, so equal corners test a single pixel.
int PartyTest::countColour(int x1, int y1, int x2, int y2, uint8_t colour) {
  int n = 0;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) n += pixel(x, y) == colour;
  return n;
}

// The loop has no limit of its own: the script must bring the mouse to exactly this place, or the
// run goes on until the harness cuts it off.
void PartyTest::pollUntilAt(int x, int y) {
  while (mouseState().mouseX != x || mouseState().mouseY != y) pollMouse();
}

// The clock is looked at only before a pass, so the last pass may end after `until`.
void PartyTest::panelPasses(uint32_t until) {
  while (harnessClock() < until) {
    pollMouse();
    handlePartyPanel();
  }
}

RunResult PartyTest::playPanel(const std::vector<ScriptEvent>& events, const std::vector<std::string>& newLines) {
  // A copy, because the run changes the log that it is compared with afterwards.
  std::array<std::string, 6> before = messageLog();
  harnessAppendScript(events);
  // Each event's `after` is added up, since the events wait one after another; the extra 300
  // leaves passes for handling the last one. Two events of 20 each give the clock plus 340.
  uint32_t until = harnessClock() + 300;
  for (const ScriptEvent& e : events) until += e.after;
  RunResult r = run([until] { panelPasses(until); });
  EXPECT_FALSE(r.ended) << r.console;
  EXPECT_FALSE(r.scriptExhausted);
  std::size_t n = newLines.size();
  for (std::size_t i = 0; i + n < 6; ++i) EXPECT_EQ(messageLog()[i], before[i + n]) << "older line " << i;
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(messageLog()[6 - n + i], newLines[i]) << "new line " << i;
  return r;
}

std::string PartyTest::screenText(int x, int y, std::size_t count, uint8_t colour) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    uint8_t cell[8] = {};
    bool blank = true;
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (pixel(x + 8 * static_cast<int>(i) + col, y + row) == colour) {
          // The leftmost pixel is the highest bit, as in the font's glyph rows: pixels in columns
          // 0 and 7 give 0x81. Other colours count as background.
          cell[row] |= static_cast<uint8_t>(0x80 >> col);
          blank = false;
        }
    char found = blank ? ' ' : '?';
    // A blank cell skips the search, so it reads as a space and not as some other code with an
    // empty glyph. Where glyphs look alike, the lowest code is taken.
    for (int code = 1; code < 256 && !blank && found == '?'; ++code) {
      const uint8_t* glyph = fontGlyph(static_cast<uint8_t>(code));
      if (std::equal(cell, cell + 8, glyph)) found = static_cast<char>(code);
    }
    text += found;
  }
  return text;
}

std::vector<std::string> PartyTest::shownDialog(const std::string& title, const std::string& text1,
                                                const std::string& text2, DialogKind kind) {
  ScreenRect w = layoutMessageDialog(title, text1, text2, kind);
  // The title bar's label starts 4 pixels into the bar; the texts at (x1 + 5, y1 + 25), 14 apart,
  // 4 pixels further in for the default game's margin.
  const int textLeft = w.x1 + 5 + (settings.classic ? 0 : 4);
  std::vector<std::string> shown = {screenText(w.x1 + 6, w.y1 + 4, title.size(), 96)};
  int y = w.y1 + 25;
  for (const std::string* text : {&text1, &text2}) {
    std::size_t start = 0;
    for (;;) {
      std::size_t end = text->find('\r', start);
      std::size_t length = (end == std::string::npos ? text->size() : end) - start;
      shown.push_back(screenText(textLeft, y, length, 80));
      y += 14;
      if (end == std::string::npos) break;
      start = end + 1;
    }
  }
  return shown;
}

// The cursor is part of the screen's pixels, so it is hidden for the copy and shown again only if
// it was visible before. Row y2 is included; pixel (x, y) ends up at index (y - y1) * ScreenWidth
// + x.
std::vector<uint8_t> PartyTest::screenRows(int y1, int y2) {
  std::vector<uint8_t> rows;
  harnessRun([&] {
    bool shown = cursorShown();
    if (shown) hideCursor();
    rows.assign(screenPixels() + y1 * ScreenWidth, screenPixels() + (y2 + 1) * ScreenWidth);
    if (shown) showCursor();
  });
  return rows;
}

// The order matters: start zeroes the party, so initParty has to follow it, and the log is cleared
// last to drop what both steps wrote.
void PartyTest::startWithParty() {
  start();
  run([] {
    initParty();
    redrawLabyrinth();
  });
  clearMessageLog();
}
