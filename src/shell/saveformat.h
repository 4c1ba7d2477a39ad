// saveformat.h -- the save file: plain text, one named field a line, a checksum at the end.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shell/savedgame.h"

// The format this version writes; every older one is still read.
constexpr int SaveFormatVersion = 1;
// No save of this game comes near it; a larger file is not one.
constexpr std::size_t SaveSizeLimit = 64 * 1024;

// Why a save was refused; the player is told which.
enum class SaveProblem : uint8_t {
  None,
  NotASave,         // the first line does not name the format
  NewerFormat,      // written by a later version of the game
  Damaged,          // cut short, a field missing or malformed, the checksum wrong
  OutsideMap,       // the position is no open square of the map, or on its edge
  UnknownFacing,    // the facing is none of the four letters
  UnknownItem,      // an item that is not in the catalogue, or worn where it does not fit
  NameTooLong,      // a character's name longer than the game allows, or with control codes
  MapDiffers,       // the labyrinth is not this game's map with only the events' squares opened
  ValueOutOfRange,  // any other value the game never gives
  // Before and after the file's text: the host's part.
  NoFile,      // no file of that name
  NotAFile,    // a folder, a FIFO, a device
  Unreadable,  // the host refused to read it
  NotRestored  // good, but the labyrinth's working copy could not be written
};

uint32_t crc32(const std::string& bytes);
// The file of a game, in the newest format.
std::string formatSave(const SavedGame& game);
// Reads a file of any known version. The game is filled in only when the whole file is good;
// `delivered` is the map as the game ships it, which the saved working copy must match.
SaveProblem parseSave(const std::string& text, const std::vector<std::string>& delivered, SavedGame& game);
// The rules a game must keep, whatever brought it: the checks parseSave makes after reading.
SaveProblem checkGame(const SavedGame& game, const std::vector<std::string>& delivered);
