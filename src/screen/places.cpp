// places.cpp -- the screen's places, pass by pass of whatever loop the game is in.
#include "screen/places.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <utility>
#include <vector>

#include "lang/translate.h"
#include "platform/input/focus.h"

namespace {

// A pass goes, as a rule, as the one before: while it does, it only counts how far along the
// places handed to the focus it has come, and nothing is copied; from its first difference on it
// keeps a copy of its own. The game's loops note their places many times a second.
struct Places {
  std::vector<FocusPlace> handed;  // the last whole pass, as the focus has it
  bool endHanded = false;
  FocusPlace handedEnd{};
  std::size_t along = 0;  // the pass so far is the first `along` of handed
  int endAlong = -1;      // which of those is the end button, -1 for none
  bool own = false;       // the pass differs from handed: `pass` holds it
  std::vector<FocusPlace> pass;
  bool endInPass = false;
  FocusPlace end{};
  int listing = 0;  // windows open that list their own places
};

Places places;

// A place as a loop notes it, before anything is copied.
struct Note {
  const ScreenRect& area;
  PlaceWordsMaker make;
  const std::string& text;
  int a, b, c;
};

FocusPlace placeOf(const ScreenRect& r, const std::string& words) {
  FocusPlace p;
  p.x1 = r.x1;
  p.y1 = r.y1;
  p.x2 = r.x2;
  p.y2 = r.y2;
  p.words = words;
  return p;
}

FocusPlace placeOf(const Note& n) {
  FocusPlace p = placeOf(n.area, n.text);
  p.make = n.make;
  p.a = n.a;
  p.b = n.b;
  p.c = n.c;
  return p;
}

std::string buttonWordsOf(const std::string& label, int, int, int) { return buttonWords(label); }

bool same(const FocusPlace& a, const FocusPlace& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

bool sameArea(const FocusPlace& p, const ScreenRect& r) {
  return p.x1 == r.x1 && p.y1 == r.y1 && p.x2 == r.x2 && p.y2 == r.y2;
}

// The noted place is the one handed: the same area, words and maker of them.
bool matches(const FocusPlace& p, const Note& n) {
  return sameArea(p, n.area) && p.make == n.make && p.a == n.a && p.b == n.b && p.c == n.c && !p.field &&
         p.words == n.text;
}

bool sameGiven(const FocusPlace& a, const FocusPlace& b) {
  return same(a, b) && a.words == b.words && a.make == b.make && a.a == b.a && a.b == b.b && a.c == b.c &&
         a.field == b.field;
}

void startPass() {
  places.pass.clear();
  places.own = false;
  places.along = 0;
  places.endAlong = -1;
  places.endInPass = false;
  places.end = FocusPlace{};
}

// The pass differs from here on: it takes the copy of what it shared with the pass handed.
void takeOwn() {
  if (places.own) return;
  places.pass.assign(places.handed.begin(), places.handed.begin() + static_cast<std::ptrdiff_t>(places.along));
  places.endInPass = places.endAlong >= 0;
  if (places.endInPass) places.end = places.handed[static_cast<std::size_t>(places.endAlong)];
  places.own = true;
}

// The pass is whole: the focus is handed it where it differs from the one before.
void publish() {
  if (!places.own) {
    const bool sameEnd =
        (places.endAlong >= 0) == places.endHanded &&
        (places.endAlong < 0 || sameGiven(places.handed[static_cast<std::size_t>(places.endAlong)], places.handedEnd));
    if (places.along == places.handed.size() && sameEnd) {
      startPass();
      return;
    }
    takeOwn();
  }
  places.handed = std::move(places.pass);
  places.endHanded = places.endInPass;
  places.handedEnd = places.end;
  setFocusPlaces(places.handed, places.endHanded, places.handedEnd);
  startPass();
}

// A place seen again begins the next pass, which takes it as its first where it goes as the last.
bool beginsLikeHanded(const Note& note) {
  if (places.handed.empty() || !matches(places.handed.front(), note)) return false;
  places.along = 1;
  return true;
}

// While the pass goes as the one handed: true where the note changes nothing.
bool followsHanded(const Note& note) {
  const std::vector<FocusPlace>& handed = places.handed;
  const std::size_t k = places.along;
  if (k > 0 && sameArea(handed[k - 1], note.area)) {
    if (matches(handed[k - 1], note)) return true;
  } else if (k < handed.size() && matches(handed[k], note)) {
    ++places.along;
    return true;
  } else if (std::any_of(handed.begin(), handed.begin() + static_cast<std::ptrdiff_t>(k),
                         [&](const FocusPlace& p) { return sameArea(p, note.area); })) {
    publish();
    if (beginsLikeHanded(note)) return true;
  }
  takeOwn();
  return false;
}

void noteOwn(const Note& note) {
  FocusPlace p = placeOf(note);
  // The same place twice in a row is one look at it (the end button is noted, then tested).
  if (!places.pass.empty() && same(places.pass.back(), p)) {
    places.pass.back() = std::move(p);
    return;
  }
  if (std::any_of(places.pass.begin(), places.pass.end(), [&](const FocusPlace& r) { return same(r, p); })) {
    publish();
    if (beginsLikeHanded(note)) return;
    takeOwn();
  }
  places.pass.push_back(std::move(p));
}

}  // namespace

void notePlace(const ScreenRect& place, PlaceWordsMaker make, const std::string& text, int a, int b, int c) {
  if (places.listing > 0) return;
  const Note note{place, make, text, a, b, c};
  if (!places.own && followsHanded(note)) return;
  noteOwn(note);
}

void notePlace(const ScreenRect& place, const std::string& words) { notePlace(place, nullptr, words); }

void noteButtonPlace(const ScreenRect& place, const std::string& label) { notePlace(place, &buttonWordsOf, label); }

void noteEndButton(const ScreenRect& place, const std::string& label) {
  if (places.listing > 0) return;
  noteButtonPlace(place, label);
  if (!places.own) {
    places.endAlong = static_cast<int>(places.along) - 1;
    return;
  }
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
  startPass();
}

PlacesListed::~PlacesListed() {
  if (std::uncaught_exceptions() != endingAtStart) return;
  // The screen under the window gathers its places afresh, pass by pass.
  if (--places.listing == 0) forgetPlaces();
}
