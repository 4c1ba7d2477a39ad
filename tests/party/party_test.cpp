// party_test.cpp -- the starting party, its random draws and the story flags of a new game.
#include "party/party.h"

#include "events/storyflags.h"
#include "party/catalogue.h"
#include "party/panels.h"
#include "party/startparty.h"
#include "platform/machine/machine.h"
#include "screen/cursor.h"
#include "shell/mainloop.h"
#include "support/party_changes.h"
#include "support/party_fixtures.h"

namespace {

struct Fixed {
  const char* name;
  uint8_t race, profession, sex, portrait;
};
const Fixed StartingTable[6] = {
    {"Tisi", 14, 10, SexMale, 1},     {"Malth", 15, 14, SexMale, 2},      {"Elster", 19, 11, SexMale, 3},
    {"Monica", 16, 16, SexFemale, 1}, {"Karoline", 18, 15, SexFemale, 2}, {"Haasi", 17, 19, SexFemale, 3},
};

class InitPartyTest : public PartyTest {};

TEST_F(InitPartyTest, FixedValuesAndRangesOverSeveralSeeds) {
  for (uint32_t seed : {1u, 2u, 777u, 12345u, 4000000000u}) {
    start({}, seed);
    // Left over from the last game: the carried item and the story state are put back.
    setCursorPicture("055");
    setStoryFlag(&StoryFlags::ironGateClosed, 0);
    setStoryFlag(&StoryFlags::keyFound, 1);
    setStoryFlag(&StoryFlags::doorQuestionShown, 1);
    changeCharacter(3, [](Character& member) { member.equipment = {54, 67, 62, 71}; });
    changeCharacter(5, [](Character& member) { member.backpack[1][6] = 12; });
    // A new game: the party and the story start again.
    RunResult r = run([] { restartGame(); });
    ASSERT_FALSE(r.ended) << r.console;
    for (int n = 1; n <= 6; ++n) {
      const Character& c = character(n);
      const Fixed& f = StartingTable[n - 1];
      SCOPED_TRACE("seed " + std::to_string(seed) + " character " + std::to_string(n));
      EXPECT_EQ(c.name, f.name);
      EXPECT_EQ(c.race, f.race);
      EXPECT_EQ(c.profession, f.profession);
      EXPECT_EQ(c.sex, f.sex);
      EXPECT_EQ(c.portrait, f.portrait);
      for (uint8_t v : {c.strength, c.intelligence, c.dexterity, c.speed, c.karma}) {
        EXPECT_GE(v, 8);
        EXPECT_LE(v, 17);
      }
      EXPECT_GE(c.hands[0], 1);
      EXPECT_LE(c.hands[0], 30);
      EXPECT_EQ(c.hands[1], 0);
      EXPECT_EQ(c.health.current, 100);
      EXPECT_EQ(c.health.maximum, 100);
      EXPECT_EQ(c.stamina.current, 100);
      EXPECT_EQ(c.stamina.maximum, 100);
      EXPECT_EQ(c.magic.current, 0);
      EXPECT_EQ(c.magic.maximum, 0);
      EXPECT_EQ(c.experience, 0.0);
      for (uint8_t item : c.equipment) EXPECT_EQ(item, 0);
      for (int w = 0; w < 2; ++w)
        for (int k = 0; k < 7; ++k) EXPECT_EQ(c.backpack[w][k], (n == 1 && w == 0 && k == 0) ? ItemLamp : 0);
    }
    EXPECT_EQ(cursorItem(), "055");
    EXPECT_EQ(storyFlags().ironGateClosed, 1);
    EXPECT_EQ(storyFlags().latticeGateClosed, 1);
    EXPECT_EQ(storyFlags().keyFound, 0);
    EXPECT_EQ(storyFlags().doorQuestionShown, 0);
  }
}

TEST_F(InitPartyTest, DrawsTheRandomNumbersInTheWrittenOrder) {
  // The same seed replayed by hand: per character five base values, then the hand item.
  start({}, 4242);
  std::vector<uint32_t> draws;
  run([&] {
    for (int n = 1; n <= 6; ++n) {
      for (int v = 0; v < 5; ++v) draws.push_back(8 + randomNumber(10));
      draws.push_back(1 + randomNumber(30));
    }
  });
  start({}, 4242);
  run([] { initParty(); });
  for (int n = 1; n <= 6; ++n) {
    const Character& c = character(n);
    std::vector<uint32_t> got = {c.strength, c.intelligence, c.dexterity, c.speed, c.karma, c.hands[0]};
    std::vector<uint32_t> want(draws.begin() + 6 * (n - 1), draws.begin() + 6 * n);
    EXPECT_EQ(got, want) << "character " << n;
  }
  // Nothing else draws: the next number is the 37th of the sequence.
  uint32_t next = 0, expected = 0;
  run([&] { next = randomNumber(1000); });
  start({}, 4242);
  run([&] {
    for (int i = 0; i < 36; ++i) randomNumber(i % 6 == 5 ? 30 : 10);
    expected = randomNumber(1000);
  });
  EXPECT_EQ(next, expected);
}

TEST_F(InitPartyTest, DrawsAllSixPanels) {
  start();
  run([] { initParty(); });
  const char sexes[6] = {'M', 'M', 'M', 'W', 'W', 'W'};
  for (int n = 1; n <= 6; ++n) {
    const PanelOrigin panel = panelOrigin(n);
    SCOPED_TRACE("character " + std::to_string(n));
    // The panel picture shows left of the hands and below the name box.
    EXPECT_EQ(pixel(panel.x + 79, panel.y + 100), PanelColour);
    EXPECT_EQ(pixel(panel.x + 100, panel.y + 110), PanelColour);
    EXPECT_EQ(countColour(panel.x + 1, panel.y + 1, panel.x + 77, panel.y + 88,
                          portraitColour(sexes[n - 1], (n - 1) % 3 + 1)),
              77 * 88);
    // Full health and stamina, no magic.
    EXPECT_EQ(countColour(panel.x + 81, panel.y + 3, panel.x + 85, panel.y + 48, 82), 5 * 46);
    EXPECT_EQ(countColour(panel.x + 87, panel.y + 3, panel.x + 91, panel.y + 48, 85), 5 * 46);
    EXPECT_EQ(countColour(panel.x + 93, panel.y + 3, panel.x + 97, panel.y + 48, 41), 5 * 46);
    // The rolled weapon in hand 1, nothing in hand 2.
    EXPECT_EQ(pixel(panel.x + 82, panel.y + 53), itemColour(character(n).hands[0]));
    EXPECT_EQ(pixel(panel.x + 82, panel.y + 73), PanelColour);
    // The name in colour 80 inside the name box.
    EXPECT_GT(countColour(panel.x + 6, panel.y + 92, panel.x + 98, panel.y + 99, 80), 0);
  }
  // Character 2's panel ends on the last screen column.
  EXPECT_EQ(pixel(639, 20), PanelColour);
}

}  // namespace
