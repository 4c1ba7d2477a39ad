// focus_test.cpp -- the keyboard's focus on the main screen: Tab's reading order and words, Enter
// and Space as the click at the focused place's middle, and a frame that never enters the picture.
#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/files/cp437.h"
#include "platform/headless/harness.h"
#include "platform/input/focus.h"
#include "platform/input/keys.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell_fixture.h"

namespace {

std::vector<ScriptEvent> tabs(int count, uint8_t code = KeyTab) {
  std::vector<ScriptEvent> keys;
  for (int i = 0; i < count; ++i) keys.push_back(code == KeyTab ? key(KeyTab, 100) : extendedKey(code, 100));
  return keys;
}

std::vector<uint8_t> framebuffer() { return {screenPixels(), screenPixels() + ScreenWidth * ScreenHeight}; }

class FocusTest : public ShellTest {
 protected:
  // How many Tabs from the start reach the place whose middle is (x, y) on the main screen.
  int tabsTo(int x, int y) {
    if (mainPlaces.empty()) {
      play(throughTitle());
      mainPlaces = focusPlaces();
    }
    const std::vector<FocusPlace>& places = mainPlaces;
    auto at = std::find_if(places.begin(), places.end(),
                           [&](const FocusPlace& p) { return p.centreX() == x && p.centreY() == y; });
    EXPECT_NE(at, places.end()) << x << "," << y;
    return static_cast<int>(at - places.begin()) + 1;
  }
  std::vector<FocusPlace> mainPlaces;  // the main screen's, once looked at
};

TEST_F(FocusTest, TabGoesThroughThePlacesInReadingOrderAndSaysEach) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> keys;
    std::string words;
  };
  const Case cases[] = {
      {"the first Tab: the top left bars", tabs(1),
       "Tisi, Gesundheit 100 von 100, Ausdauer 100 von 100, Zauberkraft 0 von 0"},
      {"then right along the row", tabs(2), "Malth, Gesundheit 100 von 100, Ausdauer 100 von 100, Zauberkraft 0 von 0"},
      {"a row further down", tabs(3), "Tisi, Porträt"_cp},
      {"the right hand, with the rolled weapon", tabs(5), "Tisi, rechte Hand, "},
      {"the left hand", tabs(7), "Tisi, linke Hand, leer"},
      {"the name box", tabs(9), "Tisi, Name"},
      {"Shift+Tab first: the last place", tabs(1, ScanBackTab), "Ende, Knopf"},
      {"Shift+Tab goes back", join({tabs(3), tabs(1, ScanBackTab)}),
       "Malth, Gesundheit 100 von 100, Ausdauer 100 von 100, Zauberkraft 0 von 0"},
      {"past the last round to the first", join({tabs(1, ScanBackTab), tabs(1)}),
       "Tisi, Gesundheit 100 von 100, Ausdauer 100 von 100, Zauberkraft 0 von 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RunResult r = play(join({throughTitle(), c.keys}));
    ASSERT_FALSE(r.ended) << r.console;
    const FocusPlace* focused = focusedPlace();
    ASSERT_NE(focused, nullptr);
    if (c.words.back() == ' ') {
      EXPECT_EQ(placeWords(*focused).rfind(c.words, 0), 0u) << placeWords(*focused);
      EXPECT_NE(placeWords(*focused), c.words + "leer");
    } else {
      EXPECT_EQ(placeWords(*focused), c.words);
    }
  }
}

TEST_F(FocusTest, EnterAndSpaceDoWhatAClickAtThePlacesMiddleDoes) {
  struct Case {
    const char* what;
    int x, y;  // the middle of the place
    uint8_t key;
  };
  const Case cases[] = {
      {"Info opens its dialog", InfoButton.centreX(), InfoButton.centreY(), KeyEnter},
      {"Suchen searches", SearchButton.centreX(), SearchButton.centreY(), ' '},
      {"a hand's item onto the cursor", 89, 80, KeyEnter},
      {"the portrait opens the view of all characters", 39, 64, ' '},
      {"the name box asks for a name", 50, 119, KeyEnter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    play(join({throughTitle(), click(c.x, c.y), {moveMouse(RestX, RestY, 500)}}));
    const std::vector<uint8_t> byMouse = framebuffer();
    const std::string mouseLine = newestMessage();
    const std::string mouseItem = cursorItem();

    const int count = tabsTo(c.x, c.y);
    RunResult r = play(join({throughTitle(), tabs(count), {key(c.key, 100)}, {moveMouse(RestX, RestY, 500)}}));
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(newestMessage(), mouseLine);
    EXPECT_EQ(cursorItem(), mouseItem);
    EXPECT_TRUE(framebuffer() == byMouse) << "the same picture as after the click";
  }
}

TEST_F(FocusTest, WithoutTheFocusEnterAndSpaceStayKeys) {
  // No Tab yet, and a Tab whose focus the mouse took away: Enter and Space reach the main loop,
  // which rings its bell for them as always.
  play(throughTitle());
  const std::string untouched = newestMessage();
  const std::vector<uint8_t> picture = framebuffer();
  for (const auto& keys : {std::vector<ScriptEvent>{key(KeyEnter, 100), key(' ', 100)},
                           join({tabs(3), {moveMouse(RestX, RestY + 1, 100)}, {key(KeyEnter, 100)}})}) {
    RunResult r = play(join({throughTitle(), keys}));
    ASSERT_FALSE(r.ended);
    EXPECT_EQ(focusedPlace(), nullptr);
    EXPECT_EQ(newestMessage(), untouched) << "nothing was clicked";
  }
}

TEST_F(FocusTest, ADialogsControlsTakeTheFocusAndItsFieldKeepsItsKeys) {
  // Info's dialog: the close box, then OK; Enter on OK closes it as the dialog's own Enter does.
  play(join({throughTitle(),
             click(InfoButton.centreX(), InfoButton.centreY()),
             {key(KeyEnter, 300)},
             {moveMouse(RestX, RestY, 300)}}));
  const std::vector<uint8_t> mainScreen = framebuffer();
  const int toInfo = tabsTo(InfoButton.centreX(), InfoButton.centreY());
  RunResult r = play(join({throughTitle(), tabs(toInfo), {key(KeyEnter, 100)}, tabs(1)}));
  ASSERT_FALSE(r.ended);
  ASSERT_NE(focusedPlace(), nullptr);
  EXPECT_EQ(placeWords(*focusedPlace()), "Schließen, Knopf"_cp);
  EXPECT_EQ(focusPlaces().size(), 2u);
  // The focused control is said at once, over whatever was being said.
  ASSERT_FALSE(r.utterances.empty());
  EXPECT_EQ(r.utterances.back().text, "Schließen, Knopf");
  EXPECT_TRUE(r.utterances.back().interrupt);
  r = play(join({throughTitle(), tabs(toInfo), {key(KeyEnter, 100)}, tabs(2)}));
  ASSERT_NE(focusedPlace(), nullptr);
  EXPECT_EQ(placeWords(*focusedPlace()), "OK, Knopf");
  r = play(join({throughTitle(),
                 tabs(toInfo),
                 {key(KeyEnter, 100)},
                 tabs(2),
                 {key(KeyEnter, 100)},
                 {moveMouse(RestX, RestY, 300)}}));
  EXPECT_TRUE(framebuffer() == mainScreen) << "the dialog closed";

  // The name box's question: the field says what it holds, and there Space is typed and Enter
  // takes the dialog's OK, as without the focus.
  const int toName = tabsTo(50, 119);
  r = play(join({throughTitle(), tabs(toName), {key(KeyEnter, 100)}, tabs(2)}));
  ASSERT_NE(focusedPlace(), nullptr);
  EXPECT_TRUE(focusedPlace()->field);
  EXPECT_EQ(placeWords(*focusedPlace()).rfind("Eingabefeld, ", 0), 0u) << placeWords(*focusedPlace());
}

TEST_F(FocusTest, TabAndEnterReachTheCellsOfTheViewOfAllCharacters) {
  // Tisi's weapon on the cursor, the view opened: its own loop takes Tab and Enter, and Enter on
  // the first empty cell of Tisi's backpack puts the weapon down there as a click would.
  const std::vector<ScriptEvent> viewWithWeapon = join({throughTitle(), click(89, 80), click(39, 64, 1, 300)});
  play(join({viewWithWeapon, {moveMouse(RestX, RestY, 300)}}));
  const std::string weapon = cursorItem();
  ASSERT_NE(weapon, "000");
  const std::vector<FocusPlace> places = focusPlaces();
  auto cell = std::find_if(places.begin(), places.end(),
                           [](const FocusPlace& p) { return placeWords(p) == "Tisi, Rucksack 2, leer"; });
  ASSERT_NE(cell, places.end()) << "the view's cells are places";
  const int count = static_cast<int>(cell - places.begin()) + 1;
  RunResult r = play(join({viewWithWeapon, {moveMouse(RestX, RestY, 300)}, tabs(count), {key(KeyEnter, 100)}}));
  ASSERT_FALSE(r.ended) << r.console;
  EXPECT_EQ(cursorItem(), "000");
  EXPECT_EQ(newestMessage().rfind(" abgelegt.") + 10, newestMessage().size()) << newestMessage();
  ASSERT_NE(focusedPlace(), nullptr);
  EXPECT_EQ(placeWords(*focusedPlace()).rfind("Tisi, Rucksack 2, ", 0), 0u) << placeWords(*focusedPlace());
  EXPECT_NE(placeWords(*focusedPlace()), "Tisi, Rucksack 2, leer");
}

TEST_F(FocusTest, TheFrameLiesOverTheDisplayAndNeverInThePicture) {
  play(throughTitle());
  const std::vector<uint8_t> before = framebuffer();
  play(join({throughTitle(), tabs(5)}));
  EXPECT_TRUE(framebuffer() == before) << "the game's own picture is untouched";
  const FocusPlace* focused = focusedPlace();
  ASSERT_NE(focused, nullptr);
  // One pixel around the place, inside the screen where the place meets its edge.
  const ScreenRect frame =
      rectOf(std::max(focused->x1 - 1, 0), std::max(focused->y1 - 1, 0), std::min(focused->x2 + 1, ScreenWidth - 1),
             std::min(focused->y2 + 1, ScreenHeight - 1));

  harnessWriteDisplayPng(testOutputPath("focus-frame.png"));
  // The display differs from the picture exactly on the frame's one-pixel outline, in one colour.
  const uint8_t* shown = harnessDisplayPixels();
  int differing = 0, outside = 0;
  std::vector<uint8_t> colours;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const bool onFrame = frame.contains(x, y) && (x == frame.x1 || x == frame.x2 || y == frame.y1 || y == frame.y2);
      const uint8_t s = shown[y * ScreenWidth + x];
      if (onFrame) colours.push_back(s);
      if (s != before[static_cast<std::size_t>(y * ScreenWidth + x)]) {
        ++differing;
        if (!onFrame) ++outside;
      }
    }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(differing, 0);
  EXPECT_TRUE(std::all_of(colours.begin(), colours.end(), [&](uint8_t c) { return c == colours.front(); }));

  // The next mouse move takes it away.
  play(join({throughTitle(), tabs(3), {moveMouse(RestX + 3, RestY, 100)}}));
  EXPECT_EQ(std::memcmp(harnessDisplayPixels(), screenPixels(), ScreenWidth * ScreenHeight), 0);
}

}  // namespace
