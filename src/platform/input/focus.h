// focus.h -- the places of the screen the keyboard's focus and the pad's jump buttons visit, in
// one reading order, each with the words that say what it is.
#pragma once

#include <string>
#include <vector>

struct FocusPlace {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the place's rectangle in game pixels, edges included
  std::string words;                   // what it is and holds, as speech says it (code page 437)
  bool field = false;                  // a text field: Enter and Space stay its keys
  int centreX() const { return (x1 + x2) / 2; }
  int centreY() const { return (y1 + y2) / 2; }
};

// The places of the screen the player sees and its end button (the pad's Back presses it); set
// by the game whenever the screen changes, kept in reading order (top to bottom by their middles,
// left to right within a row).
void setFocusPlaces(const std::vector<FocusPlace>& places, bool hasEnd, const FocusPlace& end);
const std::vector<FocusPlace>& focusPlaces();
// The end button, false where the screen has none.
bool focusEndButton(FocusPlace* end);

// The place Tab moved the focus to, while its frame shows (until the mouse or the stick moves the
// pointer); nullptr otherwise, also while the screen shown has no such place.
const FocusPlace* focusedPlace();
// The place after (direction 1) or before (-1) the point in reading order, round at the ends;
// nullptr without places. The pad's jumps go from the pointer, Tab from the focused place.
const FocusPlace* placeAfter(int x, int y, int direction);
