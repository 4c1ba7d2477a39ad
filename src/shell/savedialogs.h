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
// A message dialog with the host's cause broken into lines that fit the screen.
void showSaveFailure(const std::string& title, const std::string& text, const std::string& cause);
