// savelist.cpp -- the saves of the save folder as "Laden" lists them: name, date and time, and
// the party's square, newest first.
#include "shell/savelist.h"

#include <algorithm>

#include "lang/translate.h"
#include "platform/files/playerfiles.h"
#include "platform/files/savelisting.h"
#include "shell/saveformat.h"
#include "shell/saves.h"

namespace {

// The value of a field of the save's text, empty when it has none: a damaged save is listed
// without its square, and refused only when it is loaded.
std::string fieldOf(const std::string& save, const std::string& key) {
  const std::size_t at = save.find("\n" + key + "=");
  if (at == std::string::npos) return {};
  const std::size_t from = at + key.size() + 2;
  const std::size_t end = save.find('\n', from);
  const std::string value = save.substr(from, end == std::string::npos ? std::string::npos : end - from);
  for (char c : value)
    if (c < '0' || c > '9') return {};
  return value.size() <= 3 ? value : std::string();
}

// The automatic save's name carries a star, which the list's last line explains.
bool isAutomatic(const ListedFile& file) { return shownNameOf(file.hostPath) == "AUTOSAVE"; }

std::string lineOf(const ListedFile& file) {
  std::string name = shownNameOf(file.hostPath) + (isAutomatic(file) ? "*" : "");
  name.resize(std::max<std::size_t>(name.size(), 9), ' ');
  std::string line = name + " " + localDateAndTime(file.writtenSeconds);
  std::string text, problem;
  if (readWholeFile(file.hostPath, SaveSizeLimit, text, problem) == ReadOutcome::Read) {
    const std::string row = fieldOf(text, "row"), column = fieldOf(text, "column");
    if (!row.empty() && !column.empty()) line += " " + fill(tr("Feld %1,%2"), {row, column});
  }
  return line;
}

}  // namespace

std::string saveListText(std::size_t most) {
  const std::string folder = saveFolderPath();
  if (folder.empty()) return {};
  std::string list;
  std::size_t count = 0;
  bool automatic = false;
  for (const ListedFile& file : filesNewestFirst(folder, ".SAV")) {
    if (count++ == most) break;
    list += (list.empty() ? "" : "\r") + lineOf(file);
    automatic = automatic || isAutomatic(file);
  }
  if (automatic) list += "\r" + tr("* automatisch gespeichert");
  return list;
}
