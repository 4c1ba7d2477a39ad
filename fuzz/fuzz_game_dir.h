// fuzz_game_dir.h -- a game directory in which a fuzz input becomes a picture file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "platform/dos.h"
#include "platform/graphics.h"
#include "platform/headless/harness.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"

// The directory is made on first use and removed again when the fuzzer ends.
struct FuzzGameDir {
  std::filesystem::path dir;
  FuzzGameDir() {
    dir = std::filesystem::temp_directory_path() / ("tarvosk-fuzz-" + std::to_string(::getpid()));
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

// Writes the input as PIC/<name>, resets the platform and opens the graphics mode.
inline void prepareFuzzRun(const std::string& name, const uint8_t* data, std::size_t size) {
  std::filesystem::path dir = fuzzGameDir();
  std::ofstream(dir / "PIC" / name, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                          static_cast<std::streamsize>(size));
  HarnessSetup setup;
  setup.gameDirectory = dir.string();
  setup.idleLimit = 100;
  harnessStart(setup);
  gameDir = dosPathOf(dir.string()) + "\\";
  cursorBackgroundSaved = false;
  cursorItem = "000";
  harnessRun([] { openGraphics(installDriver("VGAVESA"), 2, "GRAPH"); });
}
