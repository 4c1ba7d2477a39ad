// keyboard.h -- what the game's key reads tell the rest of the platform, and their reset.
#pragma once

// True while a key test or key read polls the backend. Like the mouse poll, it is the game
// reading the player, so the window backend may sleep in it until the player acts.
bool keyboardPollActive();
void keyboardReset();
