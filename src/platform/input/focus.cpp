// focus.cpp -- the keyboard's focus over the screen's places: Tab and Shift+Tab move it, Enter and
// Space click at its middle as the mouse would, and its frame lies over what the display shows,
// never in the game's own picture.
#include "platform/input/focus.h"

#include <algorithm>
#include <cstring>

#include "platform/core/focus.h"
#include "platform/core/graphics.h"
#include "platform/core/keyinput.h"
#include "platform/core/mouseinput.h"
#include "platform/input/keys.h"
#include "platform/speech/speech.h"
#include "platform/video/graphics.h"

namespace {

struct Frame {
  bool shown = false;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // one pixel around the place, cut to the screen
  bool operator==(const Frame& o) const {
    return shown == o.shown && (!shown || (x1 == o.x1 && y1 == o.y1 && x2 == o.x2 && y2 == o.y2));
  }
};

struct FocusState {
  std::vector<FocusPlace> places;  // in reading order
  std::vector<FocusPlace> given;   // as the game last handed them, before the sort
  bool hasEnd = false;
  FocusPlace end{};
  // The focused place, kept while other screens come and go: a dialog over the main screen takes
  // the focus, and the place is focused again once the main screen is back.
  bool active = false;
  FocusPlace focused{};
  uint32_t movesAtFocus = 0;  // mouseMoves() when Tab last moved the focus
  Frame shown;                // the frame the display was last told of
  uint32_t version = 0;
  std::vector<uint8_t> framed;  // the framebuffer with the frame drawn in
  uint32_t framedScreen = 0;    // the screenVersion() and the frame that copy was made for
  Frame framedFrame;
};

FocusState focus;

bool samePlace(const FocusPlace& a, const FocusPlace& b) {
  return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// The same place with the same words (or the same maker of them), as the game hands them.
bool sameGiven(const FocusPlace& a, const FocusPlace& b) {
  return samePlace(a, b) && a.words == b.words && a.make == b.make && a.a == b.a && a.b == b.b && a.c == b.c &&
         a.field == b.field;
}

bool before(const FocusPlace& a, const FocusPlace& b) {
  return a.centreY() != b.centreY() ? a.centreY() < b.centreY() : a.centreX() < b.centreX();
}

const FocusPlace* findFocused() {
  if (!focus.active || mouseMoves() != focus.movesAtFocus) return nullptr;
  for (const FocusPlace& p : focus.places)
    if (samePlace(p, focus.focused)) return &p;
  return nullptr;
}

}  // namespace

std::string placeWords(const FocusPlace& place) {
  return place.make ? place.make(place.words, place.a, place.b, place.c) : place.words;
}

namespace {

// The place the focus or the pad reached, said at once over what was being said.
void say(const std::string& words) { speak(words); }

void moveFocus(int direction) {
  const FocusPlace* from = findFocused();
  // Nothing focused yet: forward from before the first place, back from before it to the last.
  const FocusPlace* to = from ? placeAfter(from->centreX(), from->centreY(), direction) : placeAfter(-1, -1, direction);
  if (to == nullptr) return;
  focus.focused = *to;
  focus.active = true;
  focus.movesAtFocus = mouseMoves();
  say(placeWords(*to));
}

bool takesKey(uint8_t code, bool extended) {
  if (focus.places.empty()) return false;
  if (!extended && code == KeyTab) {
    moveFocus(1);
    return true;
  }
  if (extended && code == ScanBackTab) {
    moveFocus(-1);
    return true;
  }
  if (extended || (code != KeyEnter && code != ' ')) return false;
  const FocusPlace* place = findFocused();
  // In a field Space is typed and Enter takes the dialog's button, as without the focus.
  if (place == nullptr || place->field) return false;
  // The same click the mouse makes there, so that nothing a click does can differ.
  mouseTap(place->centreX(), place->centreY());
  // The tap moved the pointer as the game's own jump: the frame stays.
  focus.movesAtFocus = mouseMoves();
  return true;
}

Frame wantedFrame() {
  Frame f;
  const FocusPlace* place = findFocused();
  if (place == nullptr) return f;
  f.shown = true;
  f.x1 = std::max(place->x1 - 1, 0);
  f.y1 = std::max(place->y1 - 1, 0);
  f.x2 = std::min(place->x2 + 1, ScreenWidth - 1);
  f.y2 = std::min(place->y2 + 1, ScreenHeight - 1);
  return f;
}

void markFrame(const Frame& f) {
  if (!f.shown) return;
  markDisplayArea(f.x1, f.y1, f.x2, f.y1);
  markDisplayArea(f.x1, f.y2, f.x2, f.y2);
  markDisplayArea(f.x1, f.y1, f.x1, f.y2);
  markDisplayArea(f.x2, f.y1, f.x2, f.y2);
}

// The display learns of a frame that came, moved or went: both places are sent again.
void settle() {
  const Frame now = wantedFrame();
  if (now == focus.shown) return;
  markFrame(focus.shown);
  markFrame(now);
  focus.shown = now;
  ++focus.version;
}

// The colour of the palette farthest from the average of what the frame covers: it shows on the
// dark stone, the grey faces and the light portraits alike.
uint8_t frameColour(const uint8_t* pixels, const Frame& f) {
  const DacColour* dac = dacRegisters();
  long sum[3] = {0, 0, 0}, count = 0;
  auto add = [&](int x, int y) {
    const DacColour& c = dac[pixels[y * ScreenWidth + x]];
    sum[0] += c.red;
    sum[1] += c.green;
    sum[2] += c.blue;
    ++count;
  };
  for (int x = f.x1; x <= f.x2; ++x) add(x, f.y1), add(x, f.y2);
  for (int y = f.y1; y <= f.y2; ++y) add(f.x1, y), add(f.x2, y);
  const long mean[3] = {sum[0] / count, sum[1] / count, sum[2] / count};
  int best = 0;
  long farthest = -1;
  for (int i = 0; i < 256; ++i) {
    const long dr = dac[i].red - mean[0], dg = dac[i].green - mean[1], db = dac[i].blue - mean[2];
    const long d = dr * dr + dg * dg + db * db;
    if (d > farthest) {
      farthest = d;
      best = i;
    }
  }
  return static_cast<uint8_t>(best);
}

}  // namespace

void setFocusPlaces(const std::vector<FocusPlace>& places, bool hasEnd, const FocusPlace& end) {
  // The game's loops hand the same places at every pass, many times a second: only a change is
  // copied and sorted.
  if (hasEnd == focus.hasEnd && sameGiven(end, focus.end) &&
      std::equal(places.begin(), places.end(), focus.given.begin(), focus.given.end(), sameGiven))
    return;
  focus.given = places;
  focus.places = places;
  std::stable_sort(focus.places.begin(), focus.places.end(), before);
  focus.hasEnd = hasEnd;
  focus.end = end;
}

const std::vector<FocusPlace>& focusPlaces() { return focus.places; }

bool focusEndButton(FocusPlace* end) {
  *end = focus.end;
  return focus.hasEnd;
}

const FocusPlace* focusedPlace() { return findFocused(); }

const FocusPlace* placeAfter(int x, int y, int direction) {
  if (focus.places.empty()) return nullptr;
  FocusPlace here;
  here.x1 = here.x2 = x;
  here.y1 = here.y2 = y;
  if (direction > 0) {
    auto next =
        std::find_if(focus.places.begin(), focus.places.end(), [&](const FocusPlace& p) { return before(here, p); });
    return next != focus.places.end() ? &*next : &focus.places.front();
  }
  auto prev =
      std::find_if(focus.places.rbegin(), focus.places.rend(), [&](const FocusPlace& p) { return before(p, here); });
  return prev != focus.places.rend() ? &*prev : &focus.places.back();
}

void takeFocusKeys() {
  uint8_t code = 0;
  bool extended = false;
  while (peekKey(&code, &extended) && takesKey(code, extended)) dropKey();
}

void jumpPointer(int direction) {
  int x = 0, y = 0;
  mousePosition(&x, &y);
  const FocusPlace* to = placeAfter(x, y, direction);
  if (to == nullptr) return;
  mouseMoveTo(to->centreX(), to->centreY(), true);
  say(placeWords(*to));
}

const uint8_t* focusFramedPixels(const uint8_t* framebuffer) {
  settle();
  if (!focus.shown.shown) return framebuffer;
  if (focus.framed.size() == static_cast<std::size_t>(ScreenWidth) * ScreenHeight &&
      focus.framedScreen == screenVersion() && focus.framedFrame == focus.shown)
    return focus.framed.data();
  focus.framed.assign(framebuffer, framebuffer + static_cast<std::size_t>(ScreenWidth) * ScreenHeight);
  const Frame& f = focus.shown;
  const uint8_t colour = frameColour(framebuffer, f);
  uint8_t* p = focus.framed.data();
  for (int x = f.x1; x <= f.x2; ++x) p[f.y1 * ScreenWidth + x] = p[f.y2 * ScreenWidth + x] = colour;
  for (int y = f.y1; y <= f.y2; ++y) p[y * ScreenWidth + f.x1] = p[y * ScreenWidth + f.x2] = colour;
  focus.framedScreen = screenVersion();
  focus.framedFrame = f;
  return focus.framed.data();
}

uint32_t focusFrameVersion() {
  settle();
  return focus.version;
}

void focusReset() { focus = FocusState{}; }
