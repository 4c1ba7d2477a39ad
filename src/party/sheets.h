// sheets.h -- a character's values over its portrait and in its cell, renaming, value dialogs.
#pragma once

#include <string>

void drawCharacterSheet(int number);
void renameCharacter(int number);
void showCharacterValues(int number);
// The sheet's words for a character's codes, in the game's language.
std::string raceName(int number);
std::string professionName(int number);
std::string sexLetter(int number);
