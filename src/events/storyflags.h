// storyflags.h -- the labyrinth's story state, reset with every new party.
#pragma once

#include <cstdint>

struct StoryFlags {
  uint8_t doorQuestionShown;  // the door question and its buttons are on screen
  uint8_t ironGateClosed;     // row 9, column 8
  uint8_t latticeGateClosed;  // row 9, column 24; nothing clears it
  uint8_t spellScrollFound;   // decides the score
  uint8_t firstStoneMoved;    // row 11, column 23
  uint8_t secondStoneMoved;   // row 11, column 24
  uint8_t boulderMoved;       // row 13, column 18
  uint8_t keyFound;           // the small key from the stone heap
  uint8_t ceilingTrapSprung;
};
// The flags as the story stands now; the doors, the searches and the square events change them,
// a new game and a loaded one set them whole.
const StoryFlags& storyFlags();
void setStoryFlag(uint8_t StoryFlags::*flag, uint8_t value);
void setStoryFlags(const StoryFlags& flags);

// The values of a new game.
void resetStoryFlags();
