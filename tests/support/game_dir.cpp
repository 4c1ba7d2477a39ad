// game_dir.cpp -- temporary game directories, fixture files and script helpers for the tests.
#include "support/game_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/files/cp437.h"
#include "platform/files/dos.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"

namespace fs = std::filesystem;

const char* const DriverFileText = "TARVOSK-VGAVESA 640x480x256\r\nHeadless test driver\r\n";

TempGameDir::TempGameDir(const std::string& tag, bool withGameData) {
  static int serial = 0;
  // The process id keeps parallel test processes apart, the serial the directories within one
  // process: tag "x" in process 4242 gives tarvosk-x-4242-1, then tarvosk-x-4242-2.
  path = fs::temp_directory_path() /
         ("tarvosk-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  // Process ids come round again, so a run that died early may have left files under this very
  // name.
  fs::remove_all(path);
  fs::create_directories(path);
  if (withGameData) {
    fs::path game = TARVOSK_GAME_DIR;
    for (const char* sub : {"GRAPH", "PIC"})
      if (fs::exists(game / sub)) fs::copy(game / sub, path / sub, fs::copy_options::recursive);
  }
  for (const char* sub : {"GRAPH", "PIC", "TEMPORY"}) fs::create_directories(path / sub);
  // Comes after the copy, so a driver from the real game data is kept and the fixture text only
  // fills a gap.
  if (!fs::exists(path / "GRAPH" / "VGAVESA.DRV")) write("GRAPH/VGAVESA.DRV", DriverFileText);
  // The saves of a test's games stay beside its game directory, never in the account's own.
  ::setenv("XDG_DATA_HOME", (path / "data").c_str(), 1);
}

TempGameDir::~TempGameDir() {
  // With an error code remove_all does not throw on a file system error; an exception leaving a
  // destructor would end the whole test program.
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

void TempGameDir::write(const std::string& relative, const std::string& bytes) const {
  writeBytes(path / relative, bytes);
}

std::string TempGameDir::read(const std::string& relative) const { return readBytes(path / relative); }

std::string TempGameDir::dosDir() const { return dosPathOf(path.string()) + "\\"; }

HarnessSetup TempGameDir::setup(const std::vector<ScriptEvent>& script) const {
  HarnessSetup s;
  s.gameDirectory = path.string();
  s.script = script;
  return s;
}

void writeBytes(const fs::path& file, const std::string& bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write fixture " + file.string());
}

// Finds names made of a dot, the file's own name and another dot: for "a.sav", ".a.sav.1" counts
// but "a.sav" does not. A directory that cannot be opened gives an empty list.
std::vector<std::string> leftBeside(const fs::path& file) {
  std::vector<std::string> left;
  const std::string prefix = "." + file.filename().string() + ".";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(file.parent_path(), error))
    if (entry.path().filename().string().rfind(prefix, 0) == 0) left.push_back(entry.path().filename().string());
  return left;
}

// A file that cannot be opened reads as an empty string, so the result alone does not tell missing
// from empty.
std::string readBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The header holds width and height less one, low byte first: 640 is stored as 639, bytes 7F 02. A
// 2 by 3 block is 4 + 6 + 2 = 12 bytes long.
std::string tisBlock(int width, int height, uint8_t colour) {
  std::string bytes;
  auto u16 = [&](int v) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>((v >> 8) & 0xFF);
  };
  u16(width - 1);
  u16(height - 1);
  bytes += std::string(static_cast<std::size_t>(width * height), static_cast<char>(colour));
  bytes += std::string(2, '\0');
  return bytes;
}

void startHarnessIn(const std::filesystem::path& dir, const HarnessSetup& setup) {
  harnessStart(setup);
  setGameDir(dosPathOf(dir.string()) + "\\");
  forgetMouse();
  setCursorPicture("000");
  forgetCursor();
}

void placeMouse(int x, int y) {
  harnessAppendScript({moveMouse(x, y, 0)});
  // Reads at least once, and goes on until the state shows exactly this position; the loop has no
  // other exit.
  do readMouse();
  while (mouseState().mouseX != x || mouseState().mouseY != y);
}

// The setup is a copy, so replacing its directory and idle limit leaves the caller's untouched.
void startInGraphicsMode(const std::filesystem::path& dir, HarnessSetup setup) {
  setup.gameDirectory = dir.string();
  setup.idleLimit = 5000;
  startHarnessIn(dir, setup);
  // A failed ASSERT leaves only the lambda; the one below then checks the run itself.
  RunResult r = harnessRun([] { ASSERT_EQ(openGraphics(installDriver("VGAVESA"), 2, "GRAPH"), 0); });
  ASSERT_FALSE(r.ended);
}

std::string testOutputPath(const std::string& name) {
  fs::path out = fs::path(TARVOSK_GAME_DIR).parent_path() / "test-output";
  fs::create_directories(out);
  return (out / name).string();
}

std::string consoleUtf8(const RunResult& result) { return cp437::toUtf8(result.console); }

std::vector<ScriptEvent> typeText(const std::string& text, uint32_t after) {
  std::vector<ScriptEvent> events;
  // Going through uint8_t keeps codes above 127 positive where char is signed: 0x84 stays 132.
  for (char c : text) events.push_back(key(static_cast<uint8_t>(c), after));
  return events;
}

std::vector<ScriptEvent> join(const std::vector<std::vector<ScriptEvent>>& pieces) {
  std::vector<ScriptEvent> all;
  for (const auto& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
  return all;
}

// Does not start the harness, unlike startHarnessIn; callers run harnessStart first.
RunResult runInGameDir(const TempGameDir& dir, const std::function<void()>& body) {
  setGameDir(dir.dosDir());
  return harnessRun(body);
}
