// places.h -- the places of the screen the keyboard's focus and a game controller's jump buttons
// visit: every button the game tests and the panels' hands, bars, names and portraits, gathered
// as the game's loops look at them, so no screen has to list its own.
#pragma once

#include <string>
#include <vector>

#include "platform/input/focus.h"
#include "screen/rect.h"

// A place the game looks at in this pass of its loop, with the words that say what it is and
// holds ("Suchen, Knopf"). A place seen again starts the next pass: the places of the pass
// before become the focus's and the pad's.
void notePlace(const ScreenRect& place, const std::string& words);
// The same, with words made only when they are said, from the text and the figures.
void notePlace(const ScreenRect& place, PlaceWordsMaker make, const std::string& text, int a = 0, int b = 0, int c = 0);
// A button with its label, said as "Suchen, Knopf".
void noteButtonPlace(const ScreenRect& place, const std::string& label);
// The same for the button that ends the game (the pad's Back presses it).
void noteEndButton(const ScreenRect& place, const std::string& label);
// No places until the next loop looks at its own: a wait for a key has none, and Enter there
// must reach the wait rather than click a place of the screen under it.
void forgetPlaces();
// The same, and no window listing its places, as before the first game.
void resetPlaces();
// A button's words: its label and its kind.
std::string buttonWords(const std::string& label);

// A dialog window lists its own places, with their words, at every pass of its loop: from the
// first list until the last such window closes, the notes of the loops inside it (its buttons')
// count for nothing, so that the window's list alone is the focus's and the pad's.
struct ListedPlace {
  ScreenRect area;
  std::string words;               // or the text its maker makes them from
  bool field = false;              // typed into: Enter and Space stay its keys
  PlaceWordsMaker make = nullptr;  // makes the words when they are said, from the text and a
  int a = 0;
};
void listPlaces(const std::vector<ListedPlace>& places);
// Open while a window lists its places; a window inside another has a scope of its own. Left by
// the end of the program, it changes nothing, as the cursor's scope does.
struct PlacesListed {
  PlacesListed();
  ~PlacesListed();
  PlacesListed(const PlacesListed&) = delete;
  PlacesListed& operator=(const PlacesListed&) = delete;
  int endingAtStart;  // ends already unwinding when the scope began
};
