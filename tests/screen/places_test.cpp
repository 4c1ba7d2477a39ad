// places_test.cpp -- the screen's places gathered pass by pass: what the focus is handed when a
// pass goes as the one before, differs from it in words, length or end button, or follows a
// window that listed its own.
#include "screen/places.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/input/focus.h"

namespace {

// Four places in reading order, named by letter: A B C in a row, D under them.
ScreenRect area(char name) {
  switch (name) {
    case 'A':
      return {0, 0, 10, 10};
    case 'B':
      return {20, 0, 30, 10};
    case 'C':
      return {40, 0, 50, 10};
    default:
      return {0, 20, 10, 30};
  }
}

char nameOf(const FocusPlace& p) {
  for (char n : {'A', 'B', 'C', 'D'}) {
    const ScreenRect r = area(n);
    if (p.x1 == r.x1 && p.y1 == r.y1 && p.x2 == r.x2 && p.y2 == r.y2) return n;
  }
  return '?';
}

// Notes "Ax By *Cz ...": a place by its letter with its words after it; a star marks the end
// button, noted as the command bar notes it and then tested as a button.
void note(const std::string& script) {
  std::istringstream in(script);
  std::string token;
  while (in >> token) {
    const bool end = token[0] == '*';
    const std::string place = end ? token.substr(1) : token;
    if (end) {
      noteEndButton(area(place[0]), place.substr(1));
      noteButtonPlace(area(place[0]), place.substr(1));
    } else
      notePlace(area(place[0]), place.substr(1));
  }
}

// The focus's places as "Ax By", and its end button as "*Cz" after them.
std::string handed() {
  std::string text;
  for (const FocusPlace& p : focusPlaces()) text += (text.empty() ? "" : " ") + std::string(1, nameOf(p)) + p.words;
  FocusPlace end;
  if (focusEndButton(&end)) text += " *" + std::string(1, nameOf(end)) + end.words;
  return text;
}

class PlacesTest : public ::testing::Test {
 protected:
  void SetUp() override { resetPlaces(); }
  void TearDown() override { resetPlaces(); }
};

TEST_F(PlacesTest, TheFocusHasTheLastWholePassAsItWasNoted) {
  struct Case {
    const char* what;
    const char* script;  // passes, each whole once a place of it is noted again
    const char* wanted;
  } cases[] = {
      {"one pass, not yet whole", "Aa Bb Cc", ""},
      {"the same pass again and again", "Aa Bb Cc Aa Bb Cc Aa Bb Cc Aa", "Aa Bb Cc"},
      {"the same places, one with new words", "Aa Bb Cc Aa Bx Cc Aa Bx Cc Aa", "Aa Bx Cc"},
      {"new words on the last place", "Aa Bb Cc Aa Bb Cy Aa", "Aa Bb Cy"},
      {"a shorter pass", "Aa Bb Cc Aa Bb Cc Aa Bb Aa", "Aa Bb"},
      {"a longer pass", "Aa Bb Aa Bb Aa Bb Cc Dd Aa", "Aa Bb Cc Dd"},
      {"a pass beginning elsewhere", "Aa Bb Cc Aa Bb Cc Bb Cc Dd Bb", "Bb Cc Dd"},
      {"the first place with new words", "Aa Bb Aa Bb Ax Bb Ax", "Ax Bb"},
      {"the same place twice in a row: its later words", "Aa Bb Bx Cc Aa Bb Bx Cc Aa", "Aa Bx Cc"},
      {"twice in a row only in the later pass", "Aa Bb Cc Aa Bb Bx Cc Aa", "Aa Bx Cc"},
      {"the end button stays", "Aa *Bb Bb Cc Aa *Bb Bb Cc Aa", "Aa Bb Cc *Bb"},
      {"the end button goes", "Aa *Bb Cc Aa *Bb Cc Aa Bb Cc Aa", "Aa Bb Cc"},
      {"the end button comes", "Aa Bb Cc Aa Bb Cc Aa *Bb Cc Aa", "Aa Bb Cc *Bb"},
      {"the end button moves", "Aa *Bb Cc Aa *Bb Cc Aa Bb *Cc Aa", "Aa Bb Cc *Cc"},
      {"the end button's words change", "Aa *Bb Cc Aa *Bb Cc Aa *Bx Cc Aa", "Aa Bx Cc *Bx"},
  };
  for (const Case& c : cases) {
    resetPlaces();
    note(c.script);
    EXPECT_EQ(handed(), c.wanted) << c.what;
  }
}

TEST_F(PlacesTest, AfterAForgettingOrAListingWindowTheSamePassIsHandedAgain) {
  note("Aa Bb Aa Bb Aa");
  forgetPlaces();
  EXPECT_EQ(handed(), "");
  note("Aa Bb Aa");
  EXPECT_EQ(handed(), "Aa Bb") << "the same pass as before the forgetting";

  {
    PlacesListed listed;
    note("Cc Dd Cc");
    listPlaces({{area('D'), "d"}});
    EXPECT_EQ(handed(), "Dd") << "the window's list alone";
  }
  EXPECT_EQ(handed(), "");
  note("Aa Bb Aa");
  EXPECT_EQ(handed(), "Aa Bb");
}

}  // namespace
