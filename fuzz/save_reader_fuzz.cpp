// save_reader_fuzz.cpp -- any bytes as a save file: the reader refuses them, or gives a game that
// keeps the game's rules, written again to a file it reads back the same.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "labyrinth/minimap.h"
#include "line_rules.h"
#include "party/catalogue.h"
#include "shell/saveformat.h"

namespace {

const std::vector<std::string>& deliveredMap() {
  static const std::vector<std::string> lines = [] {
    std::ifstream in(std::string(TARVOSK_GAME_DIR) + "/PIC/001.LAB", std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return modelLines(bytes.str());
  }();
  return lines;
}

// The rules written out once more, plainly, apart from the reader's own checks.
void checkRules(const SavedGame& g, const std::vector<std::string>& map) {
  if (g.map.size() != map.size()) std::abort();
  const LabPosition& p = g.position;
  if (p.facing != Facing::North && p.facing != Facing::East && p.facing != Facing::South && p.facing != Facing::West)
    std::abort();
  const std::string* line = nullptr;
  for (std::size_t k = 2; k < g.map.size() && line == nullptr; ++k)
    if (!g.map[k].empty() && static_cast<uint8_t>(g.map[k][0]) == 48 + p.row) line = &g.map[k];
  if (line == nullptr || p.column + 1u >= line->size()) std::abort();
  if (!mapCharacterIsOpen(static_cast<uint8_t>((*line)[p.column + 1u]))) std::abort();
  auto item = [](uint8_t i) {
    if (i > ItemCount) std::abort();
  };
  if (g.cursorItem != "000" && itemPictureName(itemFromPictureName(g.cursorItem)) != g.cursorItem) std::abort();
  for (const Character& c : g.members) {
    if (c.name.size() > 11) std::abort();
    for (uint8_t i : c.hands) item(i);
    for (const auto& row : c.backpack)
      for (uint8_t i : row) item(i);
    for (std::size_t slot = 0; slot < 4; ++slot)
      if (c.equipment[slot] != 0 && equipmentSlotOf(c.equipment[slot]) != slot + 1) std::abort();
  }
}

// The input with its last line made the right checksum: most changes the fuzzer makes would
// otherwise stop at the checksum and never reach the fields and the rules.
std::string resigned(const std::string& text) {
  std::size_t last = text.rfind("crc32=");
  if (last == std::string::npos || (last > 0 && text[last - 1] != '\n')) return text;
  std::string body = text.substr(0, last);
  char line[24];
  std::snprintf(line, sizeof line, "crc32=%08X\n", crc32(body));
  return body + line;
}

void checkOne(const std::string& text) {
  const std::vector<std::string>& map = deliveredMap();
  SavedGame game{};
  game.mapName = "untouched";
  SaveProblem problem = parseSave(text, map, game);
  if (problem != SaveProblem::None) {
    if (game.mapName != "untouched") std::abort();  // a refusal leaves the game as it was
    return;
  }
  checkRules(game, map);
  // What was accepted is written in the one spelling the reader took it in.
  std::string again = formatSave(game);
  if (again != text) std::abort();
  SavedGame reread{};
  if (parseSave(again, map, reread) != SaveProblem::None || formatSave(reread) != again) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkOne(text);
  if (std::string signed_ = resigned(text); signed_ != text) checkOne(signed_);
  return 0;
}
