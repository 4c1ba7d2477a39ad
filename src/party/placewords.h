// placewords.h -- what the keyboard's focus says of each place of the side panels and the view
// of all characters: whose it is, what it is and what it holds.
#pragma once

#include <string>

std::string portraitWords(int number);
std::string handWords(int number, int hand);
std::string nameBoxWords(int number);
std::string valueBarsWords(int number);
std::string backpackWords(int number, int row, int column);
std::string slotWords(int number, int slot);

// The pieces the party's words (F4) share with the places': "rechte Hand", what a hand holds
// ("Kurzschwert", "leer"), "Gesundheit 84 von 100".
std::string handName(int hand);
std::string heldWords(int number, int hand);
std::string healthWords(int number);
