// credits.h -- the game's name, credit and copyright, as the information dialogs and the greeting show them.
#pragma once

#include <string>

// The information texts of the title's dialog and of the "Info" button.
std::string infoText1();
std::string infoText2();
// The greeting's lines of credit, each as the player's language has it.
std::string germanCreditLine();
std::string copyrightLine();
std::string rightsLine();
