// driver_fuzz.cpp -- any bytes as the graphics driver file: the graphics open exactly when the
// file begins with the driver's signature, and a refusal names the file and why.
#include <cstdlib>
#include <cstring>

#include "fuzz_game_dir.h"
#include "platform/files/hostfailure.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const char Signature[] = "TARVOSK-VGAVESA 640x480x256";
  const std::filesystem::path driver = fuzzGameDir() / "GRAPH" / "VGAVESA.DRV";
  std::ofstream(driver, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  HarnessSetup setup;
  setup.gameDirectory = fuzzGameDir().string();
  setup.idleLimit = 100;
  setup.keepDirectoryNames = true;
  harnessStart(setup);
  int result = 1;
  RunResult opened = harnessRun([&] { result = openGraphics(installDriver("VGAVESA"), 2, "GRAPH"); });
  if (opened.ended) std::abort();
  const bool signed_ = size >= std::strlen(Signature) && std::memcmp(data, Signature, std::strlen(Signature)) == 0;
  if (signed_ != (result == 0)) std::abort();
  if (!signed_ && (result != -3 || lastHostFailure().find(driver.string()) == std::string::npos ||
                   lastHostFailure().find("is not the game's graphics driver") == std::string::npos))
    std::abort();
  if (result == 0) harnessRun([] { closeGraphics(); });
  return 0;
}
