// commandline.cpp -- the program's options: usage, version, and the settings a start is played with.
#include "shell/commandline.h"

#include <string>
#include <utility>
#include <vector>

#include "lang/translate.h"
#include "platform/files/playerfiles.h"
#include "platform/settings/settingtable.h"
#include "platform/settings/settle.h"
#include "screen/exitcodes.h"
#include "screen/fatal.h"

#ifndef TARVOSK_VERSION
// Stands in when the build defines no version; --version then prints "tarvosk 0".
#define TARVOSK_VERSION "0"
#endif

namespace {

// Texts are held in CP437 and become UTF-8 only here, on the way out. The line end is added here
// too, so an empty text gives a blank line.
void writeUtf8(std::FILE* to, const std::string& cp437Text) {
  std::string text = cp437::toUtf8(cp437Text) + "\n";
  std::fwrite(text.data(), 1, text.size(), to);
}

void usage(std::FILE* to) {
  writeUtf8(to, tr("Aufruf: tarvosk [OPTION]..."));
  writeUtf8(to, tr("Ein Rollenspiel im Labyrinth von Vurmhal."));
  writeUtf8(to, "");
  // The options of the settings, each with the lines of its own row.
  for (const Setting& setting : settingTable())
    for (const std::string& line : setting.usage) writeUtf8(to, trText(line));
  writeUtf8(to, tr("  --help         diese Hilfe zeigen"));
  writeUtf8(to, tr("  --version      die Version zeigen"));
  writeUtf8(to, tr("  --message-box  eine Fehlermeldung auch in einem Fenster zeigen"));
  writeUtf8(to, tr("  --continue     das zuletzt gespeicherte Spiel fortsetzen"));
  writeUtf8(to, "");
  writeUtf8(to, tr("Sprache, Vollbild und Ton merkt sich das Spiel in"));
  writeUtf8(to, playerFilesInProfile() ? tr("%APPDATA%\\tarvosk\\settings.ini.")
                                       : tr("$XDG_CONFIG_HOME/tarvosk/settings.ini (sonst ~/.config/tarvosk/)."));
}

// The words an option takes, as the problem names them: all but the last, and the last.
std::pair<std::string, std::string> wordsOf(const Setting& setting) {
  std::string first;
  for (std::size_t i = 0; i + 1 < setting.words.size(); ++i)
    first += (i == 0 ? "" : ", ") + std::string(setting.words[i]);
  return {first, setting.words.empty() ? std::string() : std::string(setting.words.back())};
}

// The problem in the chosen language; the option or value stays as the player typed it.
std::string problemText(const CommandLine& commandLine) {
  std::string culprit = cp437::fromUtf8Escaped(commandLine.culprit);
  switch (commandLine.problem) {
    case CommandProblem::ValueMissing:
      return fill(tr("%1: der Wert fehlt"), {culprit});
    case CommandProblem::TakesNoValue:
      return fill(tr("%1: erwartet keinen Wert"), {culprit});
    case CommandProblem::NotAWord: {
      const auto [first, last] = wordsOf(*commandLine.setting);
      return fill(tr("%1: %2: weder %3 noch %4"), {commandLine.setting->option, culprit, first, last});
    }
    case CommandProblem::NotAFigure:
      return fill(tr("%1: %2: keine ganze Zahl von %3 bis %4"),
                  {commandLine.setting->option, culprit, std::to_string(commandLine.setting->lowest),
                   std::to_string(commandLine.setting->highest)});
    case CommandProblem::UnknownOption:
      return fill(tr("%1: unbekannte Option"), {culprit});
    case CommandProblem::None:
      break;
  }
  return {};
}

}  // namespace

// Gives -1 when the game is to start, otherwise the exit code for the caller. Requested output
// goes to out, complaints and the usage after them to err.
int startFromCommandLine(int argc, const char* const* argv, std::FILE* out, std::FILE* err) {
  // Skips the program's name, so argc must be at least 1: with 3 entries in argv, arguments holds
  // the last 2.
  std::vector<std::string> arguments(argv + 1, argv + argc);
  CommandLine commandLine = parseCommandLine(arguments);
  for (const std::string& problem : settleSettings(commandLine)) writeUtf8(err, "tarvosk: " + problem);
  // Comes after settleSettings and before the first tr() here, because the help and the error
  // texts are to appear in the language just settled.
  resetLanguage();
  switch (commandLine.action) {
    case CommandAction::Help:
      usage(out);
      return ExitNormal;
    case CommandAction::Version:
      writeUtf8(out, std::string("tarvosk ") + TARVOSK_VERSION);
      return ExitNormal;
    case CommandAction::Bad:
      writeUtf8(err, "tarvosk: " + problemText(commandLine));
      usage(err);
      return ExitUnknownOption;
    // No break follows because endWithLines ends the program. If it ever returned, control would
    // run on into Play and the game would start without its working folder.
    case CommandAction::WorkFolderFailed:
      // Where the game keeps its working files cannot be written: the game's own words for it.
      endWithLines({tr("Im Verzeichnis TEMPORY darf nicht geschrieben werden.")}, ExitTemporyNotWritable,
                   commandLine.culprit);
    case CommandAction::Play:
      break;
  }
  return -1;
}
