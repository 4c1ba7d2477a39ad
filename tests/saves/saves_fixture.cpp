// saves_fixture.cpp -- a game of known values in a copy of the game directory, and its save file.
#include "saves/saves_fixture.h"

#include <cstdio>

#include "party/catalogue.h"
#include "platform/files/cp437.h"
#include "platform/files/playerfiles.h"
#include "screen/gamefiles.h"
#include "screen/messagelog.h"

// Prepares a running game with preset values and edits save text for tests that need a damaged
// file. SetUp opens graphics on the copied game directory, reads the map into delivered, then
// fills game from it and from constants. withLine changes one field's line and passes the text to
// resigned, which computes the checksum again.
void SavesTest::SetUp() {
  startInGraphicsMode(dir.path, dir.setup());
  harnessRun([&] { ASSERT_TRUE(readMapLines(picPath("001.LAB"), delivered)); });
  ASSERT_GT(delivered.size(), 20u);
  dir.write("TEMPORY/001.LAB", dir.read("PIC/001.LAB"));
  game.mapName = "001";
  // The file in TEMPORY keeps the delivered bytes; only this copy changes. From row 2 on, a row
  // starting with '9' (48 + 9 = 57) gets a blank in column 9.
  game.map = delivered;
  // The iron gate opened, as the rewrite leaves it.
  for (std::size_t k = 2; k < game.map.size(); ++k)
    if (game.map[k][0] == static_cast<char>(48 + 9)) game.map[k][9] = ' ';
  game.position = {9, 8, Facing::East};
  const char* names[] = {"Tisi", "Malth", "Elster", "Monica", "Karoline", "Haasi"};
  for (std::size_t n = 0; n < 6; ++n) {
    Character& c = game.members[n];
    c = {};
    c.name = names[n];
    c.race = static_cast<uint8_t>(14 + n % 5);
    c.profession = static_cast<uint8_t>(10 + n);
    c.sex = n < 3 ? SexMale : SexFemale;
    c.portrait = static_cast<uint8_t>(1 + n % 3);
    c.strength = 8;
    c.intelligence = 17;
    c.dexterity = 9;
    c.speed = 12;
    c.karma = 15;
    c.health = {static_cast<uint8_t>(80 - n), 100};
    c.stamina = {100, 100};
    c.magic = {0, 0};
    c.hands = {static_cast<uint8_t>(1 + n), 0};
    c.backpack[1][6] = ItemCount;
    c.experience = 0;
  }
  game.members[0].name = "Äöü ßé";  // code page 437 letters, as a rename may give them
  // The UTF-8 literal takes 11 bytes, the converted name 6, one for each character.
  game.members[0].name = cp437::fromUtf8(game.members[0].name);
  game.members[0].backpack[0][0] = ItemLamp;
  game.members[2].experience = 12.5;
  // One item worn in every slot, with the protection the inventory sums up.
  for (uint8_t slot = 1; slot <= 4; ++slot)
    for (uint8_t item = 1; item <= ItemCount; ++item)
      if (equipmentSlotOf(item) == slot) {
        // Slots count from 1, the array from 0. The break below keeps the first matching item, so
        // a slot adds its protection once.
        game.members[1].equipment[slot - 1u] = item;
        game.members[1].protection = static_cast<uint8_t>(game.members[1].protection + protectionValue(item));
        break;
      }
  game.cursorItem = "043";
  game.flags = {};
  game.flags.ironGateClosed = 0;
  game.flags.latticeGateClosed = 1;
  game.flags.keyFound = 1;
  game.log = {
      LogSeparator,       cp437::fromUtf8("Ihr schafft es dir Tür zu knacken. "), "", "Bewegt.", std::string(51, 'x'),
      "Spiel gespeichert"};
  game.allCharactersView = false;
}

std::string SavesTest::saveFolder() const { return saveFolderPath(); }

std::string SavesTest::resigned(const std::string& text) {
  // Searching from the end passes over the same text in an earlier line.
  std::size_t last = text.rfind("crc32=");
  std::string body = text.substr(0, last);
  char line[24];
  std::snprintf(line, sizeof line, "crc32=%08X\n", crc32(body));
  return body + line;
}

std::string SavesTest::withLine(const std::string& text, const std::string& field, const std::string& line) {
  // The leading newline ties the match to a line's start, so "x" does not match "max=". The text's
  // very first line is therefore not found.
  std::size_t at = text.find("\n" + field + "=");
  if (at == std::string::npos) {
    ADD_FAILURE() << "no field " << field;
    return text;
  }
  std::size_t end = text.find('\n', at + 1);
  return resigned(text.substr(0, at + 1) + (line.empty() ? "" : line + "\n") + text.substr(end + 1));
}
