// map_fuzz.cpp -- any bytes as the map 001: the start-up copy must hold exactly its lines, the
// mini-map must show the squares around the party as the lines say, the view must be drawn from
// its tiles, and one rewrite must keep every line but the one square. The first two bytes are
// the party's row and column.
#include <cstdlib>

#include "events/maprewrite.h"
#include "fuzz_game_dir.h"
#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "line_rules.h"
#include "platform/video/font8x8.h"
#include "screen/exitcodes.h"
#include "shell/game.h"

namespace {

std::string readHost(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether the square (window row i, square k) reads as open, worked out from the map's lines as
// the mini-map lays them out.
bool modelOpen(const std::vector<std::string>& lines, std::size_t realLines, int row, int column, int i, int k) {
  std::size_t next = std::min<std::size_t>(2, realLines);
  bool found = false;
  while (next < realLines) {
    const std::string& line = lines[next++];
    if (!line.empty() && static_cast<uint8_t>(line[0]) + 6 == 48 + row) {
      found = true;
      break;
    }
  }
  if (!found || next >= realLines) return true;
  std::string shown;
  for (int r = 1; r <= i; ++r) shown = next < realLines ? lines[next++] : "";
  int start = std::max(column - 4, 1);
  std::size_t at = static_cast<std::size_t>(start - 1 + k - 1);
  if (static_cast<std::size_t>(start - 1) >= shown.size() || k > 12 || at >= shown.size()) return true;
  return (fontGlyph(static_cast<uint8_t>(shown[at]))[4] & (0x80 >> 4)) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const uint8_t row = data[0], column = data[1];
  const std::string map(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::filesystem::path dir = fuzzGameDir();
  withViewTiles();
  std::filesystem::remove(dir / "TEMPORY" / "001.LAB");
  prepareFuzzRun("001.LAB", data + 2, size - 2);

  RunResult copied = harnessRun([] { copyMapsToWorkDir(); });
  if (copied.ended) std::abort();
  const std::vector<std::string> lines = modelLines(map);
  const std::string copy = readHost(dir / "TEMPORY" / "001.LAB");
  if (copy != modelWritten(lines)) std::abort();
  const std::size_t realLines = map.substr(0, map.find('\x1A')).empty() ? 0 : lines.size();

  setLabPosition({row, column, Facing::North});
  RunResult shown = harnessRun([] { drawMiniMap(); });
  if (shown.ended) std::abort();
  // The party's four neighbours, where movement and the view look.
  const struct {
    int i, k, x, y;
  } neighbours[] = {{5, 7, 594, 426}, {6, 8, 602, 434}, {7, 7, 594, 442}, {6, 6, 586, 434}};
  for (const auto& n : neighbours)
    if (isOpenSquare(static_cast<int16_t>(n.x), static_cast<int16_t>(n.y)) !=
        modelOpen(lines, realLines, row, column, n.i, n.k))
      std::abort();

  // Every name the view can ask for is delivered; a run-time error would be a fault.
  RunResult viewed = harnessRun([] { drawView(); });
  if (viewed.ended && viewed.exitCode != ExitPictureMissing) std::abort();

  RunResult rewritten = harnessRun([=] { openMapSquare(row, column); });
  if (rewritten.ended && rewritten.exitCode != ExitPictureMissing) std::abort();
  if (readHost(dir / "TEMPORY" / "LAB.TMP") != copy) std::abort();
  const std::vector<std::string> after = modelLines(readHost(dir / "TEMPORY" / "001.LAB"));
  if (after.size() != lines.size()) std::abort();
  const std::size_t square = static_cast<std::size_t>(column) + 1;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    std::string expected = lines[n];
    // The game names the row by one character, 48 + row kept to a byte, as its map lines do.
    if (n >= 2 && !expected.empty() && static_cast<uint8_t>(expected[0]) == static_cast<uint8_t>(48 + row) &&
        square < expected.size())
      expected[square] = ' ';
    if (after[n] != expected) std::abort();
  }
  return 0;
}
