// commandline_fuzz.cpp -- any arguments (the input split at its NUL bytes): a command line that
// plays says the same as the options it amounts to written out plainly; one that is bad names a
// culprit from what was typed, and the line that shows it holds no raw control code.
#include <cstdlib>

#include "platform/files/cp437.h"
#include "platform/settings/options.h"

namespace {

bool sameChoice(const CommandLine& a, const CommandLine& b) {
  return a.action == b.action && a.choice == b.choice && a.messageBox == b.messageBox;
}

// The options a command line that plays amounts to, in the plainest words.
std::vector<std::string> plainly(const CommandLine& line) {
  std::vector<std::string> options;
  for (const Setting* setting : line.choice.said) {
    const int value = *line.choice.valueOf(*setting);
    if (setting->flag != nullptr)
      options.emplace_back(value != 0 ? setting->option : setting->offOption);
    else
      options.insert(options.end(), {setting->option, writtenSettingValue(*setting, value)});
  }
  if (line.messageBox) options.emplace_back("--message-box");
  return options;
}

// Every value the command line chose is one its setting takes.
bool inRange(const CommandLine& line) {
  for (const Setting* setting : line.choice.said)
    if (!settingAllows(*setting, *line.choice.valueOf(*setting))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::vector<std::string> arguments;
  std::string input(reinterpret_cast<const char*>(data), size), piece;
  for (char c : input) {
    if (c == '\0') {
      arguments.push_back(piece);
      piece.clear();
    } else {
      piece += c;
    }
  }
  if (!input.empty()) arguments.push_back(piece);
  const CommandLine line = parseCommandLine(arguments);
  if (parseCommandLine(arguments).action != line.action) std::abort();
  switch (line.action) {
    case CommandAction::Play:
      if (!sameChoice(parseCommandLine(plainly(line)), line)) std::abort();
      if (!inRange(line)) std::abort();
      break;
    case CommandAction::Bad: {
      bool typed = false;
      for (const std::string& a : arguments) typed = typed || a.find(line.culprit) != std::string::npos;
      if (!typed || line.problem == CommandProblem::None) std::abort();
      for (char c : cp437::fromUtf8Escaped(line.culprit))
        if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) == 127) std::abort();
      break;
    }
    case CommandAction::Help:
    case CommandAction::Version:
    case CommandAction::WorkFolderFailed:
      if (line.problem != CommandProblem::None) std::abort();
      break;
  }
  return 0;
}
