// storytexts.h -- the story texts of the square events, line by line with their pauses.
#pragma once

#include <string>
#include <vector>

// Stands for a "[Taste]" pause between the lines of a story text; no story line is empty.
extern const std::string StoryPause;

using StoryText = std::vector<std::string>;

const StoryText& ironGateText();
const StoryText& latticeGateText();
const StoryText& boulderText();
const StoryText& spiderRoomText();
const StoryText& corpsesText();
const StoryText& paintedRoomText();
const StoryText& beachText();
const StoryText& ceilingTrapText();

// The separator, then the lines, pausing where the text says so.
void tellStory(const StoryText& text);
