// palette_fuzz.cpp -- any bytes as the palette file: every colour register must end up as the
// fields of its line say, clamped to 0..63, and registers without a line black.
#include <cstdlib>

#include "fuzz_game_dir.h"
#include "line_rules.h"
#include "screen/video.h"

namespace {

// The field rule: two characters, leading blanks, an optional sign, digits, else 0.
int modelField(const std::string& line, std::size_t start) {
  std::string f = start < line.size() ? line.substr(start, 2) : "";
  std::size_t i = f.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  int sign = 1;
  if (f[i] == '-' || f[i] == '+') {
    sign = f[i] == '-' ? -1 : 1;
    ++i;
  }
  if (i >= f.size()) return 0;
  int value = 0;
  for (; i < f.size(); ++i) {
    if (f[i] < '0' || f[i] > '9') return 0;
    value = value * 10 + f[i] - '0';
  }
  return sign * value;
}

uint8_t clamped(int v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 63 ? 63 : v); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  std::filesystem::path dir = fuzzGameDir();
  std::ofstream(dir / "GRAPH" / "PALETTE.POF", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  prepareFuzzRun("UNUSED.TXT", nullptr, 0);
  RunResult r = harnessRun([] { loadPalette(); });
  if (r.ended) std::abort();
  std::vector<std::string> lines = modelLines(std::string(reinterpret_cast<const char*>(data), size));
  const DacColour* dac = dacRegisters();
  for (int index = 0; index < 256; ++index) {
    std::string line = static_cast<std::size_t>(index) < lines.size() ? lines[index] : "";
    // Green, blue, red: the file's order.
    if (dac[index].green != clamped(static_cast<int8_t>(modelField(line, 0)))) std::abort();
    if (dac[index].blue != clamped(static_cast<int8_t>(modelField(line, 3)))) std::abort();
    if (dac[index].red != clamped(static_cast<int8_t>(modelField(line, 6)))) std::abort();
  }
  return 0;
}
