// savedialogs.h -- the dialogs of "Speichern" and "Laden".
#pragma once

#include <string>

#include "shell/saves.h"

// Asks for a name and saves the game under it.
void saveGameDialog();
// Asks for a save, the newest one offered, and loads it.
void loadGameDialog();
// The name last saved or loaded in this game; a new run starts without one.
void resetSaveDialogs();
// Loads the save, or says in a dialog why it was refused and the game goes on; true when loaded.
bool loadGameOrSayWhy(const SaveTarget& target);
// A save that could not be written: the host's account on standard error, its kind in the
// player's words in a notice.
void saveNotWritten(const std::string& shownName, const std::string& problem);
