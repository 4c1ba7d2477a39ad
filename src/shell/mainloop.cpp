// mainloop.cpp -- the game's heart beat: keys, the panels, the door question and the command bar.
#include "shell/mainloop.h"

#include "dialogs/helpdialog.h"
#include "dialogs/messagedialog.h"
#include "events/doors.h"
#include "events/squareevents.h"
#include "events/storyflags.h"
#include "labyrinth/movement.h"
#include "labyrinth/position.h"
#include "labyrinth/spokenplace.h"
#include "labyrinth/view.h"
#include "lang/translate.h"
#include "party/panelinput.h"
#include "party/party.h"
#include "party/spokenparty.h"
#include "party/startparty.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/machine/machine.h"
#include "platform/settings/settings.h"
#include "platform/speech/speech.h"
#include "screen/cursor.h"
#include "screen/spoken.h"
#include "screen/text.h"
#include "shell/autosave.h"
#include "shell/commandbar.h"
#include "shell/gamestate.h"
#include "shell/quicksave.h"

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
  if (scan == ScanF1) {
    showHelp();
    // The classic game has no help window: with speech off F1 is as unassigned as it always was.
    if (settings.classic && !speechOn()) ringBell();
    return;
  }
  // The quick keys are the default game's; the classic game knows no function key.
  if (!settings.classic && scan == ScanF5) return quickSave();
  if (!settings.classic && scan == ScanF9) return quickLoad();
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

// A slip of the hand must not lose the labyrinth's progress: the default game asks before the
// game in play is gone; the classic game ends or starts again at once.
bool confirmedRestart() {
  return settings.classic ||
         messageDialog(tr("Neu beginnen"), tr("Wirklich mit einer neuen Gruppe beginnen?"), "", DialogYesNo);
}

// The right button alone, as the last poll of a pass found it.
bool confirmedRightButtonEnd() {
  if (settings.classic) return true;
  // The question is asked once the button is let go, so that its dialog does not see it held.
  while (mouseState().mouseButtons != 0) pollMouse();
  return askToEndGame();
}

void handleKey() {
  uint8_t code = readKey();
  if (code == ExtendedPrefix) {
    handleExtendedKey(readKey());
  } else if (code == 'S' || code == 's') {
    if (!confirmedRestart()) return;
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
    if (!endAsked && mouseState().mouseButtons == 2) endAsked = confirmedRightButtonEnd();
  } while (!endAsked);
}

void handleArrowKey(Move move) {
  moveParty(move);
  SpokenEvent square;
  runSquareEvents();
}

void restartGame() {
  // The door question of the square left behind does not stand on the new start square.
  if (!settings.classic && storyFlags().doorQuestionShown) hideDoorQuestion();
  initParty();
  resetStory();
  redrawLabyrinth();
}
