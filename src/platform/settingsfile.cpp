// settingsfile.cpp -- the remembered settings in the player's configuration directory, and how a start settles them.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/backend.h"
#include "platform/core.h"
#include "platform/settings.h"

// Holds the program's settings record and carries it between the player's settings.ini and the
// running game. A start resets the record, then lays the locale's language, the file's choices and
// the command line's over it, each winning over the one before. Changes made later go into the
// record first and then through remember, which rereads the file, merges the change and replaces
// the file whole. The start also sets settings.file, which the later writes depend on; while it is
// empty, nothing is read or written.
Settings settings{};

namespace {

// A text of blanks alone gives an empty string. The carriage return counts as a blank, so files
// with CRLF line ends read the same: "\tmute = 1 \r" has first 1 and last 8, which leaves the 8
// characters "mute = 1".
std::string trimmed(const std::string& text) {
  std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// The match is exact, so "True" or "yes" gives nullopt, which lets the caller tell a wrong word
// from a plain false.
std::optional<bool> flag(const std::string& value) {
  if (value == "true") return true;
  if (value == "false") return false;
  // A switch the player writes by hand may be 1 or 0 as well.
  if (value == "1") return true;
  if (value == "0") return false;
  return std::nullopt;
}

void warn(const std::string& line) { std::fprintf(stderr, "tarvosk: %s\n", line.c_str()); }

// A field without a value leaves the setting alone, which is what lets choices be layered: with
// mute=true in the file and no mute option given, the second call leaves mute on.
void apply(const SettingsChoice& choice) {
  if (choice.language) settings.language = *choice.language;
  if (choice.fullscreen) settings.fullscreen = *choice.fullscreen;
  if (choice.mute) settings.mute = *choice.mute;
  if (choice.classic) settings.classic = *choice.classic;
  if (choice.drawnCursor) settings.drawnCursor = *choice.drawnCursor;
  if (choice.volume) settings.volume = *choice.volume;
  if (choice.softSpeaker) settings.softSpeaker = *choice.softSpeaker;
  if (choice.scale) settings.scale = *choice.scale;
}

// A figure the player may have written by hand: digits only, within the range.
std::optional<int> figure(const std::string& value, int lowest, int highest) {
  // Three digits at most keep n to 999, so the sum below cannot overflow. "040" passes and gives
  // 40; "0040" is refused for its length.
  if (value.empty() || value.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : value) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  // For volume, with its range of 0 to 100, "101" passes the digit test and is refused here.
  if (n < lowest || n > highest) return std::nullopt;
  return n;
}

// Writes what changes over the file's own choices; the rest of the file stays as it was.
// The reason it could not, or an empty text.
std::string remember(const SettingsChoice& change) {
  // Without a path there is nowhere to write, and that is not reported as a problem.
  if (settings.file.empty()) return {};
  std::string problem;
  // The file is read afresh because writing replaces it whole: choices it holds that are not in
  // this change have to be carried over in kept.
  SettingsChoice kept = readSettingsFile(settings.file, problem);
  // A file that cannot be read or understood is the player's to mend; it is not overwritten.
  if (!problem.empty()) return {};
  if (change.language) kept.language = change.language;
  if (change.fullscreen) kept.fullscreen = change.fullscreen;
  if (change.mute) kept.mute = change.mute;
  if (change.volume) kept.volume = change.volume;
  if (change.softSpeaker) kept.softSpeaker = change.softSpeaker;
  if (change.scale) kept.scale = change.scale;
  // The backend is told only once the new file is in place.
  if (writeSettingsFile(settings.file, kept, problem)) backendKeepSettings(settings.file);
  return problem;
}

}  // namespace

std::string settingsFilePath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  std::filesystem::path base;
  // A relative XDG_CONFIG_HOME is to be ignored, as the desktop's rules say.
  if (config != nullptr && config[0] == '/') {
    base = config;
  } else {
    const char* home = std::getenv("HOME");
    // An empty path is the sign that there is no place for settings; callers test for it before
    // reading or writing.
    if (home == nullptr || home[0] == '\0') return {};
    base = std::filesystem::path(home) / ".config";
  }
  return (base / "tarvosk" / "settings.ini").string();
}

// The result is all or nothing: one bad line gives back an empty choice with problem set, never
// the lines read before it. A file that does not exist is no problem and gives an empty choice
// too.
SettingsChoice readSettingsFile(const std::string& path, std::string& problem) {
  problem.clear();
  std::error_code error;
  if (!std::filesystem::exists(path, error)) return {};
  std::ifstream in(path);
  std::stringstream whole;
  if (!in || std::filesystem::is_directory(path, error) || !(whole << in.rdbuf())) {
    problem = "settings file " + path + " cannot be read; ignored";
    return {};
  }
  SettingsChoice choice;
  std::string line;
  int number = 0;
  // Takes number by reference, so the message names the line the loop has reached.
  auto malformed = [&](const std::string& why) {
    problem = "settings file " + path + " ignored: line " + std::to_string(number) + ": " + why;
    return SettingsChoice{};
  };
  while (std::getline(whole, line)) {
    // Counted before blank lines and comments are skipped, so the number matches what an editor
    // shows.
    ++number;
    line = trimmed(line);
    if (line.empty() || line[0] == '#' || line[0] == ';' || line == "[tarvosk]") continue;
    // The first equals sign divides the line; later ones belong to the value. A key given twice
    // takes its later value.
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) return malformed("not key=value");
    std::string key = trimmed(line.substr(0, equals));
    std::string value = trimmed(line.substr(equals + 1));
    if (key == "language") {
      if (value != "de" && value != "en") return malformed("language is de or en");
      choice.language = value;
    } else if (key == "fullscreen" || key == "mute" || key == "classic") {
      std::optional<bool> on = flag(value);
      if (!on) return malformed(key + " is true or false");
      (key == "mute" ? choice.mute : key == "classic" ? choice.classic : choice.fullscreen) = on;
    } else if (key == "cursor") {
      if (value != "system" && value != "drawn") return malformed("cursor is system or drawn");
      choice.drawnCursor = value == "drawn";
    } else if (key == "volume") {
      // A refused figure leaves the field empty, and the next line turns that into the error.
      choice.volume = figure(value, 0, 100);
      if (!choice.volume) return malformed("volume is a figure from 0 to 100");
    } else if (key == "speaker") {
      if (value != "soft" && value != "original") return malformed("speaker is soft or original");
      choice.softSpeaker = value == "soft";
    } else if (key == "scale") {
      choice.scale = figure(value, 1, 99);
      if (!choice.scale) return malformed("scale is a whole number from 1 to 99");
    } else {
      // An unknown key voids the whole file, and since remember then sees a problem, the file is
      // left unwritten as well.
      return malformed("unknown key " + key);
    }
  }
  return choice;
}

bool writeSettingsFile(const std::string& path, const SettingsChoice& choice, std::string& problem) {
  std::filesystem::path target(path);
  std::error_code error;
  // A failure here is not tested at once; without the directory the temporary file cannot be
  // opened, and that is reported below.
  std::filesystem::create_directories(target.parent_path(), error);
  std::string text = "# tarvosk settings, written by the game\n[tarvosk]\n";
  // A field without a value gets no line, so the next start falls back to the default or the
  // locale for it.
  if (choice.language) text += "language=" + *choice.language + "\n";
  if (choice.fullscreen) text += std::string("fullscreen=") + (*choice.fullscreen ? "true" : "false") + "\n";
  if (choice.mute) text += std::string("mute=") + (*choice.mute ? "true" : "false") + "\n";
  if (choice.volume) text += "volume=" + std::to_string(*choice.volume) + "\n";
  if (choice.softSpeaker) text += std::string("speaker=") + (*choice.softSpeaker ? "soft" : "original") + "\n";
  if (choice.scale) text += "scale=" + std::to_string(*choice.scale) + "\n";
  // Written as 1 or 0, which flag reads as well as true and false.
  if (choice.classic) text += std::string("classic=") + (*choice.classic ? "1" : "0") + "\n";
  if (choice.drawnCursor) text += std::string("cursor=") + (*choice.drawnCursor ? "drawn" : "system") + "\n";
  // A reader never sees half a file: the new one takes the old one's name in one step.
  std::filesystem::path temporary = target;
  // The process number keeps two running games from writing into the same temporary file. It lies
  // beside the target, so the rename stays within one directory.
  temporary += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    // Pushes the buffered text out, so that a full disk shows in the stream's state before the
    // test.
    out.flush();
    if (!out) {
      problem = "settings file " + path + " cannot be written";
      out.close();
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  std::filesystem::rename(temporary, target, error);
  if (error) {
    // The message is taken before remove, which overwrites error.
    problem = "settings file " + path + " cannot be written: " + error.message();
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

std::vector<std::string> settleSettings(const CommandLine& commandLine) {
  std::vector<std::string> problems;
  // Starting from the defaults keeps a second call from inheriting anything of the first.
  settings = Settings{};
  settings.language = languageFromEnvironment();
  settings.file = settingsFilePath();
  if (!settings.file.empty()) {
    backendRestoreSettings(settings.file);
    std::string problem;
    // When the file has a problem the choice comes back empty, so this changes nothing and the
    // start goes on without the file.
    apply(readSettingsFile(settings.file, problem));
    if (!problem.empty()) problems.push_back(problem);
  }
  apply(commandLine.choice);
  // --scale counts for its run; the file's size, chosen in the game, otherwise.
  if (commandLine.scale > 0) settings.scale = commandLine.scale;
  settings.continueGame = commandLine.continueGame;
  setMessageBoxes(commandLine.messageBox);
  const SettingsChoice& chosen = commandLine.choice;
  // Only a start that plays writes to the file, and only when the language, fullscreen or mute was
  // chosen by option.
  if (commandLine.action == CommandAction::Play && (chosen.language || chosen.fullscreen || chosen.mute))
    if (std::string problem = remember(chosen); !problem.empty()) problems.push_back(problem);
  return problems;
}

// Classic overrules the player's sound choices here and in speakerVolume without changing them, so
// they count again once classic is off.
bool speakerIsSoft() { return settings.softSpeaker && !settings.classic; }

int speakerVolume() { return settings.classic ? 100 : settings.volume; }

// The setting is changed before the file is written, so the new size holds for this run even when
// writing fails.
void rememberScale(int factor) {
  settings.scale = factor;
  SettingsChoice change;
  change.scale = factor;
  rememberSettings(change);
}

// Writes the change to the file but leaves the settings record alone; the caller sets that. A
// failure is one line on stderr.
void rememberSettings(const SettingsChoice& change) {
  if (std::string problem = remember(change); !problem.empty()) warn(problem);
}

void rememberFullscreen(bool fullscreen) {
  settings.fullscreen = fullscreen;
  SettingsChoice change;
  change.fullscreen = fullscreen;
  if (std::string problem = remember(change); !problem.empty()) warn(problem);
}
