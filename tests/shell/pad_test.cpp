// pad_test.cpp -- the places a game controller's jump buttons visit on each screen, and its Back
// button, which asks before the game ends.
#include <algorithm>

#include "platform/input/focus.h"
#include "platform/input/gamepad.h"
#include "screen/messagelog.h"
#include "shell_fixture.h"

namespace {

bool has(const std::vector<FocusPlace>& places, int x, int y) {
  return std::any_of(places.begin(), places.end(),
                     [&](const FocusPlace& p) { return p.centreX() == x && p.centreY() == y; });
}

TEST_F(ShellTest, TheMainScreensPlacesAreItsButtonsPortraitsBarsHandsAndNames) {
  RunResult r = play(throughTitle());
  EXPECT_FALSE(r.ended);
  const std::vector<FocusPlace>& places = focusPlaces();
  for (const BarButton* b :
       {&SearchButton, &RestButton, &InfoButton, &LoadButton, &SaveButton, &SettingsButton, &EndButton})
    EXPECT_TRUE(has(places, b->centreX(), b->centreY())) << b->label;
  for (int row = 0; row < 3; ++row) {
    const int dy = 110 * row;
    for (auto [x, y] : {std::pair{39, 64},
                        {89, 45},
                        {89, 80},
                        {89, 100},
                        {50, 119},
                        {578, 64},
                        {628, 45},
                        {628, 80},
                        {628, 100},
                        {589, 119}})
      EXPECT_TRUE(has(places, x, y + dy)) << x << "," << y + dy;
  }
  EXPECT_EQ(places.size(), 7u + 6u * 5u);
  FocusPlace end;
  ASSERT_TRUE(focusEndButton(&end));
  EXPECT_EQ(end.centreX(), EndButton.centreX());
  EXPECT_EQ(end.centreY(), EndButton.centreY());
}

TEST_F(ShellTest, ADialogsPlacesAreItsButtonsAlone) {
  RunResult r = play(join({throughTitle(), click(InfoButton.centreX(), InfoButton.centreY())}));
  EXPECT_FALSE(r.ended);
  const std::vector<FocusPlace>& places = focusPlaces();
  // "OK" and the closing box, and no end button to press.
  EXPECT_EQ(places.size(), 2u);
  EXPECT_FALSE(has(places, InfoButton.centreX(), InfoButton.centreY()));
  FocusPlace end;
  EXPECT_FALSE(focusEndButton(&end));
}

TEST_F(ShellTest, TheViewOfAllCharactersAddsItsBackpacksAndSlots) {
  RunResult r = play(join({throughTitle(), click(39, 64)}));
  EXPECT_FALSE(r.ended);
  const std::vector<FocusPlace>& places = focusPlaces();
  EXPECT_EQ(places.size(), 6u * (5u + 14u + 4u));
  EXPECT_TRUE(has(places, 112, 31)) << "the first backpack's first cell";
}

TEST_F(ShellTest, BackAsksBeforeTheGameEnds) {
  // Back shows the question; B answers it as Escape does, and the game goes on.
  RunResult r = play(join({throughTitle(), padPress(PadButton::Back, 300), padPress(PadButton::East, 1500)}));
  EXPECT_FALSE(r.ended) << r.console;
  EXPECT_EQ(newestMessage(), "game exitet.");
  // Back, then A on "Ja": the normal end.
  r = play(join({throughTitle(),
                 padPress(PadButton::Back, 300),
                 {moveMouse(265, 259, 1500)},
                 padPress(PadButton::South, 300, 100)}));
  EXPECT_TRUE(r.ended) << newestMessage();
  EXPECT_EQ(r.exitCode, 0);
}

}  // namespace
