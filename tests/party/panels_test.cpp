// panels_test.cpp -- panel places, value bar heights and the boxes of names and hands.
#include "party/panels.h"

#include "party/party.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "support/party_changes.h"
#include "support/party_fixtures.h"

namespace {

class PanelsTest : public PartyTest {};

TEST(PanelOrigin, OddLeftEvenRightThreeRows) {
  const int expected[6][2] = {{0, 20}, {539, 20}, {0, 130}, {539, 130}, {0, 240}, {539, 240}};
  for (int n = 1; n <= 6; ++n) {
    const PanelOrigin panel = panelOrigin(n);
    EXPECT_EQ(panel.x, expected[n - 1][0]) << n;
    EXPECT_EQ(panel.y, expected[n - 1][1]) << n;
  }
}

TEST_F(PanelsTest, ValueBarsFillFromTheBottomRow) {
  struct Case {
    uint8_t current, maximum;
    int height;  // rows of the filled part: h + 1, 0 for none
  } cases[] = {
      {100, 100, 46},             // h 45: rows y+3 to y+48
      {50, 100, 24},              // h 22.5 rounds away from zero to 23
      {1, 100, 1},                // h 0.45 rounds to 0: the bottom row only
      {0, 100, 0},    {0, 0, 0},  // no division by zero
      {5, 0, 0},                  // a zero maximum counts as empty
  };
  for (const Case& c : cases) {
    start();
    changeCharacter(2, [&c](Character& two) {
      two = {};
      two.health = {c.current, c.maximum};
      two.stamina = {c.current, c.maximum};
      two.magic = {c.current, c.maximum};
    });
    run([] { drawValueBars(2); });
    SCOPED_TRACE(std::to_string(c.current) + "/" + std::to_string(c.maximum));
    const struct {
      int x1;
      uint8_t background, filled;
    } bars[] = {{539 + 81, 34, 82}, {539 + 87, 37, 85}, {539 + 93, 41, 105}};
    for (const auto& bar : bars) {
      int filledRows = countColour(bar.x1, 23, bar.x1 + 4, 68, bar.filled) / 5;
      EXPECT_EQ(filledRows, c.height);
      EXPECT_EQ(countColour(bar.x1, 23, bar.x1 + 4, 68 - c.height, bar.background), 5 * (46 - c.height));
      if (c.height > 0) {
        EXPECT_EQ(pixel(bar.x1, 68), bar.filled);  // y+48 is the bottom row
      }
      EXPECT_EQ(pixel(bar.x1, 22), 0);  // nothing above the bar
    }
  }
  EXPECT_EQ(valueBarHeight(100, 100), 45);
  EXPECT_EQ(valueBarHeight(50, 100), 23);
  EXPECT_EQ(valueBarHeight(1, 100), 0);
  EXPECT_EQ(valueBarHeight(0, 0), 0);
  EXPECT_EQ(valueBarHeight(1, 2), 23);
  EXPECT_EQ(valueBarHeight(3, 200), 1);  // 0.675
}

TEST_F(PanelsTest, NameBoxAndHandSlotsAreRedrawnFromScratch) {
  start();
  changeCharacter(3, [](Character& member) { member.name = ""; });
  changeCharacter(3, [](Character& member) { member.hands = {0, 17}; });
  run([] {
    setFill(9);
    drawBar(0, 130, 100, 240);
    drawNameBox(3);
    drawHandSlots(3);
  });
  // Empty name: only the box, outline 96 and face 56.
  EXPECT_EQ(pixel(2, 221), 96);
  EXPECT_EQ(pixel(98, 238), 96);
  EXPECT_EQ(countColour(3, 222, 97, 237, 56), 95 * 16);
  // Hand 1 empty, hand 2 holds item 17 at (x+82, y+73).
  EXPECT_EQ(countColour(81, 182, 97, 198, 56), 17 * 17);
  EXPECT_EQ(pixel(82, 203), itemColour(17));
  EXPECT_EQ(pixel(86, 207), itemColour(17));
  EXPECT_EQ(pixel(80, 201), 96);
  // A stored name is written as it is, in colour 80.
  changeCharacter(3, [](Character& member) { member.name = "Elster"; });
  run([] { drawNameBox(3); });
  EXPECT_GT(countColour(6, 222, 6 + 6 * 8, 229, 80), 0);
  EXPECT_EQ(countColour(6 + 6 * 8, 222, 97, 229, 80), 0);
}

}  // namespace
