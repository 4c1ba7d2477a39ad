// commandbar.h -- the command buttons below the view: one table, drawn and tested.
#pragma once

// Every command button's face, not pressed.
void drawCommandBar();
// One look at each command button in turn, running the one clicked; true when the player
// confirmed the end of the game.
bool testCommandBar();
// The question of "Ende" (without the line the button writes into the log); true when the
// player confirmed it.
bool askToEndGame();
