// settingstext.h -- the settings file's text: what it says, and the same text with some choices changed.
#pragma once

#include <string>

#include "platform/settings/settingtable.h"

// The settings text: blank lines, comments (# or ;) and the [tarvosk] header, then key=value
// lines; a byte-order mark at the start is skipped. Keys the game does not know are kept and
// not read. The choice, or an empty one with the reason ("line 3: ...") in why.
SettingsChoice parseSettingsText(const std::string& text, std::string& why);
// The text with the choices that change set: on the line that set each key last, else on a
// new line at the end. Every other line stays as it was; an empty text becomes a fresh file.
std::string settingsTextWith(const std::string& text, const SettingsChoice& change);
