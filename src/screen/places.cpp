// places.cpp -- the screen's places, pass by pass of whatever loop the game is in.
#include "screen/places.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "lang/translate.h"
#include "platform/input/focus.h"

namespace {

struct Places {
  std::vector<FocusPlace> pass;  // the places of the pass under way
  bool endInPass = false;
  FocusPlace end{};
  int listing = 0;  // windows open that list their own places
};

Places places;

FocusPlace placeOf(const ScreenRect& r, const std::string& words) {
  FocusPlace p;
  p.x1 = r.x1;
  p.y1 = r.y1;
  p.x2 = r.x2;
  p.y2 = r.y2;
  p.words = words;
  return p;
}

std::string buttonWordsOf(const std::string& label, int, int, int) { return buttonWords(label); }

bool same(const FocusPlace& a, const FocusPlace& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

void publish() {
  setFocusPlaces(places.pass, places.endInPass, places.end);
  places.pass.clear();
  places.endInPass = false;
}

}  // namespace

void notePlace(const ScreenRect& place, PlaceWordsMaker make, const std::string& text, int a, int b, int c) {
  if (places.listing > 0) return;
  FocusPlace p = placeOf(place, text);
  p.make = make;
  p.a = a;
  p.b = b;
  p.c = c;
  // The same place twice in a row is one look at it (the end button is noted, then tested).
  if (!places.pass.empty() && same(places.pass.back(), p)) {
    places.pass.back() = std::move(p);
    return;
  }
  if (std::any_of(places.pass.begin(), places.pass.end(), [&](const FocusPlace& r) { return same(r, p); })) publish();
  places.pass.push_back(std::move(p));
}

void notePlace(const ScreenRect& place, const std::string& words) { notePlace(place, nullptr, words); }

void noteButtonPlace(const ScreenRect& place, const std::string& label) { notePlace(place, &buttonWordsOf, label); }

void noteEndButton(const ScreenRect& place, const std::string& label) {
  if (places.listing > 0) return;
  noteButtonPlace(place, label);
  places.endInPass = true;
  places.end = places.pass.back();
}

void forgetPlaces() {
  const int listing = places.listing;
  places = Places{};
  places.listing = listing;
  setFocusPlaces({}, false, {});
}

void resetPlaces() {
  places = Places{};
  setFocusPlaces({}, false, {});
}

std::string buttonWords(const std::string& label) { return fill(tr("%1, Knopf"), {label}); }

void listPlaces(const std::vector<ListedPlace>& listed) {
  std::vector<FocusPlace> list;
  list.reserve(listed.size());
  for (const ListedPlace& l : listed) {
    list.push_back(placeOf(l.area, l.words));
    list.back().field = l.field;
    list.back().make = l.make;
    list.back().a = l.a;
  }
  setFocusPlaces(list, false, {});
}

PlacesListed::PlacesListed() : endingAtStart(std::uncaught_exceptions()) {
  ++places.listing;
  places.pass.clear();
  places.endInPass = false;
}

PlacesListed::~PlacesListed() {
  if (std::uncaught_exceptions() != endingAtStart) return;
  // The screen under the window gathers its places afresh, pass by pass.
  if (--places.listing == 0) forgetPlaces();
}
