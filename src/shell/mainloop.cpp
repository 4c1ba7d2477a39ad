// mainloop.cpp -- the game's heart beat: keys, the panels, the door question and the command bar.
#include "shell/mainloop.h"

#include "events/doors.h"
#include "events/squareevents.h"
#include "events/storyflags.h"
#include "labyrinth/movement.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "party/panelinput.h"
#include "party/party.h"
#include "party/startparty.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/machine/machine.h"
#include "screen/cursor.h"
#include "screen/text.h"
#include "shell/autosave.h"
#include "shell/commandbar.h"
#include "shell/gamestate.h"

namespace {

struct ArrowKey {
  uint8_t scan;
  Move move;
};

constexpr ArrowKey ArrowKeys[] = {
    {ScanUp, Move::Forward}, {ScanDown, Move::Back}, {ScanLeft, Move::TurnLeft}, {ScanRight, Move::TurnRight}};

void handleExtendedKey(uint8_t scan) {
  for (const ArrowKey& a : ArrowKeys) {
    if (a.scan == scan) {
      handleArrowKey(a.move);
      return;
    }
  }
  ringBell();
}

void handleKey() {
  uint8_t code = readKey();
  if (code == ExtendedPrefix) {
    handleExtendedKey(readKey());
  } else if (code == 'S' || code == 's') {
    // A game that could not be kept is not thrown away.
    if (keepGameBeforeRestart()) restartGame();
  } else {
    ringBell();
  }
}

}  // namespace

void mainLoop() {
  bool endAsked = false;
  do {
    pollMouse();
    if (keyPressed()) handleKey();
    handlePartyPanel();
    handleDoorButtons();
    endAsked = testCommandBar();
    autosaveAfterMapChange();
    // The right button alone, as the last poll of this pass found it, ends the game at once.
  } while (!endAsked && mouseState().mouseButtons != 2);
}

void handleArrowKey(Move move) {
  moveParty(move);
  runSquareEvents();
}

void restartGame() {
  initParty();
  resetStory();
  redrawLabyrinth();
}
