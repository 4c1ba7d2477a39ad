// ending.h -- the winning square: last lines, the report with the score, the end.
#pragma once

// Called first when the game is won; the shell lets go of what it kept of it.
extern void (*gameWonHandler)();

[[noreturn]] void finishGame();
