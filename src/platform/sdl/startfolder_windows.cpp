// startfolder_windows.cpp -- where the game plays on Windows: a folder of its own for each run, made
// by the program itself before the game starts, as the launcher does on Linux. It holds the run's
// TEMPORY and shows the game's GRAPH and PIC where they are (beside tarvosk.exe, or the player's
// own in the data folder), so two games never share their working files and the unpacked folder
// is only read. The folder goes when the program ends, however it ends short of being killed;
// one a killed game left behind goes at a later start.
#include <windows.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "platform/backend.h"
#include "platform/core/hostcalls.h"
#include "platform/core/hostfailure.h"
#include "platform/files/runfolders.h"
#include "platform/files/windowsfolders.h"

namespace {

struct RunState {
  std::string dataFolder;  // %LOCALAPPDATA%\tarvosk as a host path
  std::string run;         // this run's folder in it, "" while there is none
  std::vector<ShownFolder> shown;
};

// Never destroyed: its folder is removed at the very end.
RunState& runs = *new RunState;

// Windows removes no folder that is a process's current one: the program steps out of it first.
void removeRun() {
  if (runs.run.empty()) return;
  SetCurrentDirectoryA(runs.dataFolder.c_str());
  hostRemoveTree(runs.run);
  runs.run.clear();
}

std::string programFolder() {
  std::vector<char> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return "";
    if (length < path.size()) {
      const std::string program = windowsHostPath(std::string(path.data(), length));
      const std::size_t slash = program.rfind('/');
      return slash == std::string::npos ? program : program.substr(0, slash);
    }
    path.resize(path.size() * 2);
  }
}

// A number no other game started at the same moment has: the process's own with the finest clock.
uint64_t runSeed() {
  LARGE_INTEGER ticks{};
  QueryPerformanceCounter(&ticks);
  return (static_cast<uint64_t>(GetCurrentProcessId()) << 40) ^ static_cast<uint64_t>(ticks.QuadPart);
}

// The run's folder made and entered; "" with the cause when that cannot be done.
std::string startRun() {
  runs.dataFolder = windowsDataFolder(std::getenv("LOCALAPPDATA"), std::getenv("USERPROFILE"));
  if (runs.dataFolder.empty())
    return "cannot create the data folder: neither LOCALAPPDATA nor USERPROFILE names a folder on a drive";
  removeStaleRuns(runs.dataFolder, std::time(nullptr));
  std::string cause;
  const std::string run = makeRunFolder(runs.dataFolder, runSeed(), cause);
  if (run.empty()) return cause;
  if (!SetCurrentDirectoryA(run.c_str())) {
    cause = "cannot enter " + run + ": " + hostReason(EACCES);
    hostRemoveTree(run);
    return cause;
  }
  runs.run = run;
  std::atexit(removeRun);
  const std::string program = programFolder();
  for (const char* name : {"GRAPH", "PIC"})
    runs.shown.push_back({name, gameFolderOfRun(runs.dataFolder, program, name)});
  return "";
}

}  // namespace

// The run's folder, entered at the start (the one started in where it could not be made).
std::string backendStartDirectory() {
  std::error_code error;
  std::filesystem::path dir = std::filesystem::current_path(error);
  return error ? std::string(".") : dir.string();
}

std::vector<ShownFolder> backendShownFolders() { return runs.shown; }

// The program's entry (the link wraps main in it): the run's folder first, then the game. A
// folder that cannot be made ends the game as the launcher's failure does on Linux, with the
// game's message for a working folder it cannot write to.
extern "C" int __real_main(int argc, char** argv);
extern "C" int __wrap_main(int argc, char** argv) {
  std::string cause = startRun();
  if (cause.empty()) return __real_main(argc, argv);
  static char option[] = "--work-folder-failed";
  std::vector<char*> arguments = {argv[0], option, cause.data()};
  arguments.insert(arguments.end(), argv + 1, argv + argc);
  arguments.push_back(nullptr);
  return __real_main(static_cast<int>(arguments.size()) - 1, arguments.data());
}
