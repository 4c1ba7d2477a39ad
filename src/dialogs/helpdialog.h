// helpdialog.h -- F1's help: the keys and what the mouse does, one line each, from the one table
// that the window shows and speech reads.
#pragma once

#include <array>
#include <string>

#include "screen/rect.h"

// The room of a line's two columns in characters of 8 pixels, in either language.
constexpr int HelpKeysRoom = 20;
constexpr int HelpActionRoom = 50;

struct HelpLine {
  std::string keys;  // the German text, translated where it is shown or said
  std::string action;
};
constexpr int HelpLineCount = 16;
const std::array<HelpLine, HelpLineCount>& helpLines();
// The lines as one text to be said, in the chosen language.
std::string helpWords();

// The window's place before the player drags it.
ScreenRect helpDialogWindow();
// Shows the help until OK, Return, Escape or its close box.
void helpDialog();
// F1: the help said and, in the default game, shown; the classic game has no such window, and
// its picture stays as it was.
void showHelp();
