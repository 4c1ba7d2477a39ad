// title.cpp -- pending.
#include "shell/title.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

std::string infoText1() { return {}; }
std::string infoText2() { return {}; }
void showTitleScreens() {}
void drawWelcomeScreen() {}
