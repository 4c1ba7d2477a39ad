// ending.h -- the winning square: last lines, the report with the score, the end.
#pragma once

// The handler is called first when the game is won; the shell lets go of what it kept of it.
void setGameWonHandler(void (*handler)());

[[noreturn]] void finishGame();
