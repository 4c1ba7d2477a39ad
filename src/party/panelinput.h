// panelinput.h -- clicks on the side panels, the all-characters view and the sheets.
#pragma once

#include <string>

extern bool allCharactersViewOpen;
// A click outside the cells asked the open view to close; its loop ends at the end of the pass.
extern bool allCharactersViewClosing;

void handlePartyPanel();
void openAllCharactersView();
void drawCharacterSheet(int number);
void renameCharacter(int number);
void showCharacterValues(int number);
std::string raceName(int number);
std::string professionName(int number);
std::string sexLetter(int number);
