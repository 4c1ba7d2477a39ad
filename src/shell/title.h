// title.h -- the title strip, the information dialogs and the main screen's frame.
#pragma once

void showTitleScreens();
void drawWelcomeScreen();
