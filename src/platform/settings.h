// settings.h -- the player's choices: command-line options, the locale and the remembered settings file.
// The game reads the language from here, the window backend the rest.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Settings {
  std::string language = "de";  // "de" or "en"
  bool fullscreen = false;      // open the window as desktop fullscreen
  int scale = 0;                // whole enlargement asked for; 0 the largest that fits
  bool mute = false;            // no speaker sound and no terminal bell
  int volume = 100;             // the speaker's volume in %, 0..100
  bool softSpeaker = true;      // the speaker heard as a small one in a case; false the bare square wave
  bool classic = false;         // the game exactly as it first was: no saves, no settings dialog, drawn pointer
  bool drawnCursor = false;     // the cursor drawn into the picture even where the host's pointer could carry it
  bool speech = false;          // the game speaks what it shows (speech=on, --speech, F2)
  bool speechChosen = false;    // the file or the command line chose speech; else a screen reader decides
  int speechRate = 50;          // how fast it speaks, 0..100, 50 the service's own pace
  std::string file;             // the remembered settings; empty when there is nowhere to keep them
  bool continueGame = false;    // --continue: the newest save after the title screens (this run only)
};
extern Settings settings;

// What a settings file, or a command line, says; unset where it says nothing.
struct SettingsChoice {
  std::optional<std::string> language;
  std::optional<bool> fullscreen;
  std::optional<bool> mute;
  std::optional<bool> classic;      // kept in the file only as the player wrote it; the option lasts one run
  std::optional<int> volume;        // 0..100
  std::optional<bool> softSpeaker;  // speaker=soft or speaker=original
  std::optional<int> scale;         // the window size chosen in the game; --scale lasts one run
  std::optional<bool> drawnCursor;  // cursor=drawn, or cursor=system for false
};

// WorkFolderFailed: the installed launcher could not make the run's working folder (culprit: why).
enum class CommandAction { Play, Help, Version, Bad, WorkFolderFailed };
// Why a command line is bad; the shell words it in the player's language.
enum class CommandProblem { None, ValueMissing, TakesNoValue, NotALanguage, NotAScale, UnknownOption };

struct CommandLine {
  CommandAction action = CommandAction::Play;
  SettingsChoice choice;
  int scale = 0;
  bool messageBox = false;    // --message-box: every fatal message in a box on the display as well
  bool continueGame = false;  // --continue
  CommandProblem problem = CommandProblem::None;
  std::string culprit;  // the option, or the value, the problem is about
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);
// "en" for a locale of LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the first one set) that
// starts with "en", else "de".
std::string languageFromEnvironment();

// $XDG_CONFIG_HOME/tarvosk/settings.ini, or ~/.config/tarvosk/settings.ini; empty without either.
std::string settingsFilePath();
// The settings text: blank lines, comments (# or ;) and the [tarvosk] header, then key=value
// lines; a byte-order mark at the start is skipped. Keys the game does not know are kept and
// not read. The choice, or an empty one with the reason ("line 3: ...") in why.
SettingsChoice parseSettingsText(const std::string& text, std::string& why);
// The text with the choices that change set: on the line that set each key last, else on a
// new line at the end. Every other line stays as it was; an empty text becomes a fresh file.
std::string settingsTextWith(const std::string& text, const SettingsChoice& change);

// The file's bytes: a missing file is an empty text. Opened without blocking and read only
// when it is a regular file of at most 64 KB; false with the reason in problem otherwise.
bool readSettingsText(const std::string& path, std::string& text, std::string& problem);
// A missing file is an empty choice; an unreadable or malformed one too, with the reason in problem.
SettingsChoice readSettingsFile(const std::string& path, std::string& problem);
// Written whole to a new file beside the one a link points to, synced, and renamed over it,
// with its mode kept. False with the reason (what failed, where, why) on failure.
bool writeSettingsText(const std::string& path, const std::string& text, std::string& problem);
// The file with these choices changed (unset ones stay as the file has them).
bool writeSettingsFile(const std::string& path, const SettingsChoice& change, std::string& problem);

// The settings of a start: defaults, then the locale, the file, and the command line, each
// winning over the one before. What the command line chose is written back to the file.
// Returns the problems with the file, one line each, for stderr; they never stop the game.
std::vector<std::string> settleSettings(const CommandLine& commandLine);
// Fullscreen switched by the player while playing: kept for the next start.
void rememberFullscreen(bool fullscreen);
// The window's size chosen in the game: kept for the next start.
void rememberScale(int factor);
// Choices the player made in the game, already in settings: written into the file at once.
void rememberSettings(const SettingsChoice& change);

// The speaker as it sounds: the classic game always has the bare square wave at full scale.
bool speakerIsSoft();
int speakerVolume();
