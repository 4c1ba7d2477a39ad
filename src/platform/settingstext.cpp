// settingstext.cpp -- the settings file's text: what it says, and the same text with some choices changed.
#include <string_view>

#include "platform/files/cp437.h"
#include "platform/settings.h"

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view Header = "# tarvosk settings, written by the game\n[tarvosk]\n";

std::string trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::optional<bool> flag(const std::string& value) {
  if (value == "true") return true;
  if (value == "false") return false;
  // A switch the player writes by hand may be 1 or 0 as well.
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

// A figure the player may have written by hand: digits only, within the range.
std::optional<int> figure(const std::string& value, int lowest, int highest) {
  if (value.empty() || value.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < lowest || n > highest) return std::nullopt;
  return n;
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

// The keys that take one of two words, the first of them for true.
struct WordKey {
  const char* key;
  const char* yes;
  const char* no;
  const char* why;  // what the player is told of a line with another word
  std::optional<bool> SettingsChoice::*field;
};
constexpr WordKey WordKeys[] = {
    {"cursor", "drawn", "system", "cursor is system or drawn", &SettingsChoice::drawnCursor},
    {"speaker", "soft", "original", "speaker is soft or original", &SettingsChoice::softSpeaker},
};

// The keys that take a figure within a range.
struct FigureKey {
  const char* key;
  int lowest;
  int highest;
  const char* why;
  std::optional<int> SettingsChoice::*field;
};
constexpr FigureKey FigureKeys[] = {
    {"volume", 0, 100, "volume is a figure from 0 to 100", &SettingsChoice::volume},
    {"scale", 1, 99, "scale is a whole number from 1 to 99", &SettingsChoice::scale},
};

template <typename Key, std::size_t Count>
const Key* keyNamed(const Key (&keys)[Count], const std::string& name) {
  for (const Key& key : keys)
    if (name == key.key) return &key;
  return nullptr;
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
    if (line.key == "language") {
      if (line.value != "de" && line.value != "en") return malformed("language is de or en");
      choice.language = line.value;
    } else if (line.key == "fullscreen" || line.key == "mute" || line.key == "classic") {
      std::optional<bool> on = flag(line.value);
      if (!on) return malformed(line.key + " is true or false");
      (line.key == "mute" ? choice.mute : line.key == "classic" ? choice.classic : choice.fullscreen) = on;
    } else if (const WordKey* word = keyNamed(WordKeys, line.key)) {
      if (line.value != word->yes && line.value != word->no) return malformed(word->why);
      choice.*word->field = line.value == word->yes;
    } else if (const FigureKey* figureKey = keyNamed(FigureKeys, line.key)) {
      choice.*figureKey->field = figure(line.value, figureKey->lowest, figureKey->highest);
      if (!(choice.*figureKey->field)) return malformed(figureKey->why);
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
  if (change.language) set("language", *change.language);
  if (change.fullscreen) set("fullscreen", *change.fullscreen ? "true" : "false");
  if (change.mute) set("mute", *change.mute ? "true" : "false");
  if (change.volume) set("volume", std::to_string(*change.volume));
  if (change.softSpeaker) set("speaker", *change.softSpeaker ? "soft" : "original");
  if (change.scale) set("scale", std::to_string(*change.scale));
  if (change.classic) set("classic", *change.classic ? "1" : "0");
  if (change.drawnCursor) set("cursor", *change.drawnCursor ? "drawn" : "system");
  std::string result;
  if (std::string_view(text).substr(0, ByteOrderMark.size()) == ByteOrderMark) result = ByteOrderMark;
  // A last line without its line end keeps it so, unless a new line comes after it.
  const bool lastEnded = text.back() == '\n' || !added.empty();
  for (std::size_t i = 0; i < out.size(); ++i) result += out[i] + (i + 1 < out.size() || lastEnded ? "\n" : "");
  for (const std::string& line : added) result += line + "\n";
  return result;
}
