// options.cpp -- the command line and the locale.
#include <cstdlib>

#include "platform/settings.h"

namespace {

// A whole number from 1 to 99, nothing else.
std::optional<int> wholeNumber(const std::string& text) {
  // Two digits at most keep the sum below from overflowing. "07" passes as 7; "0" and "00" get
  // through the loop and are refused after it.
  if (text.empty() || text.size() > 2) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < 1) return std::nullopt;
  return value;
}

// What was read so far stays: a --lang before the fault picks the language of the usage.
CommandLine bad(CommandLine result, CommandProblem problem, const std::string& culprit) {
  result.action = CommandAction::Bad;
  result.problem = problem;
  result.culprit = culprit;
  return result;
}

}  // namespace

// Reads the arguments from left to right, so of two opposite options the later one wins: "--mute
// --sound" leaves mute false. The first fault ends the reading at once. The program's own name
// must not be in the list, since the first element is already read as an option.
CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool help = false, version = false;
  std::optional<std::string> workFolderFailure;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string option = arguments[i];
    std::optional<std::string> value;
    // "--lang=en" and "--lang en" both work.
    if (std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
      // "--scale=3" becomes option "--scale" with value "3". "--lang=" has a value, though an
      // empty one, so it is refused as not a language and not as a missing value.
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    bool takesValue = option == "--lang" || option == "--scale" || option == "--work-folder-failed";
    if (takesValue && !value) {
      if (i + 1 >= arguments.size()) return bad(result, CommandProblem::ValueMissing, option);
      // The next argument is taken whatever it looks like: in "--lang --mute" the value is
      // "--mute", which then fails the language check.
      value = arguments[++i];
    }
    if (!takesValue && value) return bad(result, CommandProblem::TakesNoValue, option);
    if (option == "--lang") {
      if (*value != "de" && *value != "en") return bad(result, CommandProblem::NotALanguage, *value);
      result.choice.language = *value;
    } else if (option == "--scale") {
      std::optional<int> factor = wholeNumber(*value);
      if (!factor) return bad(result, CommandProblem::NotAScale, *value);
      result.scale = *factor;
    } else if (option == "--fullscreen") {
      result.choice.fullscreen = true;
    } else if (option == "--window") {
      result.choice.fullscreen = false;
    } else if (option == "--mute") {
      result.choice.mute = true;
    } else if (option == "--sound") {
      result.choice.mute = false;
    } else if (option == "--classic") {
      result.choice.classic = true;
    } else if (option == "--continue") {
      result.continueGame = true;
    } else if (option == "--message-box") {
      result.messageBox = true;
    } else if (option == "--work-folder-failed") {
      // Only remembered here, like help and version, and settled after the loop: a bad argument
      // further on still wins, and the order among these three options does not matter.
      workFolderFailure = *value;
    } else if (option == "--help" || option == "-h") {
      help = true;
    } else if (option == "--version") {
      version = true;
    } else {
      return bad(result, CommandProblem::UnknownOption, option);
    }
  }
  if (workFolderFailure) {
    // The launcher's: the game's message for it, however the player asked for more.
    result.action = CommandAction::WorkFolderFailed;
    result.culprit = *workFolderFailure;
  } else if (help) {
    result.action = CommandAction::Help;
  } else if (version) {
    result.action = CommandAction::Version;
  }
  return result;
}

std::string languageFromEnvironment() {
  // The first variable that is set and not empty decides alone. With LANGUAGE empty and LANG
  // "en_US.UTF-8" the answer is "en"; a value such as "fr" or "C" gives "de".
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    // LANGUAGE may list several, "en_GB:de"; the first is the one preferred.
    return std::string(value).rfind("en", 0) == 0 ? "en" : "de";
  }
  return "de";
}
