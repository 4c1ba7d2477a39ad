// settingtable.cpp -- the table of settings, and a setting's value read from and put into a record of them.
#include "platform/settings/settingtable.h"

#include <cstdlib>
#include <string_view>

#include "platform/files/gametext.h"
#include "platform/machine/machine.h"
#include "platform/speech/speechchange.h"
#include "platform/video/displaymode.h"

namespace {

// A new setting is a member of Settings and a row here; HACKING.md says what each field asks.
std::vector<Setting> makeTable() {
  // Each row sets one of flag, figure or word, and that choice decides how the functions below
  // read, store and spell its value. For a flag or a word the value is an index into words, so
  // their order matters: a flag's false word comes first. shownAs follows the same order, which is
  // why mute shows "an" for 0 and "aus" for 1. A figure's highest must stay below 1000, since
  // readSettingValue takes at most three digits.
  return {
      {.key = "language",
       .word = &Settings::language,
       .words = {"de", "en"},
       .option = "--lang",
       .usage = {trKey("  --lang de|en   Sprache der Texte: Deutsch (de) oder Englisch (en)")},
       .name = trKey("Sprache"),
       .shownAs = {trKey("Deutsch"), trKey("English")},
       .texts = true},
      {.key = "fullscreen",
       .flag = &Settings::fullscreen,
       .words = {"false", "true"},
       .option = "--fullscreen",
       .offOption = "--window",
       .usage = {trKey("  --fullscreen   im Vollbild spielen"), trKey("  --window       im Fenster spielen")},
       .name = trKey("Anzeige"),
       .shownAs = {trKey("Fenster"), trKey("Vollbild")},
       .hostValue = [] { return displayFullscreen() ? 1 : 0; },
       .changed = fullscreenSettingChanged},
      {.key = "scale",
       .figure = &Settings::scale,
       .lowest = 1,
       .highest = 99,
       .option = "--scale",
       .optionForOneRun = true,
       .usage = {trKey("  --scale N      das Fenster N-fach vergrößern, soweit es passt")},
       .name = trKey("Fenstergröße"),
       .shownAs = {trKey("%1x")},
       .hostValue = displayScale,
       .hostHighest = largestDisplayScale,
       .changed = windowScaleSettingChanged},
      {.key = "mute",
       .flag = &Settings::mute,
       .words = {"false", "true"},
       .option = "--mute",
       .offOption = "--sound",
       .usage = {trKey("  --mute         ohne Ton spielen (--sound: mit Ton)")},
       .name = trKey("Ton"),
       .shownAs = {trKey("an"), trKey("aus")},
       .changed = speakerSettingsChanged},
      {.key = "volume",
       .figure = &Settings::volume,
       .lowest = 0,
       .highest = 100,
       .step = 10,
       .name = trKey("Lautstärke"),
       .shownAs = {trKey("%1 %")},
       .bar = true,
       .heard = true,
       .inactive = [] { return settings.mute; },
       .changed = speakerSettingsChanged},
      {.key = "speaker",
       .flag = &Settings::softSpeaker,
       .words = {"original", "soft"},
       .name = trKey("Lautsprecher"),
       .shownAs = {trKey("original"), trKey("weich")},
       .heard = true,
       .changed = speakerSettingsChanged},
      {.key = "speech",
       .flag = &Settings::speech,
       .words = {"off", "on"},
       .option = "--speech",
       .offOption = "--no-speech",
       .usage = {trKey("  --speech       sagen, was das Spiel zeigt (--no-speech: still)")},
       .name = trKey("Sprachausgabe"),
       .shownAs = {trKey("aus"), trKey("an")},
       .changed = speechSettingChanged},
      {.key = "speech-rate",
       .figure = &Settings::speechRate,
       .lowest = 0,
       .highest = 100,
       .step = 10,
       .name = trKey("Sprechtempo"),
       .shownAs = {trKey("%1 %")},
       .bar = true,
       .inactive = [] { return !settings.speech; },
       .changed = speechSettingChanged},
      {.key = "classic",
       .flag = &Settings::classic,
       .words = {"0", "1"},
       .option = "--classic",
       .optionForOneRun = true,
       .usage = {trKey("  --classic      das Spiel wie einst: ohne Spielstände und Einstellungen")}},
      {.key = "cursor", .flag = &Settings::drawnCursor, .words = {"system", "drawn"}},
  };
}

// kind picks which of a row's member pointers to compare, and member is the one sought: for
// &Settings::mute, the flag of each row is compared until the mute row matches. Rows of another
// kind hold null there and are passed over.
template <typename Member>
const Setting& settingKeptIn(Member Setting::*kind, Member member) {
  for (const Setting& setting : settingTable())
    if (setting.*kind == member) return setting;
  // A member without its row is a fault of the build, found by the first test that reads it.
  std::abort();
}

// Tells true/false and 0/1 pairs from flags with words of their own, such as original/soft or
// off/on. The size is tested first because both words are then read by index.
bool spelledAsSwitch(const Setting& setting) {
  if (setting.words.size() != 2) return false;
  const std::string_view no = setting.words[0], yes = setting.words[1];
  return (no == "false" && yes == "true") || (no == "0" && yes == "1");
}

}  // namespace

const std::vector<Setting>& settingTable() {
  // Built at the first call and kept unchanged for the rest of the run. Choices and command lines
  // hold pointers to these rows, so the rows must not move or be copied.
  static const std::vector<Setting> table = makeTable();
  return table;
}

const Setting& settingOf(bool Settings::*member) { return settingKeptIn(&Setting::flag, member); }
const Setting& settingOf(int Settings::*member) { return settingKeptIn(&Setting::figure, member); }
const Setting& settingOf(std::string Settings::*member) { return settingKeptIn(&Setting::word, member); }

// The match is exact, case included. Null is an ordinary answer: the parser of the settings file
// skips such a key.
const Setting* settingNamed(const std::string& key) {
  for (const Setting& setting : settingTable())
    if (key == setting.key) return &setting;
  return nullptr;
}

// Every kind of setting comes out as an int: a flag as 0 or 1, a figure as itself, a word as its
// index, so language "en" gives 1.
int settingValue(const Setting& setting, const Settings& from) {
  if (setting.flag) return from.*setting.flag ? 1 : 0;
  if (setting.figure) return from.*setting.figure;
  for (std::size_t i = 0; i < setting.words.size(); ++i)
    if (from.*setting.word == setting.words[i]) return static_cast<int>(i);
  // A word that is not in the list counts as the first one.
  return 0;
}

// The reverse of settingValue. For a word the value is used as an index unchecked, so it must
// already have passed settingAllows or come from readSettingValue.
void storeSetting(const Setting& setting, int value, Settings& into) {
  if (setting.flag)
    into.*setting.flag = value != 0;
  else if (setting.figure)
    into.*setting.figure = value;
  else
    into.*setting.word = setting.words[static_cast<std::size_t>(value)];
}

int wordCount(const Setting& setting) { return static_cast<int>(setting.words.size()); }

// Figures include both ends: scale takes 1 to 99, so its default of 0 cannot be chosen by file or
// option.
bool settingAllows(const Setting& setting, int value) {
  if (setting.figure) return value >= setting.lowest && value <= setting.highest;
  return value >= 0 && value < wordCount(setting);
}

bool isSwitch(const Setting& setting) { return setting.flag != nullptr && spelledAsSwitch(setting); }

// Serves the options and the settings file alike, so both accept the same spellings. No value
// means the text was refused.
std::optional<int> readSettingValue(const Setting& setting, const std::string& text) {
  if (setting.figure) {
    // A figure the player may have written by hand, leading zeros and all.
    if (text.empty() || text.size() > 3) return std::nullopt;
    // Three digits at most keep n within 999, so it cannot overflow. "045" runs through 0, 4 and
    // 45.
    int n = 0;
    for (char c : text) {
      // Signs and spaces are refused here too.
      if (c < '0' || c > '9') return std::nullopt;
      n = n * 10 + (c - '0');
    }
    // "250" is read as a number, but volume stops at 100 and refuses it.
    if (!settingAllows(setting, n)) return std::nullopt;
    return n;
  }
  // A switch the player writes by hand may be 1 or 0 as well.
  if (isSwitch(setting)) {
    if (text == "true" || text == "1") return 1;
    if (text == "false" || text == "0") return 0;
    return std::nullopt;
  }
  for (std::size_t i = 0; i < setting.words.size(); ++i)
    if (text == setting.words[i]) return static_cast<int>(i);
  return std::nullopt;
}

// Gives the table's own spelling, whatever the player wrote: mute=1 is written back as "true",
// classic as "1".
std::string writtenSettingValue(const Setting& setting, int value) {
  if (setting.figure) return std::to_string(value);
  return setting.words[static_cast<std::size_t>(value)];
}

// A later call for the same setting replaces the earlier value, so --fullscreen followed by
// --window leaves 0. setting must be a row of the table itself, since its address is what is
// remembered.
void SettingsChoice::set(const Setting& setting, int value) {
  storeSetting(setting, value, values);
  said.insert(&setting);
}

// Keeps "not mentioned" apart from a default: values holds something for every setting, but it
// counts only when said names the row.
std::optional<int> SettingsChoice::valueOf(const Setting& setting) const {
  if (!said.contains(&setting)) return std::nullopt;
  return settingValue(setting, values);
}

// Values of settings nobody chose are left out of the comparison. Once both sets of rows are
// equal, going through one of them is enough.
bool SettingsChoice::operator==(const SettingsChoice& other) const {
  if (said != other.said) return false;
  for (const Setting* setting : said)
    if (settingValue(*setting, values) != settingValue(*setting, other.values)) return false;
  return true;
}
