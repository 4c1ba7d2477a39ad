// storyflags.cpp -- the labyrinth's story state and its values at a new game.
#include "events/storyflags.h"

namespace {

StoryFlags flags{};

}  // namespace

const StoryFlags& storyFlags() { return flags; }

void setStoryFlag(uint8_t StoryFlags::*flag, uint8_t value) { flags.*flag = value; }

void setStoryFlags(const StoryFlags& changed) { flags = changed; }

void resetStoryFlags() {
  flags = {};
  flags.ironGateClosed = 1;
  flags.latticeGateClosed = 1;
}
