// panelinput.cpp -- pending.
#include "party/panelinput.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

bool allCharactersViewOpen{};
void handlePartyPanel() {}
void openAllCharactersView() {}
void drawCharacterSheet(int number) {}
void renameCharacter(int number) {}
void showCharacterValues(int number) {}
std::string raceName(int number) { return {}; }
std::string professionName(int number) { return {}; }
std::string sexLetter(int number) { return {}; }
