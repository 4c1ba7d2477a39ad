// game_dir.h -- shared helpers for tests on the headless platform: temporary game
// directories, exact-byte fixture files, scripts and runs with gameDir() set.
//
// A typical test:
//   TempGameDir dir("doors", /*withGameData=*/true);   // fresh GRAPH/, PIC/, TEMPORY/
//   dir.write("PIC/X.LAB", "1\r\n2\r\n");               // bytes exactly as given
//   harnessStart(dir.setup(join({click(100, 100), typeText("Name\r")})));
//   RunResult r = runInGameDir(dir, [] { runGame(); });
//   EXPECT_EQ(consoleUtf8(r), "...");
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/headless/harness.h"

// The text of the driver file the graphics mode needs in GRAPH.
extern const char* const DriverFileText;

// A fresh directory under the system's temporary directory, removed again when the
// object goes. It holds GRAPH/ with the driver file, PIC/ and TEMPORY/; with
// withGameData it holds a copy of the built game directory instead (pictures, maps,
// palette, driver) so that the whole game can run in it.
struct TempGameDir {
  std::filesystem::path path;  // host path of the directory

  explicit TempGameDir(const std::string& tag, bool withGameData = false);
  ~TempGameDir();
  TempGameDir(const TempGameDir&) = delete;
  TempGameDir& operator=(const TempGameDir&) = delete;

  // Writes a file (relative host path, '/' separated; directories made) with these bytes.
  void write(const std::string& relative, const std::string& bytes) const;
  std::string read(const std::string& relative) const;
  // The directory's DOS path with a backslash appended, as the game keeps it in gameDir().
  std::string dosDir() const;
  // A harness setup starting in this directory.
  HarnessSetup setup(const std::vector<ScriptEvent>& script = {}) const;
};

// Writes and reads host files byte for byte.
void writeBytes(const std::filesystem::path& file, const std::string& bytes);
std::string readBytes(const std::filesystem::path& file);
// The temporaries a write of this file left beside it: hidden names ".NAME." and more.
std::vector<std::string> leftBeside(const std::filesystem::path& file);

// A picture file of one colour: the 4-byte header, the pixels row by row, the 2 spare bytes.
std::string tisBlock(int width, int height, uint8_t colour);

// Starts the harness in dir for a test of one part of the game: gameDir() set as start-up
// sets it, mouse and cursor as the game finds them before its mouse set-up.
void startHarnessIn(const std::filesystem::path& dir, const HarnessSetup& setup);

// Inside a run: the mouse read at (x, y), as a poll finds it after the scripted mouse moved
// there. Nothing is drawn: the cursor's next drawing takes the place.
void placeMouse(int x, int y);

// startHarnessIn with this setup in dir, the run cut off after 5 s without input, then the
// graphics mode switched on: how the fixtures for one part of the game begin.
void startInGraphicsMode(const std::filesystem::path& dir, HarnessSetup setup);

// Where a test's output file of this name goes: the build's test-output folder, made if missing.
std::string testOutputPath(const std::string& name);

// The console text of a run (code page 437) as UTF-8, for readable expectations.
std::string consoleUtf8(const RunResult& result);

// One key event per character of a code page 437 text ("\r" for Enter).
std::vector<ScriptEvent> typeText(const std::string& text, uint32_t after = 20);
// Several script pieces in a row.
std::vector<ScriptEvent> join(const std::vector<std::vector<ScriptEvent>>& pieces);

// Sets gameDir() to the directory's DOS path and runs body in the harness (after
// harnessStart with dir.setup(...)).
RunResult runInGameDir(const TempGameDir& dir, const std::function<void()>& body);
