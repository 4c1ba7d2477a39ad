// save_reader_fuzz.cpp -- any bytes as a save file: the reader refuses them, or gives a game that
// keeps the game's rules, written again to a file it reads back the same. The same bytes also
// drive a model of the game: from a state of the play-throughs, the changes play can make give a
// game the reader must take back unchanged, and one rule then broken gives a file it must refuse.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "events/openedsquares.h"
#include "labyrinth/minimap.h"
#include "line_rules.h"
#include "party/catalogue.h"
#include "party/party.h"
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

// The map line of a row, or nullptr.
const std::string* lineOfRow(const std::vector<std::string>& map, int row) {
  for (std::size_t k = 2; k < map.size(); ++k)
    if (!map[k].empty() && static_cast<uint8_t>(map[k][0]) == 48 + row) return &map[k];
  return nullptr;
}

// The rules written out once more, plainly, apart from the reader's own checks.
void checkRules(const SavedGame& g, const std::vector<std::string>& map) {
  if (g.map.size() != map.size()) std::abort();
  // Only the squares the events open differ from the delivered map, and only as open.
  for (std::size_t k = 0; k < map.size(); ++k) {
    if (g.map[k].size() != map[k].size()) std::abort();
    for (std::size_t i = 0; i < map[k].size(); ++i) {
      if (g.map[k][i] == map[k][i]) continue;
      if (k < 2 || i == 0 || g.map[k][i] != ' ') std::abort();
      bool listed = false;
      for (const MapSquare& s : OpenedSquares)
        listed = listed || (48 + s.row == static_cast<uint8_t>(map[k][0]) && s.column + 1u == i);
      if (!listed) std::abort();
    }
  }
  // Not on the map's edge: a row above and below, a square to the right.
  const std::string* here = lineOfRow(g.map, g.position.row);
  if (here == nullptr || lineOfRow(g.map, g.position.row - 1) == nullptr ||
      lineOfRow(g.map, g.position.row + 1) == nullptr || g.position.column + 2u >= here->size())
    std::abort();
  for (const Character& c : g.members) {
    if (c.health.maximum > 100 || c.stamina.maximum > 100 || c.magic.maximum > 0) std::abort();
    if (c.health.current > c.health.maximum || c.stamina.current > c.stamina.maximum) std::abort();
    for (uint8_t base : {c.strength, c.intelligence, c.dexterity, c.speed, c.karma})
      if (base < 8 || base > 17) std::abort();
  }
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

// ---- the model ----

// The states the play-throughs saved (the committed corpus): every one is a game the reader
// must take, or it refuses what a player really had.
const std::vector<SavedGame>& reachableStates() {
  static const std::vector<SavedGame> states = [] {
    std::vector<SavedGame> found;
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::string(TARVOSK_SOURCE_DIR) + "/fuzz/corpus/save_reader"))
      if (entry.path().filename().string().rfind("play-", 0) == 0) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::ostringstream bytes;
      bytes << in.rdbuf();
      SavedGame game{};
      if (parseSave(bytes.str(), deliveredMap(), game) != SaveProblem::None) std::abort();
      found.push_back(game);
    }
    if (found.empty()) std::abort();
    return found;
  }();
  return states;
}

struct Input {
  const uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  uint8_t next() { return at < size ? data[at++] : 0; }
  bool left() const { return at < size; }
};

Character& memberOf(SavedGame& g, Input& in) { return g.members[in.next() % g.members.size()]; }

// A text of printable characters, as the game's fields and log take them.
std::string printable(Input& in, std::size_t limit) {
  std::string text(in.next() % (limit + 1), ' ');
  for (char& c : text) c = static_cast<char>(32 + in.next() % 224);
  return text;
}

// One change play can make.
void change(SavedGame& g, Input& in) {
  switch (in.next() % 9) {
    case 0: {  // an event opens its square
      const MapSquare& s = OpenedSquares[in.next() % std::size(OpenedSquares)];
      for (std::size_t k = 2; k < g.map.size(); ++k)
        if (static_cast<uint8_t>(g.map[k][0]) == 48 + s.row) g.map[k][s.column + 1u] = ' ';
      break;
    }
    case 1: {  // the party walks to an open square inside the map
      int row = in.next() % 32, column = in.next() % 48;
      const std::string* line = lineOfRow(g.map, row);
      if (line == nullptr || lineOfRow(g.map, row - 1) == nullptr || lineOfRow(g.map, row + 1) == nullptr) break;
      if (column < 1 || static_cast<std::size_t>(column) + 2 >= line->size()) break;
      if (!mapCharacterIsOpen(static_cast<uint8_t>((*line)[static_cast<std::size_t>(column) + 1]))) break;
      g.position.row = static_cast<uint8_t>(row);
      g.position.column = static_cast<uint8_t>(column);
      break;
    }
    case 2:
      g.position.facing = static_cast<Facing>(in.next() % 4);
      break;
    case 3: {  // the trap's damage
      Character& c = memberOf(g, in);
      c.health.current = std::min(c.health.current, in.next());
      break;
    }
    case 4: {  // an item picked up, put down, moved
      Character& c = memberOf(g, in);
      uint8_t item = in.next() % (ItemCount + 1);
      if (in.next() % 2 == 0)
        c.hands[in.next() % 2] = item;
      else
        c.backpack[in.next() % 2][in.next() % 7] = item;
      break;
    }
    case 5: {  // an item worn in its slot, or taken off
      Character& c = memberOf(g, in);
      uint8_t item = in.next() % (ItemCount + 1);
      uint8_t slot = equipmentSlotOf(item);
      if (slot == 0) break;
      c.equipment[slot - 1u] = in.next() % 2 == 0 ? item : 0;
      c.protection = 0;
      for (uint8_t worn : c.equipment) c.protection = static_cast<uint8_t>(c.protection + protectionValue(worn));
      break;
    }
    case 6:
      memberOf(g, in).name = printable(in, 11);
      break;
    case 7:
      g.log[in.next() % g.log.size()] = printable(in, 51);
      break;
    case 8: {
      uint8_t flag = in.next();
      uint8_t* flags[] = {&g.flags.doorQuestionShown, &g.flags.ironGateClosed, &g.flags.keyFound, &g.flags.boulderMoved,
                          &g.flags.ceilingTrapSprung};
      *flags[flag % std::size(flags)] = flag / 8 % 2;
      break;
    }
  }
}

// One rule broken, as no game could have it, and the reason the reader must give.
SaveProblem broken(SavedGame& g, Input& in) {
  switch (in.next() % 5) {
    case 0: {  // a wall opened that no event opens
      std::size_t k = 2 + in.next() % (g.map.size() - 2);
      std::size_t i = 1 + in.next() % (g.map[k].size() - 1);
      int row = static_cast<uint8_t>(g.map[k][0]) - 48;
      if (g.map[k][i] == ' ' || eventOpensSquare(static_cast<unsigned>(row), static_cast<unsigned>(i - 1)))
        return SaveProblem::None;
      g.map[k][i] = ' ';
      return SaveProblem::MapDiffers;
    }
    case 1:
      memberOf(g, in).health.maximum = static_cast<uint8_t>(101 + in.next() % 155);
      return SaveProblem::ValueOutOfRange;
    case 2:
      memberOf(g, in).karma = static_cast<uint8_t>(in.next() % 2 == 0 ? in.next() % 8 : 18 + in.next() % 238);
      return SaveProblem::ValueOutOfRange;
    case 3:
      g.position.facing = static_cast<Facing>(4 + in.next() % 200);
      return SaveProblem::UnknownFacing;
    default:  // on the edge: the top row, or past the end of a line
      g.position.row = 0;
      g.position.column = static_cast<uint8_t>(in.next());
      return SaveProblem::OutsideMap;
  }
}

void modelOne(Input in) {
  const std::vector<std::string>& map = deliveredMap();
  SavedGame g = reachableStates()[in.next() % reachableStates().size()];
  for (int steps = in.next() % 32; steps > 0 && in.left(); --steps) change(g, in);
  const std::string text = formatSave(g);
  SavedGame back{};
  if (parseSave(text, map, back) != SaveProblem::None) std::abort();  // a reachable game refused
  checkRules(back, map);
  if (formatSave(back) != text) std::abort();
  SaveProblem expected = broken(g, in);
  if (expected == SaveProblem::None) return;
  SavedGame refused{};
  refused.mapName = "untouched";
  SaveProblem got = parseSave(formatSave(g), map, refused);
  // The row 0 of this map is walls: a position there is refused as outside, whatever else.
  if (got == SaveProblem::None || refused.mapName != "untouched") std::abort();
  if (expected != SaveProblem::OutsideMap && got != expected) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  checkOne(text);
  if (std::string signed_ = resigned(text); signed_ != text) checkOne(signed_);
  modelOne({data, size});
  return 0;
}
