// settingtable.h -- every setting declared once: its key in settings.ini, where settings keeps it,
// its values, its command-line option, its row in the settings dialog and what a change does.
// The file, the command line and the dialog all read this table.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/settings/settings.h"

// A value as the table counts it: a word's place among the setting's words (for a switch 0 is
// false), or a figure itself.
struct Setting {
  const char* key;  // its name in settings.ini
  // Where settings keeps it: one of the three.
  bool Settings::*flag = nullptr;
  int Settings::*figure = nullptr;
  std::string Settings::*word = nullptr;
  // The words settings.ini writes, value 0 first; none for a figure. A switch spelled false and
  // true (or 0 and 1) reads either spelling.
  std::vector<const char*> words = {};
  int lowest = 0, highest = 0;  // a figure's range
  int step = 1;                 // a figure's step in the dialog
  // The command line: the option with a value (--lang de), or for a switch the one that turns it
  // on (--mute) and the one that turns it off (--sound); the lines --help shows of them.
  const char* option = nullptr;
  const char* offOption = nullptr;
  bool optionForOneRun = false;  // the option counts for its run; the file keeps the player's own choice
  std::vector<std::string> usage = {};
  // The settings dialog: the row's name (none: not in the dialog), and what it shows for each
  // value (for a figure one pattern with %1).
  std::string name = {};
  std::vector<std::string> shownAs = {};
  bool bar = false;    // a figure of 0..100 drawn as a bar of ten cells, the figure beside it
  bool heard = false;  // the change is played with the sample tone at once
  bool texts = false;  // a change turns the game's texts: the screen behind the dialog is drawn anew
  // Where the host has the last word (the display): what it has now, and the highest value it
  // offers (0: the row is not offered at all).
  int (*hostValue)() = nullptr;
  int (*hostHighest)() = nullptr;
  // While this says so another setting makes this one moot: the row is shown as off.
  bool (*inactive)() = nullptr;
  // What a change while playing does beyond settings and the file: tells the backends. It may
  // correct the value to what the host made of it.
  void (*changed)() = nullptr;
};

// Every setting, in the order of the dialog's rows and of the lines a fresh file gets.
const std::vector<Setting>& settingTable();
// The setting kept in that member of settings; every member of the table has one.
const Setting& settingOf(bool Settings::*member);
const Setting& settingOf(int Settings::*member);
const Setting& settingOf(std::string Settings::*member);
// The setting of that key in settings.ini, or nullptr.
const Setting* settingNamed(const std::string& key);

// The setting's value in a record of settings, and the value put into one.
int settingValue(const Setting& setting, const Settings& from = settings);
void storeSetting(const Setting& setting, int value, Settings& into = settings);
// The number of values a setting of words has (0 for a figure), and whether a value is one of its own.
int wordCount(const Setting& setting);
bool settingAllows(const Setting& setting, int value);
// A setting kept as a switch of false and true: what the file may write as 0 and 1 as well.
bool isSwitch(const Setting& setting);
// The value a word of the file or the command line names: one of the setting's words (for a
// switch true, false, 1 or 0), or a figure of digits only within the range; nothing otherwise.
std::optional<int> readSettingValue(const Setting& setting, const std::string& text);
// The value as the file writes it.
std::string writtenSettingValue(const Setting& setting, int value);

// What a settings file, or a command line, says: a value for some of the settings.
struct SettingsChoice {
  Settings values;                // what it says, where it says something
  std::set<const Setting*> said;  // the settings it says something about
  void set(const Setting& setting, int value);
  std::optional<int> valueOf(const Setting& setting) const;
  template <typename T>
  void set(T Settings::*member, const std::type_identity_t<T>& value) {
    values.*member = value;
    said.insert(&settingOf(member));
  }
  template <typename T>
  std::optional<T> of(T Settings::*member) const {
    if (!said.contains(&settingOf(member))) return std::nullopt;
    return values.*member;
  }
  bool operator==(const SettingsChoice& other) const;
};
