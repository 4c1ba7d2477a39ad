// saveformat.cpp -- the save file: plain text, one named field a line, a checksum at the end.
//
// Texts (names, log lines, the map) are written as the characters the game shows, in UTF-8;
// code 0, which has no picture of its own, as U+2400. A reader per format version turns a
// file into a SavedGame; checkGame then holds it against the rules of the running game.
#include "shell/saveformat.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "events/openedsquares.h"
#include "labyrinth/minimap.h"
#include "party/catalogue.h"
#include "platform/files/cp437.h"

namespace {

// The trailing space belongs to the mark: what parseSave cuts out between it and the line end is
// the bare version number.
const std::string Magic = "tarvosk save ";
constexpr char32_t NullSymbol = 0x2400;
// Counted in code page 437 codes after decoding, not in UTF-8 bytes, so a name of eleven umlauts
// still fits.
constexpr std::size_t NameLength = 11;
constexpr std::size_t LogLineLength = 51;
constexpr std::size_t MapLineLimit = 255;
// Caps the "lines" count before the reader starts its loop, so a file cannot ask for more map
// lines than this.
constexpr std::size_t MapLinesLimit = 400;
constexpr double ExperienceLimit = 999999;

// A field of a record under the name it has in the file.
template <typename Record, typename Value>
struct NamedField {
  // One table of these serves both formatSave and readVersion1, so the two cannot disagree on a
  // name or its place. The order of a table is the order in the file; moving or renaming an entry
  // makes saves already written unreadable.
  const char* name;
  Value Record::*field;
};

using NamedFlag = NamedField<StoryFlags, uint8_t>;
// The reader takes 0 or 1 only, while the writer puts down whatever the byte holds, so a flag must
// stay at 0 or 1 for its save to load again.
constexpr NamedFlag Flags[] = {
    {"doorQuestionShown", &StoryFlags::doorQuestionShown}, {"ironGateClosed", &StoryFlags::ironGateClosed},
    {"latticeGateClosed", &StoryFlags::latticeGateClosed}, {"spellScrollFound", &StoryFlags::spellScrollFound},
    {"firstStoneMoved", &StoryFlags::firstStoneMoved},     {"secondStoneMoved", &StoryFlags::secondStoneMoved},
    {"boulderMoved", &StoryFlags::boulderMoved},           {"keyFound", &StoryFlags::keyFound},
    {"ceilingTrapSprung", &StoryFlags::ceilingTrapSprung},
};

using NamedByte = NamedField<Character, uint8_t>;
// The reader lets each of these run to 255; the narrower ranges are held in checkGame.
constexpr NamedByte Bytes[] = {
    {"race", &Character::race},
    {"profession", &Character::profession},
    {"sex", &Character::sex},
    {"portrait", &Character::portrait},
    {"strength", &Character::strength},
    {"intelligence", &Character::intelligence},
    {"dexterity", &Character::dexterity},
    {"speed", &Character::speed},
    {"karma", &Character::karma},
    {"protection", &Character::protection},
};

using NamedPair = NamedField<Character, ValuePair>;
constexpr NamedPair Pairs[] = {
    {"health", &Character::health}, {"stamina", &Character::stamina}, {"magic", &Character::magic}};

// The usual table for the reflected CRC-32, eight shifts for each byte value. Entry 128, for
// example, is shifted seven times down to 1, and the eighth step turns that into 0xEDB88320.
std::array<uint32_t, 256> crcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// ---- writing ----

std::string encodeText(const std::string& cp437Text) {
  std::string out;
  for (char c : cp437Text) {
    // A plain char may be signed; without the cast the codes from 128 up would index in front of
    // the table.
    auto code = static_cast<uint8_t>(c);
    cp437::appendUtf8(out, code == 0 ? NullSymbol : cp437::CodePoints[code]);
  }
  return out;
}

std::string number(unsigned value) { return std::to_string(value); }

// Exactly one space between values and none at the end, the only form byteList takes back: 3, 0,
// 12 becomes "3 0 12".
std::string numbers(const uint8_t* values, std::size_t count) {
  std::string out;
  for (std::size_t k = 0; k < count; ++k) out += (k == 0 ? "" : " ") + number(values[k]);
  return out;
}

// Seventeen significant digits bring any double back bit for bit, so 0.1 is written as
// 0.10000000000000001. The reader formats its value again with this function and compares the
// texts.
std::string experienceText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return text;
}

// A value must hold no line feed, since parseSave splits the file at each one.
struct Writer {
  std::string text;
  void field(const std::string& name, const std::string& value) { text += name + "=" + value + "\n"; }
};

// ---- reading ----

// The code of a character as the writer wrote it: the printable ASCII as itself, every other
// code as its picture.
int codeOfGlyph(char32_t cp) {
  // The code page turned round, built once at the first call: indexed by code point, -1 where no
  // code has that picture. It starts at code 1; code 0 travels as NullSymbol, which decodeText
  // handles before it asks here.
  static const std::vector<int16_t> codes = [] {
    std::vector<int16_t> table;
    for (int c = 1; c < 256; ++c) {
      char32_t glyph = cp437::CodePoints[c];
      if (glyph >= table.size()) table.resize(glyph + 1, -1);
      table[glyph] = static_cast<int16_t>(c);
    }
    return table;
  }();
  return cp < codes.size() ? codes[cp] : -1;
}

// The code page 437 text of a written text; false for anything the writer never writes.
bool decodeText(const std::string& utf8, std::string& out) {
  out.clear();
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t cp = 0;
    int extra = cp437::utf8Lead(static_cast<unsigned char>(utf8[i]), cp);
    // At most two bytes may follow the lead byte, and they must lie inside the text. With two to
    // follow at index 0, a text of two bytes is refused (0 + 2 >= 2) and one of three passes.
    if (extra < 0 || extra > 2 || i + static_cast<std::size_t>(extra) >= utf8.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      auto b = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
      if ((b & 0xC0) != 0x80) return false;
      // Each following byte adds six bits. For U+2400, the bytes E2 90 80, the lead gives 2, then
      // 2 * 64 + 16 = 0x90, then 0x90 * 64 + 0 = 0x2400.
      cp = (cp << 6) | (b & 0x3F);
    }
    // The shortest form only, so that one text has one spelling.
    if ((extra == 1 && cp < 0x80) || (extra == 2 && cp < 0x800)) return false;
    i += 1 + static_cast<std::size_t>(extra);
    if (cp == NullSymbol) {
      out += '\0';
      continue;
    }
    // Control codes are written as their pictures, never as themselves.
    if (cp < 0x20 || cp == 0x7F) return false;
    int code = codeOfGlyph(cp);
    // A valid character outside the code page, such as the euro sign, ends here.
    if (code < 0) return false;
    out += static_cast<char>(code);
  }
  return true;
}

// Takes only the spelling number() writes: "0" passes; "07", "+7", " 7" and an empty text do not.
// Six digits at most keep the sum from overflowing. After false, value may hold a part or a number
// over the limit and must not be used.
bool wholeNumber(const std::string& text, unsigned limit, unsigned& value) {
  if (text.empty() || text.size() > 6 || (text.size() > 1 && text[0] == '0')) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + static_cast<unsigned>(c - '0');
  }
  return value <= limit;
}

// Wants exactly count numbers. On false, the values before the bad one have already been stored.
bool byteList(const std::string& text, uint8_t* values, std::size_t count) {
  std::size_t start = 0;
  for (std::size_t k = 0; k < count; ++k) {
    std::size_t end = text.find(' ', start);
    // A space must follow every number but the last, and none may follow that one. With count 2,
    // "3" fails at the first number, "3 12 " at the second; a double space leaves an empty piece,
    // which wholeNumber refuses.
    if ((k + 1 < count) != (end != std::string::npos)) return false;
    unsigned value = 0;
    if (!wholeNumber(text.substr(start, end == std::string::npos ? std::string::npos : end - start), 255, value))
      return false;
    values[k] = static_cast<uint8_t>(value);
    // After the last number end is npos and this wraps to 0, but the loop is over and start is not
    // read again.
    start = end + 1;
  }
  return true;
}

// The lines of one file, each taken in turn by its expected name.
struct Reader {
  std::vector<std::string> lines;
  std::size_t next = 0;
  // Once false it stays false, and take then hands out empty texts without moving on. That lets
  // readVersion1 run straight through and ask only at its end.
  bool good = true;

  std::string take(const std::string& name) {
    if (!good || next >= lines.size()) {
      good = false;
      return {};
    }
    const std::string& line = lines[next];
    // The length test comes first so that the character after the name exists. An empty value is
    // allowed ("log1=" gives an empty text); a longer name such as "rows=" does not pass for
    // "row".
    if (line.size() <= name.size() || line.compare(0, name.size(), name) != 0 || line[name.size()] != '=') {
      good = false;
      return {};
    }
    ++next;
    return line.substr(name.size() + 1);
  }
  unsigned takeNumber(const std::string& name, unsigned limit) {
    unsigned value = 0;
    std::string text = take(name);
    if (good && !wholeNumber(text, limit, value)) good = false;
    return value;
  }
  std::string takeText(const std::string& name) {
    std::string text;
    std::string raw = take(name);
    if (good && !decodeText(raw, text)) good = false;
    return text;
  }
  void takeBytes(const std::string& name, uint8_t* values, std::size_t count) {
    std::string text = take(name);
    if (good && !byteList(text, values, count)) good = false;
  }
};

// Must take the fields in the very order formatSave writes them. On false the game is half filled,
// so parseSave reads into a copy of its own.
bool readVersion1(Reader& r, SavedGame& g) {
  g.mapName = r.takeText("map");
  g.position.row = static_cast<uint8_t>(r.takeNumber("row", 255));
  g.position.column = static_cast<uint8_t>(r.takeNumber("column", 255));
  std::string facing = r.take("facing");
  // A value that is not exactly one character goes on as '?', so an empty one is never indexed;
  // whether the facing is a real one is decided in checkGame.
  g.position.facing = facingOfLetter(facing.size() == 1 ? facing[0] : '?');
  // Neither encoded nor decoded; checkGame compares it with the exact picture name of a known
  // item.
  g.cursorItem = r.take("cursor");
  g.allCharactersView = r.takeNumber("allCharactersView", 1) != 0;
  for (const NamedFlag& f : Flags)
    g.flags.*f.field = static_cast<uint8_t>(r.takeNumber(std::string("flag.") + f.name, 1));
  for (std::size_t k = 0; k < g.log.size(); ++k) g.log[k] = r.takeText("log" + number(static_cast<unsigned>(k + 1)));
  for (std::size_t n = 0; n < g.members.size(); ++n) {
    Character& c = g.members[n];
    std::string prefix = "member" + number(static_cast<unsigned>(n + 1)) + ".";
    c.name = r.takeText(prefix + "name");
    for (const NamedByte& b : Bytes) c.*b.field = static_cast<uint8_t>(r.takeNumber(prefix + b.name, 255));
    for (const NamedPair& p : Pairs) {
      uint8_t both[2]{};
      r.takeBytes(prefix + p.name, both, 2);
      (c.*p.field) = {both[0], both[1]};
    }
    r.takeBytes(prefix + "hands", c.hands.data(), c.hands.size());
    for (std::size_t row = 0; row < c.backpack.size(); ++row)
      r.takeBytes(prefix + "backpack" + number(static_cast<unsigned>(row + 1)), c.backpack[row].data(),
                  c.backpack[row].size());
    r.takeBytes(prefix + "equipment", c.equipment.data(), c.equipment.size());
    std::string experience = r.take(prefix + "experience");
    char* end = nullptr;
    c.experience = r.good && !experience.empty() ? std::strtod(experience.c_str(), &end) : 0;
    // strtod also takes other spellings, so the value is written again and compared: "1.50" reads
    // as 1.5, comes back as "1.5" and is refused. An empty or missing field leaves end null. A
    // "nan" can get through here, which is why checkGame asks for a finite number.
    if (end == nullptr || *end != '\0' || experience != experienceText(c.experience)) r.good = false;
  }
  unsigned count = r.takeNumber("lines", MapLinesLimit);
  g.map.clear();
  // Stops at the first bad line instead of running on to the count.
  for (unsigned k = 1; k <= count && r.good; ++k) g.map.push_back(r.takeText("line" + number(k)));
  // Lines left over are refused too, so nothing in a file goes unread.
  return r.good && r.next == r.lines.size();
}

bool isOpen(uint8_t code) { return mapCharacterIsOpen(code); }

// The map line of a row: the first line past the two headers that starts with its code.
const std::string* rowLine(const std::vector<std::string>& map, unsigned row) {
  // Row 0 is the line starting with '0' (48), row 5 with '5' (53), row 10 with ':' (58). The
  // result points into the map and lasts only as long as that is unchanged.
  for (std::size_t k = 2; k < map.size(); ++k)
    if (!map[k].empty() && static_cast<uint8_t>(map[k][0]) == 48 + row) return &map[k];
  return nullptr;
}

// 0, the empty place, counts as known; where an item must be present the caller tests for 0
// itself.
bool knownItem(uint8_t item) { return item <= ItemCount; }

}  // namespace

// Starts from all ones and inverts at the end, as the common CRC-32 does: "123456789" gives
// CBF43926, an empty text 0.
uint32_t crc32(const std::string& bytes) {
  static const std::array<uint32_t, 256> table = crcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (char b : bytes) c = table[(c ^ static_cast<uint8_t>(b)) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// The same game always gives the same text; quickLoad relies on this when it compares two texts to
// see whether the game has changed. A change of names, order or spelling here needs a new version
// with its own reader.
std::string formatSave(const SavedGame& g) {
  Writer w;
  w.text = Magic + number(SaveFormatVersion) + "\n";
  w.field("map", encodeText(g.mapName));
  w.field("row", number(g.position.row));
  w.field("column", number(g.position.column));
  w.field("facing", std::string(1, facingLetter(g.position.facing)));
  w.field("cursor", g.cursorItem);
  w.field("allCharactersView", g.allCharactersView ? "1" : "0");
  for (const NamedFlag& f : Flags) w.field(std::string("flag.") + f.name, number(g.flags.*f.field));
  for (std::size_t k = 0; k < g.log.size(); ++k)
    w.field("log" + number(static_cast<unsigned>(k + 1)), encodeText(g.log[k]));
  for (std::size_t n = 0; n < g.members.size(); ++n) {
    const Character& c = g.members[n];
    std::string prefix = "member" + number(static_cast<unsigned>(n + 1)) + ".";
    w.field(prefix + "name", encodeText(c.name));
    for (const NamedByte& b : Bytes) w.field(prefix + b.name, number(c.*b.field));
    for (const NamedPair& p : Pairs)
      w.field(prefix + p.name, number((c.*p.field).current) + " " + number((c.*p.field).maximum));
    w.field(prefix + "hands", numbers(c.hands.data(), c.hands.size()));
    for (std::size_t row = 0; row < c.backpack.size(); ++row)
      w.field(prefix + "backpack" + number(static_cast<unsigned>(row + 1)),
              numbers(c.backpack[row].data(), c.backpack[row].size()));
    w.field(prefix + "equipment", numbers(c.equipment.data(), c.equipment.size()));
    w.field(prefix + "experience", experienceText(c.experience));
  }
  w.field("lines", number(static_cast<unsigned>(g.map.size())));
  for (std::size_t k = 0; k < g.map.size(); ++k)
    w.field("line" + number(static_cast<unsigned>(k + 1)), encodeText(g.map[k]));
  char crc[16];
  // Covers every byte so far, the version line and the last line feed included, so it must come
  // after all other fields. Always eight upper-case digits, since parseSave compares the line as
  // text.
  std::snprintf(crc, sizeof crc, "%08X", crc32(w.text));
  w.field("crc32", crc);
  return w.text;
}

// The caller's game is assigned only at the very end; on any problem it keeps what it held.
SaveProblem parseSave(const std::string& text, const std::vector<std::string>& delivered, SavedGame& game) {
  if (text.compare(0, Magic.size(), Magic) != 0) return SaveProblem::NotASave;
  std::size_t firstEnd = text.find('\n');
  unsigned version = 0;
  if (firstEnd == std::string::npos) return SaveProblem::Damaged;
  std::string versionText = text.substr(Magic.size(), firstEnd - Magic.size());
  // A version with something after it is a save whose line ends a tool has changed.
  if (!versionText.empty() && versionText.back() == '\r') return SaveProblem::Damaged;
  if (!wholeNumber(versionText, 999999, version) || version == 0) return SaveProblem::NotASave;
  // Judged before the checksum, so a newer save is named as such even if the rest of its layout is
  // unknown here.
  if (version > static_cast<unsigned>(SaveFormatVersion)) return SaveProblem::NewerFormat;

  // The checksum line closes the file: anything cut off or changed before it shows there.
  if (text.size() < 2 || text.back() != '\n') return SaveProblem::Damaged;
  // Searching from the last character but one skips the closing line feed. In "ab\ncd\n" (6
  // characters) the search from 4 finds 2, so the last line starts at 3. With only one line rfind
  // gives npos and this becomes 0.
  std::size_t lastStart = text.rfind('\n', text.size() - 2) + 1;
  const std::string crcLine = text.substr(lastStart, text.size() - 1 - lastStart);
  char expected[24];
  std::snprintf(expected, sizeof expected, "crc32=%08X", crc32(text.substr(0, lastStart)));
  // The first test refuses a file whose only line is the version line.
  if (lastStart <= firstEnd || crcLine != expected) return SaveProblem::Damaged;

  Reader r;
  std::size_t start = firstEnd + 1;
  while (start < lastStart) {
    // Always found: the character just before lastStart is a line feed.
    std::size_t end = text.find('\n', start);
    r.lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  SavedGame read{};
  bool good = false;
  // A raised SaveFormatVersion needs its case here, or files of that version end as Damaged.
  switch (version) {
    case 1:
      good = readVersion1(r, read);
      break;
    default:
      break;
  }
  if (!good) return SaveProblem::Damaged;
  if (SaveProblem p = checkGame(read, delivered); p != SaveProblem::None) return p;
  game = read;
  return SaveProblem::None;
}

// Reports the first broken rule it meets and changes nothing.
SaveProblem checkGame(const SavedGame& g, const std::vector<std::string>& delivered) {
  // The labyrinth first: the position is judged on it.
  if (g.mapName != "001" || g.map.size() != delivered.size() || g.map.size() < 2) return SaveProblem::MapDiffers;
  for (std::size_t k = 0; k < g.map.size(); ++k) {
    const std::string& saved = g.map[k];
    const std::string& shipped = delivered[k];
    if (saved.size() != shipped.size() || saved.size() > MapLineLimit) return SaveProblem::MapDiffers;
    for (std::size_t i = 0; i < saved.size(); ++i) {
      // Only a square an event opens can have changed, and only to open; the headers and row
      // codes never change.
      bool opened = k >= 2 && i >= 1 && saved[i] == ' ' && !saved.empty() &&
                    eventOpensSquare(static_cast<uint8_t>(saved[0]) - 48u, static_cast<unsigned>(i - 1));
      // Character 0 is the row code, so index i is column i - 1: a blank at index 4 of the line
      // starting with '5' is allowed where it differs only if an event opens row 5, column 3.
      if (saved[i] != shipped[i] && !opened) return SaveProblem::MapDiffers;
    }
  }
  const LabPosition& p = g.position;
  if (facingLetter(p.facing) == 0) return SaveProblem::UnknownFacing;
  // 48 + 207 = 255 is the last row code a byte can hold. Row 207 itself still fails below, as no
  // line can start with the code of row 208.
  const std::string* line = p.row <= 207 ? rowLine(g.map, p.row) : nullptr;
  std::size_t at = static_cast<std::size_t>(p.column) + 1;
  if (line == nullptr || p.column < 1 || at >= line->size() || !isOpen(static_cast<uint8_t>((*line)[at])))
    return SaveProblem::OutsideMap;
  // The edge of the map is a wall (column 0 is refused above): a party there could step off it.
  if (!rowLine(g.map, p.row - 1u) || !rowLine(g.map, p.row + 1u) || at + 1 >= line->size())
    return SaveProblem::OutsideMap;

  if (g.cursorItem != "000") {
    uint8_t item = itemFromPictureName(g.cursorItem);
    // The name is built again from the item, so a second spelling of the same item is refused.
    if (item == 0 || !knownItem(item) || itemPictureName(item) != g.cursorItem) return SaveProblem::UnknownItem;
  }
  for (const Character& c : g.members) {
    if (c.name.size() > NameLength) return SaveProblem::NameTooLong;
    for (char ch : c.name)
      if (static_cast<uint8_t>(ch) < 32) return SaveProblem::NameTooLong;
    for (uint8_t item : c.hands)
      if (!knownItem(item)) return SaveProblem::UnknownItem;
    for (const auto& row : c.backpack)
      for (uint8_t item : row)
        if (!knownItem(item)) return SaveProblem::UnknownItem;
    unsigned protection = 0;
    for (std::size_t slot = 0; slot < c.equipment.size(); ++slot) {
      uint8_t item = c.equipment[slot];
      // Slots count from 0 here but from 1 in equipmentSlotOf: an item at index 0 must belong to
      // slot 1.
      if (item != 0 && (!knownItem(item) || equipmentSlotOf(item) != slot + 1)) return SaveProblem::UnknownItem;
      protection += protectionValue(item);
    }
    // The stored protection must equal the sum over the equipment. The sum is kept wider than a
    // byte, so 256 does not pass for 0.
    if (c.protection != protection) return SaveProblem::ValueOutOfRange;
    if (c.race < 10 || c.race > 19 || c.profession < 10 || c.profession > 19) return SaveProblem::ValueOutOfRange;
    if ((c.sex != SexMale && c.sex != SexFemale) || c.portrait < 1 || c.portrait > 3)
      return SaveProblem::ValueOutOfRange;
    for (const ValuePair* v : {&c.health, &c.stamina, &c.magic})
      if (v->current > v->maximum) return SaveProblem::ValueOutOfRange;
    // Together with the test above this bounds the current values as well.
    if (c.health.maximum > HealthGiven || c.stamina.maximum > StaminaGiven || c.magic.maximum > MagicGiven)
      return SaveProblem::ValueOutOfRange;
    for (uint8_t base : {c.strength, c.intelligence, c.dexterity, c.speed, c.karma})
      if (base < LowestBaseValue || base > HighestBaseValue) return SaveProblem::ValueOutOfRange;
    // The finite test is needed: a NaN is neither below 0 nor above the limit and would pass the
    // other two.
    if (!std::isfinite(c.experience) || c.experience < 0 || c.experience > ExperienceLimit)
      return SaveProblem::ValueOutOfRange;
  }
  for (const std::string& text : g.log)
    if (text.size() > LogLineLength) return SaveProblem::ValueOutOfRange;
  return SaveProblem::None;
}
