// settingstext.cpp -- the settings file's text: what it says, and the same text with some choices changed.
#include "platform/settings/settingstext.h"

#include <string_view>
#include <vector>

#include "platform/files/cp437.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Header = "# tarvosk settings, written by the game\n[tarvosk]\n";

std::string trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// A key is a word of letters, digits, '_', '-' and '.': a later game's keys are such words too.
bool isKeyName(const std::string& key) {
  if (key.empty()) return false;
  for (char c : key) {
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!letter && c != '_' && c != '-' && c != '.') return false;
  }
  return true;
}

struct Line {
  std::string_view text;  // without its '\n'
  bool comment = false;   // blank, a comment or the section's header
  std::string key, value;
};

Line lineOf(std::string_view text) {
  Line line;
  line.text = text;
  std::string whole = trimmed(text);
  if (whole.empty() || whole[0] == '#' || whole[0] == ';' || whole == "[tarvosk]") {
    line.comment = true;
    return line;
  }
  std::size_t equals = whole.find('=');
  if (equals == std::string::npos) return line;
  line.key = trimmed(std::string_view(whole).substr(0, equals));
  line.value = trimmed(std::string_view(whole).substr(equals + 1));
  return line;
}

// The text's lines after a byte-order mark; the mark is not part of the first key.
std::vector<Line> linesOf(std::string_view text) {
  if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) text.remove_prefix(ByteOrderMark.size());
  std::vector<Line> lines;
  while (!text.empty()) {
    std::size_t end = text.find('\n');
    lines.push_back(lineOf(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// What the player is told of a line whose value the setting does not take.
std::string refusal(const Setting& setting) {
  const std::string key = setting.key;
  if (setting.figure)
    return key + " is a whole number from " + std::to_string(setting.lowest) + " to " + std::to_string(setting.highest);
  if (isSwitch(setting)) return key + " is true or false";
  std::string words;
  for (std::size_t i = 0; i < setting.words.size(); ++i)
    words += (i == 0 ? "" : i + 1 == setting.words.size() ? " or " : ", ") + std::string(setting.words[i]);
  return key + " is " + words;
}

std::string keyLine(const char* key, const std::string& value, bool carriageReturn) {
  return std::string(key) + "=" + value + (carriageReturn ? "\r" : "");
}

}  // namespace

SettingsChoice parseSettingsText(const std::string& text, std::string& why) {
  why.clear();
  SettingsChoice choice;
  int number = 0;
  for (const Line& line : linesOf(text)) {
    ++number;
    auto malformed = [&](const std::string& reason) {
      why = "line " + std::to_string(number) + ": " + reason;
      return SettingsChoice{};
    };
    if (line.comment) continue;
    if (line.key.empty()) return malformed("not key=value");
    if (!isKeyName(line.key)) return malformed("not a key: " + cp437::fromUtf8Escaped(line.key));
    if (const Setting* setting = settingNamed(line.key)) {
      std::optional<int> value = readSettingValue(*setting, line.value);
      if (!value) return malformed(refusal(*setting));
      choice.set(*setting, *value);
    }
    // Any other key is a later game's, or the player's: kept as it is, and not read here.
  }
  return choice;
}

std::string settingsTextWith(const std::string& text, const SettingsChoice& change) {
  std::vector<Line> lines = linesOf(text);
  bool empty = true;
  for (const Line& line : lines) empty = empty && trimmed(line.text).empty();
  if (empty) {
    std::string fresh(Header);
    return settingsTextWith(fresh, change);
  }
  std::vector<std::string> out;
  for (const Line& line : lines) out.emplace_back(line.text);
  std::vector<std::string> added;
  auto set = [&](const char* key, const std::string& value) {
    // The last line of a key is the one that counts when it is read again.
    for (std::size_t i = lines.size(); i-- > 0;) {
      if (lines[i].key != key) continue;
      out[i] = keyLine(key, value, !lines[i].text.empty() && lines[i].text.back() == '\r');
      return;
    }
    added.push_back(keyLine(key, value, false));
  };
  for (const Setting* setting : change.said)
    set(setting->key, writtenSettingValue(*setting, settingValue(*setting, change.values)));
  std::string result;
  if (std::string_view(text).substr(0, ByteOrderMark.size()) == ByteOrderMark) result = ByteOrderMark;
  // A last line without its line end keeps it so, unless a new line comes after it.
  const bool lastEnded = text.back() == '\n' || !added.empty();
  for (std::size_t i = 0; i < out.size(); ++i) result += out[i] + (i + 1 < out.size() || lastEnded ? "\n" : "");
  for (const std::string& line : added) result += line + "\n";
  return result;
}
