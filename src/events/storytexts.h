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
// Behind the iron gate, told after the lock gives way.
const StoryText& gateEncounterText();
// What the searches find.
const StoryText& firstStoneText();
const StoryText& secondStoneText();
const StoryText& chestText();
const StoryText& boulderShiftedText();
const StoryText& smallKeyText();

// The separator, then the lines, pausing where the text says so.
void tellStory(const StoryText& text);
// The lines alone, pausing where the text says so.
void tellLines(const StoryText& text);
