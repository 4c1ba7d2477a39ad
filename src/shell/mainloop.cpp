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
#include "platform/machine.h"
#include "screen/cursor.h"
#include "screen/text.h"
#include "shell/autosave.h"
#include "shell/commandbar.h"
#include "shell/gamestate.h"

uint16_t loopState{};

namespace {

void handleKey() {
  uint8_t code = readKey();
  if (code == 0) {
    uint8_t scan = readKey();
    if (scan == ScanUp || scan == ScanLeft || scan == ScanRight || scan == ScanDown)
      handleArrowKey(scan);
    else
      ringBell();
  } else if (code == 'S' || code == 's') {
    autosaveGame();
    restartGame();
  } else {
    ringBell();
  }
}

}  // namespace

void mainLoop() {
  loopState = 0;
  do {
    pollMouse();
    if (keyPressed()) handleKey();
    handlePartyPanel();
    handleDoorButtons();
    if (testCommandBar()) loopState = LoopEnd;
    autosaveAfterMapChange();
    // The right button alone, as the last poll of this pass found it, ends the game at once.
  } while (loopState != LoopEnd && mouseState.mouseButtons != 2);
}

void handleArrowKey(uint8_t scanCode) {
  moveParty(scanCode);
  runSquareEvents();
}

void restartGame() {
  initParty();
  resetStory();
  redrawLabyrinth();
}
