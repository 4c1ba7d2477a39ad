// gamestate.cpp -- the game's state in memory set back in one place: for a new game and for a fresh run.
#include "shell/gamestate.h"

#include "events/storyflags.h"
#include "labyrinth/position.h"
#include "party/panelinput.h"
#include "party/party.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell/autosave.h"
#include "shell/mainloop.h"
#include "shell/savedialogs.h"

void resetStory() {
  resetStoryFlags();
  labPosition = {StartRow, StartColumn, StartFacing};
  currentMapName = "001";
}

void resetGameState() {
  resetStory();
  clearMessageLog();
  party = {};
  allCharactersViewOpen = false;
  allCharactersViewClosing = false;
  resetPanelInput();
  resetAutosave();
  resetSaveDialogs();
  mouseState = {};
  cursorItem = "000";
  cursorX = 0;
  cursorY = 0;
  cursorBackgroundSaved = false;
  loopState = 0;
}
