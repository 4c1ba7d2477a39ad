// storyflags.cpp -- pending.
#include "events/storyflags.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

StoryFlags storyFlags{};
void resetStoryFlags() {}
