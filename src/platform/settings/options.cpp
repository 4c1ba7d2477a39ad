// options.cpp -- the command line and the locale.
#include "platform/settings/options.h"

#include <cstdlib>

namespace {

// What was read so far stays: a --lang before the fault picks the language of the usage.
CommandLine bad(CommandLine result, CommandProblem problem, const std::string& culprit,
                const Setting* setting = nullptr) {
  result.action = CommandAction::Bad;
  result.problem = problem;
  result.culprit = culprit;
  result.setting = setting;
  return result;
}

// The setting an option belongs to, and the value a switch gives it (-1 for an option with a value).
const Setting* settingOfOption(const std::string& option, int& switchedTo) {
  for (const Setting& setting : settingTable()) {
    if (setting.option != nullptr && option == setting.option) {
      switchedTo = setting.flag ? 1 : -1;
      return &setting;
    }
    if (setting.offOption != nullptr && option == setting.offOption) {
      switchedTo = 0;
      return &setting;
    }
  }
  return nullptr;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool help = false, version = false;
  std::optional<std::string> workFolderFailure;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string option = arguments[i];
    std::optional<std::string> value;
    // "--lang=en" and "--lang en" both work.
    if (std::size_t equals = option.find('='); option.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = option.substr(equals + 1);
      option = option.substr(0, equals);
    }
    int switchedTo = 0;
    const Setting* setting = settingOfOption(option, switchedTo);
    bool takesValue = (setting != nullptr && switchedTo < 0) || option == "--work-folder-failed";
    if (takesValue && !value) {
      if (i + 1 >= arguments.size()) return bad(result, CommandProblem::ValueMissing, option);
      value = arguments[++i];
    }
    if (!takesValue && value) return bad(result, CommandProblem::TakesNoValue, option);
    if (setting != nullptr) {
      if (switchedTo >= 0) {
        result.choice.set(*setting, switchedTo);
        continue;
      }
      std::optional<int> chosen = readSettingValue(*setting, *value);
      if (!chosen)
        return bad(result, setting->figure ? CommandProblem::NotAFigure : CommandProblem::NotAWord, *value, setting);
      result.choice.set(*setting, *chosen);
    } else if (option == "--continue") {
      result.continueGame = true;
    } else if (option == "--message-box") {
      result.messageBox = true;
    } else if (option == "--work-folder-failed") {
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
  for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    // LANGUAGE may list several, "en_GB:de"; the first is the one preferred.
    return std::string(value).rfind("en", 0) == 0 ? "en" : "de";
  }
  return "de";
}
