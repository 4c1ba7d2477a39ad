// gamestate.cpp -- the game's state in memory set back in one place: for a new game and for a fresh run.
#include "shell/gamestate.h"

#include "dialogs/filedialog.h"
#include "events/storyflags.h"
#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "lang/translate.h"
#include "party/panelinput.h"
#include "party/party.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/places.h"
#include "screen/spoken.h"
#include "shell/autosave.h"
#include "shell/quicksave.h"
#include "shell/savedialogs.h"
#include "shell/startheap.h"

void resetStory() {
  resetStoryFlags();
  resetLabPosition();
}

void resetGameState() {
  resetStory();
  clearMessageLog();
  forgetBrokenWord();
  clearParty();
  resetPanelInput();
  resetMiniMap();
  resetFileDialog();
  resetPlaces();
  resetAutosave();
  resetSaveDialogs();
  resetQuickSave();
  forgetMouse();
  setCursorPicture("000");
  forgetCursor();
  resetStartHeap();
  resetLanguage();
}
