// savedgame.h -- a whole game as a save holds it, taken from the running game and put back into it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "events/storyflags.h"
#include "labyrinth/position.h"
#include "party/party.h"

// Everything a game is made of; nothing else needs to be kept to go on where it stood.
struct SavedGame {
  std::string mapName;               // "001"
  std::vector<std::string> map;      // the working copy's lines, code page 437
  LabPosition position;              // where the party stands and looks
  std::array<Character, 6> members;  // the party, character 1 first
  std::string cursorItem;            // picture name of the carried item, "000" for none
  StoryFlags flags;                  // the story so far
  std::array<std::string, 6> log;    // the message log, oldest line first
  bool allCharactersView;            // the view of all characters is open
};

// The lines of a map file as the game reads them; false when it cannot be read.
bool readMapLines(const std::string& dosPath, std::vector<std::string>& lines);
// The running game; false with the cause when its working copy cannot be read.
bool captureGame(SavedGame& game, std::string& problem);
// Writes the working copy first and changes nothing else when that fails (false with the
// cause); then the party, the story, the log, the cursor's item and the view. Nothing is drawn.
bool restoreGame(const SavedGame& game, std::string& problem);
