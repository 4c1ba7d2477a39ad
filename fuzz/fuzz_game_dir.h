// fuzz_game_dir.h -- a game directory in which a fuzz input becomes a file of the game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/files/dos.h"
#include "platform/headless/harness.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"

// The directory is made on first use and removed again when the fuzzer ends.
struct FuzzGameDir {
  std::filesystem::path dir;
  FuzzGameDir() {
    // A name that is its own 8.3 name: no run has to list the crowded temporary directory to
    // find the game directory's DOS name.
    dir = std::filesystem::temp_directory_path() / ("TF" + std::to_string(::getpid() % 1000000));
    for (const char* sub : {"GRAPH", "PIC", "TEMPORY"}) std::filesystem::create_directories(dir / sub);
    std::ofstream(dir / "GRAPH" / "VGAVESA.DRV", std::ios::binary) << "TARVOSK-VGAVESA 640x480x256\r\n";
    std::ofstream(dir / "PIC" / "000.POF", std::ios::binary) << "\x0F\x0F\r\n\x0F\x0F\r\n";
  }
  ~FuzzGameDir() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
};

inline const std::filesystem::path& fuzzGameDir() {
  static const FuzzGameDir made;
  return made.dir;
}

// Every picture of the built game the view may draw (its tiles and the faces of the special
// squares over them), copied in once, for the fuzzers that draw the view. Only the map is the
// fuzzer's own.
inline void withViewTiles() {
  static bool copied = false;
  if (copied) return;
  copied = true;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TARVOSK_GAME_DIR) / "PIC")) {
    std::string ext = entry.path().extension().string();
    if (ext == ".TI1" || ext == ".TI2" || ext == ".TI3" || ext == ".TIS")
      std::filesystem::copy_file(entry.path(), fuzzGameDir() / "PIC" / entry.path().filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

// Writes the input as PIC/<name>, resets the platform and opens the graphics mode.
inline void prepareFuzzRun(const std::string& name, const uint8_t* data, std::size_t size) {
  std::filesystem::path dir = fuzzGameDir();
  if (data != nullptr)
    std::ofstream(dir / "PIC" / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  HarnessSetup setup;
  setup.gameDirectory = dir.string();
  setup.idleLimit = 100;
  setup.keepDirectoryNames = true;
  harnessStart(setup);
  // Worked out once: it lists the directories above, and it never changes.
  static const std::string dosDir = dosPathOf(dir.string()) + "\\";
  setGameDir(dosDir);
  forgetCursor();
  setCursorPicture("000");
  harnessRun([] { openGraphics(installDriver("VGAVESA"), 2, "GRAPH"); });
}
