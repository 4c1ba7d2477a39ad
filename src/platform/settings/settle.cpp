// settle.cpp -- the settings as they take effect: a start's (locale, file, command line) and a change while playing.
#include "platform/settings/settle.h"

#include <cstdio>

#include "platform/backend.h"
#include "platform/core/failure.h"
#include "platform/files/cp437.h"
#include "platform/settings/settingsfile.h"
#include "platform/settings/settingstext.h"

namespace {

void warn(const std::string& line) {
  std::string text = cp437::toUtf8("tarvosk: " + line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
}

void apply(const SettingsChoice& choice) {
  for (const Setting* setting : choice.said) storeSetting(*setting, settingValue(*setting, choice.values));
}

// Writes what changes into the file; the rest of the file stays as it was.
// The reason it could not, or an empty text.
std::string remember(const SettingsChoice& change) {
  if (settings.file.empty() || change.said.empty()) return {};
  std::string text, problem;
  // A file that cannot be read or understood is the player's to mend; it is not overwritten.
  if (!readSettingsText(settings.file, text, problem)) return {};
  parseSettingsText(text, problem);
  if (!problem.empty()) return {};
  if (writeSettingsText(settings.file, settingsTextWith(text, change), problem)) backendKeepSettings(settings.file);
  return problem;
}

}  // namespace

std::vector<std::string> settleSettings(const CommandLine& commandLine) {
  std::vector<std::string> problems;
  settings = Settings{};
  settings.language = languageFromEnvironment();
  settings.file = settingsFilePath();
  if (!settings.file.empty()) {
    backendRestoreSettings(settings.file);
    std::string problem;
    SettingsChoice file = readSettingsFile(settings.file, problem);
    apply(file);
    settings.speechChosen = file.said.count(&settingOf(&Settings::speech)) > 0;
    if (!problem.empty()) problems.push_back(problem);
  }
  apply(commandLine.choice);
  // Speech nobody chose follows the desktop's screen reader (asked at the first text).
  settings.speechChosen = settings.speechChosen || commandLine.choice.said.count(&settingOf(&Settings::speech)) > 0;
  settings.continueGame = commandLine.continueGame;
  setMessageBoxes(commandLine.messageBox || !backendHasTerminal());
  if (commandLine.action != CommandAction::Play) return problems;
  // The classic game and the window's size by option last one run; the file keeps the player's own.
  SettingsChoice kept;
  for (const Setting* setting : commandLine.choice.said)
    if (!setting->optionForOneRun) kept.set(*setting, settingValue(*setting, commandLine.choice.values));
  if (std::string problem = remember(kept); !problem.empty()) problems.push_back(problem);
  return problems;
}

void changeSetting(const Setting& setting, int value) {
  if (!settingAllows(setting, value)) return;
  storeSetting(setting, value);
  if (setting.changed != nullptr) setting.changed();
  SettingsChoice change;
  change.set(setting, settingValue(setting));
  if (std::string problem = remember(change); !problem.empty()) warn(problem);
}

void changeSetting(bool Settings::*member, bool on) { changeSetting(settingOf(member), on ? 1 : 0); }

void changeSetting(int Settings::*member, int value) { changeSetting(settingOf(member), value); }
