// settle.h -- the settings as they take effect: those of a start, and a change while playing.
#pragma once

#include <string>
#include <vector>

#include "platform/settings/options.h"
#include "platform/settings/settingtable.h"

// The settings of a start: defaults, then the locale, the file, and the command line, each
// winning over the one before. What the command line chose is written back to the file, but for
// the options that count for one run. Returns the problems with the file, one line each, for
// stderr; they never stop the game.
std::vector<std::string> settleSettings(const CommandLine& commandLine);
// A setting the player changed while playing: put into settings, handed to the backends (which
// may correct it to what the host made of it) and written into the file at once. A failure to
// write is one line on stderr; the change holds for the run all the same.
void changeSetting(const Setting& setting, int value);
void changeSetting(bool Settings::*member, bool on);
void changeSetting(int Settings::*member, int value);
