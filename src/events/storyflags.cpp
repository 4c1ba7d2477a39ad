// storyflags.cpp -- the labyrinth's story state and its values at a new game.
#include "events/storyflags.h"

StoryFlags storyFlags{};

void resetStoryFlags() {
  storyFlags = {};
  storyFlags.ironGateClosed = 1;
  storyFlags.latticeGateClosed = 1;
}
