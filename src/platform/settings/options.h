// options.h -- the command line and the locale.
#pragma once

#include <string>
#include <vector>

#include "platform/settings/settingtable.h"

// WorkFolderFailed: the installed launcher could not make the run's working folder (culprit: why).
enum class CommandAction { Play, Help, Version, Bad, WorkFolderFailed };
// Why a command line is bad; the shell words it in the player's language. NotAWord and
// NotAFigure are about the value of the option of a setting (the one named by setting).
enum class CommandProblem { None, ValueMissing, TakesNoValue, NotAWord, NotAFigure, UnknownOption };

struct CommandLine {
  CommandAction action = CommandAction::Play;
  SettingsChoice choice;      // what the options of the settings say
  bool messageBox = false;    // --message-box: every fatal message in a box on the display as well
  bool continueGame = false;  // --continue
  CommandProblem problem = CommandProblem::None;
  std::string culprit;               // the option, or the value, the problem is about
  const Setting* setting = nullptr;  // the setting whose option has a value it does not take
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
// "en" for a locale of LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the first one set) that
// starts with "en", else "de".
std::string languageFromEnvironment();
