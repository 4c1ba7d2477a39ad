// settings_fuzz.cpp -- any bytes as the settings file: what it says, written back with a change
// and read again, says the same with the change, and every line the change does not touch stays
// as it was. The first two bytes pick the change.
#include <cstdlib>

#include "platform/settings/settingstext.h"

namespace {

// Each setting of the table is changed by a pair of bits of the first two bytes and given a
// value of its own from the rest of them.
SettingsChoice changeOf(uint8_t pick, uint8_t more) {
  SettingsChoice change;
  const unsigned bits = pick | (more << 8);
  unsigned place = 0;
  for (const Setting& setting : settingTable()) {
    const unsigned twoBits = (bits >> (place++ * 2 % 16)) & 3;
    if (twoBits == 0) continue;
    const int span = setting.figure ? setting.highest - setting.lowest + 1 : wordCount(setting);
    change.set(setting, (setting.figure ? setting.lowest : 0) + static_cast<int>((pick * 7u + more + twoBits) % span));
  }
  return change;
}

// The lines of a text, without their line ends.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

// Nothing but printable text and the line's own tab: a reason goes to the terminal.
bool printable(const std::string& why) {
  for (char c : why)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) == 127) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const SettingsChoice change = changeOf(data[0], data[1]);
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  std::string why;
  const SettingsChoice read = parseSettingsText(text, why);
  if (!printable(why)) std::abort();
  // A file the game cannot read is the player's to mend and is never written back.
  if (!why.empty()) return 0;

  // Written back unchanged, it says the same.
  std::string again;
  if (!(parseSettingsText(settingsTextWith(text, {}), again) == read) || !again.empty()) std::abort();

  const std::string written = settingsTextWith(text, change);
  SettingsChoice expected = read;
  for (const Setting* setting : change.said) expected.set(*setting, *change.valueOf(*setting));
  if (!(parseSettingsText(written, again) == expected) || !again.empty()) std::abort();
  // Writing the same change once more changes nothing.
  if (settingsTextWith(written, change) != written) std::abort();

  // Every original line is still there, in its order, unless it set a key the change sets.
  const std::vector<std::string> before = linesOf(text), after = linesOf(written);
  std::size_t kept = 0, at = 0;
  for (const std::string& line : before) {
    for (std::size_t look = at; look < after.size(); ++look) {
      if (after[look] != line) continue;
      ++kept;
      at = look + 1;
      break;
    }
  }
  const std::size_t changedLines = change.said.size();
  // An empty text becomes a fresh file, and a byte-order mark stays with the first line; a mark
  // before nothing but blanks is an empty text too.
  const std::size_t mark = text.rfind("\xEF\xBB\xBF", 0) == 0 ? 1 : 0;
  bool fresh = true;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const std::string line = i == 0 && mark ? before[i].substr(3) : before[i];
    fresh = fresh && line.find_first_not_of(" \t\r") == std::string::npos;
  }
  if (!fresh && kept + changedLines + mark < before.size()) std::abort();
  return 0;
}
