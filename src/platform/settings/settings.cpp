// settings.cpp -- the player's choices, and the speaker as the classic game hears it whatever they are.
#include "platform/settings/settings.h"

Settings settings{};

bool speakerIsSoft() { return settings.softSpeaker && !settings.classic; }

int speakerVolume() { return settings.classic ? 100 : settings.volume; }
