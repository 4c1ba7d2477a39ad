// mainloop.cpp -- the game's heart beat: keys, the panels, the door question and the command bar.
#include "shell/mainloop.h"

#include "events/doors.h"
#include "events/squareevents.h"
#include "events/storyflags.h"
#include "labyrinth/movement.h"
#include "labyrinth/position.h"
#include "labyrinth/spokenplace.h"
#include "labyrinth/view.h"
#include "party/panelinput.h"
#include "party/party.h"
#include "party/spokenparty.h"
#include "party/startparty.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/machine/machine.h"
#include "platform/speech/speech.h"
#include "screen/cursor.h"
#include "screen/spoken.h"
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

constexpr uint8_t ScanF4 = ScanF1 + 3;
constexpr uint8_t ScanF6 = ScanF1 + 5;

void handleExtendedKey(uint8_t scan) {
  for (const ArrowKey& a : ArrowKeys) {
    if (a.scan == scan) {
      handleArrowKey(a.move);
      return;
    }
  }
  if (scan == ScanF4) sayTheParty();
  if (scan == ScanF6) sayThePartysSurroundings();
  // With speech off these keys are as unassigned as they always were.
  if ((scan != ScanF4 && scan != ScanF6) || !speechOn()) ringBell();
}

void handleKey() {
  uint8_t code = readKey();
  if (code == ExtendedPrefix) {
    handleExtendedKey(readKey());
  } else if (code == 'S' || code == 's') {
    autosaveGame();
    restartGame();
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
  SpokenEvent square;
  runSquareEvents();
}

void restartGame() {
  initParty();
  resetStory();
  redrawLabyrinth();
}
