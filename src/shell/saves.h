// saves.h -- keeping a game in the save folder and bringing it back: names, files, the redraw.
#pragma once

#include <string>

#include "shell/saveformat.h"

// The automatic save's plain name.
inline const std::string AutosaveName = "AUTOSAVE";

// Where a name typed by the player points.
struct SaveTarget {
  bool valid = false;
  bool inSaveFolder = false;  // a plain name: NAME.SAV in the save folder
  std::string hostPath;
  std::string shownName;  // as the dialogs show it: the plain name, or the DOS path
};
// A plain name of 1 to 8 characters a DOS name allows (either case, ".SAV" may follow) is
// NAME.SAV in the save folder; a DOS path with a backslash or a drive is that file.
SaveTarget saveTargetOf(const std::string& typed);
// What the dialogs show for a file of the host.
std::string shownNameOf(const std::string& hostPath);
// The most recent save of the folder (the automatic one too); empty without one.
std::string newestSave();

// Writes the running game there, whole or not at all. False with the cause in plain words.
bool writeGame(const SaveTarget& target, std::string& problem);
// Reads, checks and puts the game of the file in place of the running one, then draws it as
// after a step. The running game is untouched unless it returns None; cause then holds the
// host's words where there are any.
SaveProblem loadGame(const SaveTarget& target, std::string& cause);
// The log's line for a save written or loaded, the save's name in it; a name too long for the
// line keeps its end (where a path has its file's name) after "..".
std::string logLineWithName(const std::string& pattern, const std::string& shownName);
// The player's words for a refusal (the name inserted where it helps).
std::string problemText(SaveProblem problem, const std::string& shownName);
