// gamestate.h -- the game's state in memory set back in one place: for a new game and for a fresh run.
#pragma once

// The story from its beginning and the party on the start square of the first map.
void resetStory();

// Every global of the game as a program has it before it starts: no party, the story reset,
// an empty log, no dialog text, the mouse and cursor unknown and off the screen. gameDir() and
// the platform (screen, heap, files) are left alone; the heap's blocks belong to the platform.
void resetGameState();
