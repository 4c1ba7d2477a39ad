// doors_test.cpp -- the door question's buttons: picking the iron gate, force, and the key at the lattice gate.
#include <gtest/gtest.h>

#include <functional>

#include "events/squareevents.h"
#include "events_fixture.h"
#include "labyrinth/minimap.h"
#include "platform/files/cp437.h"

namespace {

// Checks the answers to the door question by clicking at fixed screen positions, with the three
// buttons 80 pixels apart on one row. The tests share one path: a script is started, the party is
// placed, runSquareEvents() puts the question up, and doorPasses() then polls the mouse and
// handles the buttons. That order is needed because a click only counts while the question is
// shown. The outcome is read from the story flags, the message log and, where a gate may open, the
// map.
const int KnackenX = 150, GewaltX = 230, KeyX = 310, ButtonY = 377;

// The party before a closed gate of the door question (the iron gate at column 7, the lattice
// gate at 23) with the script's clicks: the square's event asks, then the main loop's door passes
// answer. setUp runs after the start (the map and the flags of a case); with drawn the labyrinth
// is on the screen first; with hidden the question is taken away before the passes.
class DoorTest : public EventsTest {
 protected:
  struct Ask {
    std::function<void()> setUp = nullptr;
    uint8_t column = 7;
    bool drawn = false;
    bool hidden = false;
  };
  RunResult atTheGate(const std::vector<ScriptEvent>& script, Ask ask) {
    start(script);
    if (ask.setUp) ask.setUp();
    standAt(9, ask.column, Facing::East);
    return run([ask] {
      if (ask.drawn) redrawLabyrinth();
      runSquareEvents();
      if (ask.hidden) hideDoorQuestion();
      doorPasses();
    });
  }
};

TEST_F(DoorTest, PickingTheIronGateOpensItAndTellsTheEncounter) {
  std::vector<ScriptEvent> script = click(KnackenX, ButtonY);
  script.push_back(key(' ', 500));
  script.push_back(key(' ', 500));
  RunResult r = atTheGate(script, {.drawn = true});
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_FALSE(storyFlags().doorQuestionShown);
  EXPECT_FALSE(storyFlags().ironGateClosed);
  EXPECT_EQ(square(9, 8), ' ');
  EXPECT_TRUE(isOpenSquare(602, 434)) << "the gate square on the mini-map";
  EXPECT_EQ(drawnTileName()[0], '2') << "the view shows the way through";
  EXPECT_EQ(countTones(r, 10000, 40), 1) << "the chime of the line ending in a space";
  EXPECT_EQ(logTail(6), (std::vector<std::string>{"böse drein - so was habt ihr noch nicht gesehn."_cp, "",
                                                  "\"Goloph\" spricht er, ein euch völlig unbekanntes"_cp,
                                                  "Wort. Daraufhin rücken die 3 anderen Gestalten"_cp,
                                                  "vor und die vierte verschwindet in der Dunkelheit."_cp, ""}));
  ASSERT_GE(r.tones.size(), 2u);
  const Tone& first = r.tones[r.tones.size() - 2];
  const Tone& second = r.tones.back();
  EXPECT_EQ(first.frequency, 666u);
  EXPECT_EQ(first.duration, 400u);
  EXPECT_EQ(second.frequency, 333u);
  EXPECT_EQ(second.duration, 800u);
  for (int x = 141; x <= 379; ++x) ASSERT_EQ(pixel(x, 380), 40) << "question cleared at x " << x;
}

TEST_F(DoorTest, ButtonsAnswerByTheFlagsOnly) {
  struct ButtonCase {
    const char* what;
    uint8_t ironGateClosed, keyFound;
    int x;
    std::vector<std::string> tail;
    bool latticeOpened;
  };
  const std::string noKey = "Ihr besitzt keinen pasenden Schlüssel."_cp;
  const ButtonCase cases[] = {
      {"key at the closed iron gate", 1, 1, KeyX, {noKey}, false},
      {"force at the iron gate", 1, 0, GewaltX, {"Ihr besitzt nicht genügend Kraft."_cp}, false},
      {"picking the lattice gate", 0, 0, KnackenX, {"Ihr besitzt nicht genügend Fingerfertigkeit."_cp}, false},
      {"force at the lattice gate", 0, 1, GewaltX, {"Ihr besitzt nicht genügend Kraft."_cp}, false},
      {"key not yet found", 0, 0, KeyX, {noKey}, false},
      {"key found", 0, 1, KeyX, {LogSeparator, "Ihr seid aus dem Vurmhal entkommen."_cp}, true},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto setUp = [this, &c] {
      writeMap(labWithOpenSquares({{9, 7}, {9, 23}}));
      setStoryFlag(&StoryFlags::ironGateClosed, c.ironGateClosed);
      setStoryFlag(&StoryFlags::keyFound, c.keyFound);
    };
    RunResult r = atTheGate(click(c.x, ButtonY),
                            {.setUp = setUp, .column = static_cast<uint8_t>(c.ironGateClosed ? 7 : 23), .drawn = true});
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(logTail(c.tail.size()), c.tail);
    EXPECT_TRUE(storyFlags().doorQuestionShown) << "the question stays";
    EXPECT_TRUE(storyFlags().latticeGateClosed) << "nothing clears the lattice flag";
    EXPECT_EQ(storyFlags().ironGateClosed, c.ironGateClosed);
    EXPECT_EQ(square(9, 24) == ' ', c.latticeOpened);
  }
}

TEST_F(DoorTest, ATapOnADoorButtonIsOneClick) {
  // Released before the next poll, a few milliseconds sooner or later: still one answer.
  const std::string noStrength = "Ihr besitzt nicht genügend Kraft."_cp;
  for (uint32_t after = 20; after < 26; ++after) {
    SCOPED_TRACE(testing::Message() << "tapped after " << after << " ms");
    RunResult r = atTheGate({tap(GewaltX, ButtonY, 1, after)}, {});
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(logTail(2), (std::vector<std::string>{"heit vorherrscht."_cp, noStrength}));
  }
}

TEST_F(DoorTest, ClickReleasedOutsideTheButtonDoesNothing) {
  RunResult r = atTheGate({moveMouse(KnackenX, ButtonY), buttons(1), moveMouse(KnackenX, 300), buttons(0)}, {});
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_TRUE(storyFlags().ironGateClosed);
  EXPECT_EQ(newestMessage(), "heit vorherrscht."_cp);
}

TEST_F(DoorTest, HiddenQuestionIgnoresClicks) {
  RunResult r = atTheGate(click(KnackenX, ButtonY), {.hidden = true});
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_TRUE(storyFlags().ironGateClosed);
  EXPECT_EQ(newestMessage(), "heit vorherrscht."_cp);
}

}  // namespace
