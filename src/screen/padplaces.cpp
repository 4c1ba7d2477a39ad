// padplaces.cpp -- the pad's places, pass by pass of whatever loop the game is in.
#include "screen/padplaces.h"

#include <algorithm>
#include <vector>

#include "platform/input/gamepad.h"

namespace {

struct PadPlaces {
  std::vector<ScreenRect> pass;  // the places of the pass under way
  bool endInPass = false;
  ScreenRect end{};
};

PadPlaces places;

bool same(const ScreenRect& a, const ScreenRect& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

PadPoint middleOf(const ScreenRect& r) { return {(r.x1 + r.x2) / 2, (r.y1 + r.y2) / 2}; }

void publish() {
  std::vector<PadPoint> points;
  points.reserve(places.pass.size());
  for (const ScreenRect& r : places.pass) points.push_back(middleOf(r));
  setPadTargets(points, places.endInPass, middleOf(places.end));
  places.pass.clear();
  places.endInPass = false;
}

}  // namespace

void notePadPlace(const ScreenRect& place) {
  // The same place twice in a row is one look at it (the end button is noted, then tested).
  if (!places.pass.empty() && same(places.pass.back(), place)) return;
  if (std::any_of(places.pass.begin(), places.pass.end(), [&](const ScreenRect& r) { return same(r, place); }))
    publish();
  places.pass.push_back(place);
}

void notePadEndButton(const ScreenRect& place) {
  notePadPlace(place);
  places.endInPass = true;
  places.end = place;
}

void resetPadPlaces() {
  places = PadPlaces{};
  setPadTargets({}, false, {});
}
