// autosave.h -- the automatic save: at every end that is not a win, before a restart, after a square opened.
#pragma once

// From now on the running game is the player's and is kept (after the title screens).
void startKeepingGame();
// Writes AUTOSAVE.SAV unless the game is classic, won or not begun; a failure goes to stderr
// and never stops the caller. False when the game could not be kept.
bool autosaveGame();
// A square was opened since the last look: the game is kept at once. A failure is told in a
// dialog, once until an automatic save succeeds again.
void autosaveAfterMapChange();
// Before 'S' discards the game: true when it was kept (or there is nothing to keep); otherwise
// a dialog says why and the game must go on.
bool keepGameBeforeRestart();
// The won game: its automatic save is removed and no end writes it again.
void forgetAutosave();
// --continue: the newest save as the first game, or newGame and a message why not.
void continueLastGame(void (*newGame)());
// A new run: nothing kept yet.
void resetAutosave();
