// input.cpp -- the page's events into the keyboard buffer and the mouse driver, and the idle sleep.
#include <emscripten.h>

#include <algorithm>
#include <string>

#include "platform/backend.h"
#include "platform/core/mouseinput.h"
#include "platform/input/gamepad.h"
#include "platform/input/hostkey.h"
#include "platform/web/display.h"
#include "platform/web/keys.h"
#include "platform/web/webstate.h"

WebInputState webInput;

namespace {

// Event kinds as the page queues them.
constexpr int EventNone = 0;
constexpr int EventKey = 1;
constexpr int EventMove = 2;
constexpr int EventPress = 3;
constexpr int EventRelease = 4;
constexpr int EventFocusLost = 5;
constexpr int EventPadButton = 6;  // x the pad, y down (1), up (0) or the pad gone (-1), detail the button
constexpr int EventPadAxis = 7;    // x the pad, y the value in thousandths, detail the axis

struct PageEvent {
  int kind;
  int x, y;    // the game pixel under the pointer
  int detail;  // the button's bit, or the key's modifiers
  std::string key;
};

PageEvent heldBack{};  // a button release kept for the next poll
bool holding = false;
int idlePolls = 0;       // polls in a row that found nothing to do
uint32_t idleSince = 0;  // backendClock() of the first of them

// Idle polls that do not sleep at all, then the time of short sleeps before the game is taken to
// wait for the player.
constexpr int QuickIdlePolls = 16;
constexpr uint32_t ShortSleep = 4;
constexpr uint32_t WaitingAfter = 100;

// clang-format off
EM_JS(int, webNextEvent, (int* fields, char* key, int keySize), {
  var e = tarvoskPage.events.shift();
  if (!e) return 0;
  HEAP32[fields >> 2] = e.x | 0;
  HEAP32[(fields >> 2) + 1] = e.y | 0;
  HEAP32[(fields >> 2) + 2] = e.detail | 0;
  stringToUTF8(e.key || "", key, keySize);
  return e.kind;
});
EM_JS(void, webShowPadPointer, (int x, int y), { tarvoskPage.pointer = [x, y]; });
// Returns at the next event, or after the timeout (milliseconds, negative for none).
EM_ASYNC_JS(void, webSleep, (int timeout), { await tarvoskPage.sleep(timeout); });
// clang-format on

bool nextEvent(PageEvent& e) {
  int fields[3] = {0, 0, 0};
  char key[64] = {0};
  e.kind = webNextEvent(fields, key, static_cast<int>(sizeof key));
  if (e.kind == EventNone) return false;
  e.x = fields[0];
  e.y = fields[1];
  e.detail = fields[2];
  e.key = key;
  return true;
}

// Alt+Enter's fullscreen is the page's to carry out: only a key handler may ask for it.
void handleKey(const PageEvent& e) { takeHostKey(webHostKey(e.key, static_cast<uint8_t>(e.detail))); }

void handleEvent(const PageEvent& e) {
  switch (e.kind) {
    case EventKey:
      handleKey(e);
      return;
    case EventMove:
    case EventPress:
    case EventRelease:
      webInput.x = e.x;
      webInput.y = e.y;
      if (e.kind == EventPress) webInput.buttons |= static_cast<uint16_t>(e.detail);
      if (e.kind == EventRelease) webInput.buttons &= static_cast<uint16_t>(~e.detail);
      return;
    case EventFocusLost:
      webInput.buttons = 0;
      return;
    case EventPadButton:
      if (e.y < 0)
        padRemoved(e.x);
      else if (e.detail >= 0 && e.detail < PadButtonCount)
        padButtonChanged(e.x, static_cast<PadButton>(e.detail), e.y != 0);
      return;
    case EventPadAxis:
      if (e.detail >= 0 && e.detail < PadAxisCount)
        padAxisChanged(e.x, static_cast<PadAxis>(e.detail), static_cast<float>(e.y) / 1000.0f);
      return;
    default:
      return;
  }
}

// Takes what the page queued. The game reads the buttons' state, not their events: a click whose
// press and release came in between two polls would never be seen, so its release waits for the
// next poll.
bool takeEvents() {
  bool busy = false;
  if (holding) {
    holding = false;
    handleEvent(heldBack);
    busy = true;
  }
  uint16_t pressedNow = 0;
  PageEvent e;
  while (nextEvent(e)) {
    busy = true;
    if (e.kind == EventRelease && (pressedNow & e.detail) != 0) {
      heldBack = e;
      holding = true;
      break;
    }
    if (e.kind == EventPress) pressedNow |= static_cast<uint16_t>(e.detail);
    handleEvent(e);
  }
  if (busy) mouseSetState(webInput.x, webInput.y, webInput.buttons);
  return busy;
}

}  // namespace

// The page's pointer cannot be moved: the pad's pointer is the game's own cursor alone.
void backendPointerMoved(int x, int y, bool) {
  webInput.x = x;
  webInput.y = y;
  webShowPadPointer(x, y);
}

// A page that is closed takes the game with it: there is no request to end to look for.
void backendCheckQuit() {}

void backendPoll() {
  const bool busy = takeEvents();
  const bool presented = presentFrame(false);
  if (busy || presented || holding) {
    idlePolls = 0;
    return;
  }
  // The game polls in a busy loop; the page sleeps instead until something happens. An event ends
  // the sleep at once, so input gains no latency. Polls come in the middle of the game's drawing
  // too (the cursor asks for the mouse), so only a run of idle polls that lasts means the game
  // waits for the player; until then the sleeps are short. A frame that waits for its turn sets
  // the alarm.
  const uint32_t now = backendClock();
  if (idlePolls++ == 0) idleSince = now;
  if (idlePolls <= QuickIdlePolls) return;
  int timeout = now - idleSince < WaitingAfter ? static_cast<int>(ShortSleep) : -1;
  // A held arrow or a pushed stick needs the time to go on.
  if (const int pad = padTickDue(); pad >= 0) timeout = timeout < 0 ? pad : std::min(timeout, pad);
  if (framePending()) {
    const uint32_t since = now - webDisplay.lastPresent;
    const int due = since >= PresentInterval ? 0 : static_cast<int>(PresentInterval - since);
    timeout = timeout < 0 ? due : std::min(timeout, due);
  }
  webSleep(timeout);
}
