// title.h -- the title strip, the information dialogs and the main screen's frame.
#pragma once

#include <string>

// The information texts, shared with the "Info" button.
std::string infoText1();
std::string infoText2();

void showTitleScreens();
void drawWelcomeScreen();
