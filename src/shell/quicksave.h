// quicksave.h -- F5 and F9: the game kept in QUICK.SAV and brought back from it in one key.
#pragma once

// Keeps the running game in QUICK.SAV and says so in the log (a failure in a dialog).
void quickSave();
// Loads QUICK.SAV; asks first when the game changed since it was kept or loaded.
void quickLoad();
// A new run: no quick save known yet.
void resetQuickSave();
