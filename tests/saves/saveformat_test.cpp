// saveformat_test.cpp -- the save file: what it keeps, what it refuses, and that a refusal changes nothing.
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "saves/saves_fixture.h"

namespace {

// Compares two games through their save text, so every value that is saved counts, and a value
// that formatSave left out would go unnoticed.
bool sameGame(const SavedGame& a, const SavedGame& b) { return formatSave(a) == formatSave(b); }

}  // namespace

TEST_F(SavesTest, AGameComesBackWithEveryValue) {
  std::string text = formatSave(game);
  // Starts out zeroed, so the values expected below can only have come from the text.
  SavedGame read{};
  ASSERT_EQ(parseSave(text, delivered, read), SaveProblem::None) << text;
  EXPECT_EQ(read.map, game.map);
  // Literal numbers here and below pin the fixture's values as well; comparing with the fixture
  // alone would also pass if both sides were wrong in the same way.
  EXPECT_EQ(read.position.row, 9);
  EXPECT_EQ(read.position.column, 8);
  EXPECT_EQ(read.position.facing, Facing::East);
  EXPECT_EQ(read.cursorItem, "043");
  EXPECT_EQ(read.log, game.log);
  EXPECT_EQ(read.flags.latticeGateClosed, 1);
  EXPECT_EQ(read.flags.keyFound, 1);
  EXPECT_EQ(read.flags.ironGateClosed, 0);
  for (std::size_t n = 0; n < 6; ++n) {
    SCOPED_TRACE(n);
    const Character &was = game.members[n], &is = read.members[n];
    EXPECT_EQ(is.name, was.name);
    EXPECT_EQ(is.race, was.race);
    EXPECT_EQ(is.profession, was.profession);
    EXPECT_EQ(is.sex, was.sex);
    EXPECT_EQ(is.portrait, was.portrait);
    EXPECT_EQ(is.karma, was.karma);
    EXPECT_EQ(is.health.current, was.health.current);
    EXPECT_EQ(is.hands, was.hands);
    EXPECT_EQ(is.backpack, was.backpack);
    EXPECT_EQ(is.equipment, was.equipment);
    EXPECT_EQ(is.protection, was.protection);
    EXPECT_EQ(is.experience, was.experience);
  }
  // Read and written again, the file is the same to the byte.
  EXPECT_EQ(formatSave(read), text);
}

TEST_F(SavesTest, TheFileIsPlainTextWithItsFormatFirstAndItsChecksumLast) {
  std::string text = formatSave(game);
  // Searching backwards from position 0 can match only at the very start, so this asks whether the
  // text begins with the format line.
  EXPECT_EQ(text.rfind("tarvosk save 1\n", 0), 0u);
  EXPECT_NE(text.find("\nrow=9\n"), std::string::npos);
  EXPECT_NE(text.find("\nmember1.name=Äöü ßé\n"), std::string::npos) << "names in UTF-8";
  EXPECT_NE(text.find("\nlog2=Ihr schafft es dir Tür zu knacken. \n"), std::string::npos) << "trailing space kept";
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::size_t last = text.rfind("crc32=");
  ASSERT_NE(last, std::string::npos);
  // Signing the text again must yield the same last line, which means the checksum already there
  // is the right one.
  EXPECT_EQ(text.substr(last), resigned(text).substr(last));
  // Fixes the length of the last line: the key, eight digits and the line end, 15 bytes together,
  // with nothing after them.
  EXPECT_EQ(text.size() - last, std::string("crc32=01234567\n").size());
  EXPECT_LT(text.size(), 16u * 1024u);
}

// A refused file: what it is, how it is made from a good file, and why it is refused.
struct Made {
  std::string good;                    // the fixture's game as its file
  std::vector<std::string> delivered;  // the map as the game ships it
  SavedGame game;                      // the fixture's game itself
};
// The file is made by a function because the table is built before any fixture exists; the good
// file reaches it only when the test runs. The description also becomes the test's name, so two
// rows must still differ once everything but letters and digits is dropped.
struct RefusedFile {
  const char* what;
  std::function<std::string(const Made&)> make;
  SaveProblem problem;
};

// Puts the given text in place of a field's line. An empty text removes the line, and a text with
// a line break inside adds one, as the missing and the unknown field show. The result carries a
// fitting checksum, so the changed value itself is what gets refused.
std::string withLine(const std::string& text, const std::string& field, const std::string& line) {
  return SavesTest::withLine(text, field, line);
}
std::string resigned(const std::string& text) { return SavesTest::resigned(text); }

// Changes one bit in the middle and keeps the old checksum, so the checksum has to catch it.
std::string flippedByte(const std::string& good) {
  std::string flipped = good;
  flipped[good.size() / 2] ^= 0x01;
  return flipped;
}
// Every line end becomes two characters, as a transfer in text mode might do, and the checksum is
// left as it was.
std::string withCrLf(const std::string& good) {
  std::string crlf;
  for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return crlf;
}
std::string swappedFields(const std::string& good) {
  std::string swapped = good;
  // The 15 bytes are the two lines together, 6 for the row and 9 for the column. They must stand
  // in the file exactly so, with the fixture at 9,8, or replace would throw. The new checksum
  // leaves the order of the fields as the only thing wrong.
  swapped.replace(swapped.find("row=9\ncolumn=8\n"), 15, "column=8\nrow=9\n");
  return resigned(swapped);
}
// The game with the square of the map opened (a space), as its file.
std::string openedAt(SavedGame game, unsigned row, unsigned column) {
  // The first two map lines carry no row code and are skipped. After them the first character is
  // 48 plus the row, so row 9 is '9' and row 12 is '<', and the squares follow it: column 10
  // stands at index 11. The cast to unsigned keeps codes above 127 from comparing as negative. The
  // game comes in by value, so the caller's map stays as it was.
  for (std::size_t k = 2; k < game.map.size(); ++k)
    if (static_cast<uint8_t>(game.map[k][0]) == 48 + row) game.map[k][column + 1] = ' ';
  return formatSave(game);
}

// The expected reasons show the order of the checks. A newer version is told as such although its
// checksum no longer fits, so the version is judged before the checksum. Text cut or altered
// without a new checksum is Damaged, and so is a well-signed file whose fields are missing, out of
// order or badly written. The finer reasons need a file that reads properly but describes an
// impossible game. Many rows sit just past a limit: 256 for a byte, item 111 after the valid 110,
// health 101 of 100.
const RefusedFile RefusedFiles[] = {
    {"empty", [](const Made&) { return ""; }, SaveProblem::NotASave},
    {"another file", [](const Made&) { return "[tarvosk]\nlanguage=en\n"; }, SaveProblem::NotASave},
    {"no version", [](const Made& m) { return resigned("tarvosk save x\n" + m.good.substr(m.good.find('\n') + 1)); },
     SaveProblem::NotASave},
    {"a newer format", [](const Made& m) { return "tarvosk save 2\n" + m.good.substr(m.good.find('\n') + 1); },
     SaveProblem::NewerFormat},
    {"truncated", [](const Made& m) { return m.good.substr(0, m.good.size() / 2); }, SaveProblem::Damaged},
    {"last line cut", [](const Made& m) { return m.good.substr(0, m.good.size() - 1); }, SaveProblem::Damaged},
    {"a flipped byte", [](const Made& m) { return flippedByte(m.good); }, SaveProblem::Damaged},
    {"line ends changed", [](const Made& m) { return withCrLf(m.good); }, SaveProblem::Damaged},
    {"a field missing", [](const Made& m) { return withLine(m.good, "member3.karma", ""); }, SaveProblem::Damaged},
    {"a field unknown", [](const Made& m) { return withLine(m.good, "row", "row=9\nmood=fine"); },
     SaveProblem::Damaged},
    {"fields swapped", [](const Made& m) { return swappedFields(m.good); }, SaveProblem::Damaged},
    {"a number with a leading zero", [](const Made& m) { return withLine(m.good, "row", "row=09"); },
     SaveProblem::Damaged},
    {"a number too large", [](const Made& m) { return withLine(m.good, "row", "row=256"); }, SaveProblem::Damaged},
    {"a text not UTF-8", [](const Made& m) { return withLine(m.good, "log1", "log1=\xC3"); }, SaveProblem::Damaged},
    {"a raw control code", [](const Made& m) { return withLine(m.good, "log1", "log1=a\tb"); }, SaveProblem::Damaged},
    {"one backpack slot short",
     [](const Made& m) { return withLine(m.good, "member1.backpack1", "member1.backpack1=110 0 0 0 0 0"); },
     SaveProblem::Damaged},
    {"inside a wall", [](const Made& m) { return withLine(m.good, "row", "row=0"); }, SaveProblem::OutsideMap},
    {"on a gate still closed", [](const Made& m) { return withLine(m.good, "column", "column=24"); },
     SaveProblem::OutsideMap},
    {"beyond the map's rows", [](const Made& m) { return withLine(m.good, "row", "row=200"); },
     SaveProblem::OutsideMap},
    {"beyond the line's end", [](const Made& m) { return withLine(m.good, "column", "column=255"); },
     SaveProblem::OutsideMap},
    {"facing nowhere", [](const Made& m) { return withLine(m.good, "facing", "facing=X"); },
     SaveProblem::UnknownFacing},
    {"facing two ways", [](const Made& m) { return withLine(m.good, "facing", "facing=NO"); },
     SaveProblem::UnknownFacing},
    {"an item past the catalogue",
     [](const Made& m) { return withLine(m.good, "member1.hands", "member1.hands=111 0"); }, SaveProblem::UnknownItem},
    {"an unknown item carried", [](const Made& m) { return withLine(m.good, "cursor", "cursor=200"); },
     SaveProblem::UnknownItem},
    {"a carried item misnamed", [](const Made& m) { return withLine(m.good, "cursor", "cursor=43"); },
     SaveProblem::UnknownItem},
    {"a weapon worn on the head",
     [](const Made& m) { return withLine(m.good, "member2.equipment", "member2.equipment=1 0 0 0"); },
     SaveProblem::UnknownItem},
    {"a name too long", [](const Made& m) { return withLine(m.good, "member4.name", "member4.name=Zwölfbuchsta"); },
     SaveProblem::NameTooLong},
    {"a name with a null", [](const Made& m) { return withLine(m.good, "member4.name", "member4.name=A\xE2\x90\x80"); },
     SaveProblem::NameTooLong},
    {"a map line fewer",
     [](const Made& m) {
       // The count and the lines must shrink together, or the file would contradict itself before
       // its map was ever compared. Lines are numbered from 1, so the size of the delivered map is
       // also the number of its last line.
       return withLine(withLine(m.good, "lines", "lines=" + std::to_string(m.delivered.size() - 1)),
                       "line" + std::to_string(m.delivered.size()), "");
     },
     SaveProblem::MapDiffers},
    {"a wall added",
     [](const Made& m) { return withLine(m.good, "line14", "line14=" + std::string(m.delivered[13].size(), 'X')); },
     SaveProblem::MapDiffers},
    {"another map", [](const Made& m) { return withLine(m.good, "map", "map=002"); }, SaveProblem::MapDiffers},
    {"a race unknown", [](const Made& m) { return withLine(m.good, "member5.race", "member5.race=9"); },
     SaveProblem::ValueOutOfRange},
    {"a sex unknown", [](const Made& m) { return withLine(m.good, "member5.sex", "member5.sex=12"); },
     SaveProblem::ValueOutOfRange},
    {"more health than its maximum",
     [](const Made& m) { return withLine(m.good, "member6.health", "member6.health=101 100"); },
     SaveProblem::ValueOutOfRange},
    {"protection that was never summed",
     [](const Made& m) { return withLine(m.good, "member2.protection", "member2.protection=0"); },
     SaveProblem::ValueOutOfRange},
    {"a log line too long", [](const Made& m) { return withLine(m.good, "log6", "log6=" + std::string(52, 'y')); },
     SaveProblem::ValueOutOfRange},
    {"experience not a number",
     [](const Made& m) { return withLine(m.good, "member1.experience", "member1.experience=nan"); },
     SaveProblem::ValueOutOfRange},
    {"experience negative",
     [](const Made& m) { return withLine(m.good, "member1.experience", "member1.experience=-1"); },
     SaveProblem::ValueOutOfRange},
    {"a flag of two", [](const Made& m) { return withLine(m.good, "flag.keyFound", "flag.keyFound=2"); },
     SaveProblem::Damaged},
    {"a square opened that no event opens", [](const Made& m) { return openedAt(m.game, 12, 10); },
     SaveProblem::MapDiffers},
    {"a wall of the edge opened", [](const Made& m) { return openedAt(m.game, 9, 47); }, SaveProblem::MapDiffers},
    {"a health maximum above what the game gives",
     [](const Made& m) { return withLine(m.good, "member6.health", "member6.health=100 101"); },
     SaveProblem::ValueOutOfRange},
    {"a stamina maximum above what the game gives",
     [](const Made& m) { return withLine(m.good, "member3.stamina", "member3.stamina=100 250"); },
     SaveProblem::ValueOutOfRange},
    {"magic the game never gives", [](const Made& m) { return withLine(m.good, "member1.magic", "member1.magic=1 1"); },
     SaveProblem::ValueOutOfRange},
    {"a strength above every roll",
     [](const Made& m) { return withLine(m.good, "member2.strength", "member2.strength=18"); },
     SaveProblem::ValueOutOfRange},
    {"a karma below every roll", [](const Made& m) { return withLine(m.good, "member4.karma", "member4.karma=7"); },
     SaveProblem::ValueOutOfRange},
    {"a facing in lower case", [](const Made& m) { return withLine(m.good, "facing", "facing=n"); },
     SaveProblem::UnknownFacing},
};

// Joins the fixture's game and delivered map with one row of the table as the parameter.
class RefusedFileTest : public SavesTest, public ::testing::WithParamInterface<RefusedFile> {};

// Each refused file reports on its own: the reason the player is told, and a game untouched.
TEST_P(RefusedFileTest, IsRefusedForItsReasonAndTheGameIsUntouched) {
  const Made made{formatSave(game), delivered, game};
  SavedGame before = game;
  // The target stands on row 11 while the files are made from a game on row 9. If it equalled that
  // game, a parser that filled it in before refusing could go unnoticed, since most of the refused
  // files hold the same values.
  before.position.row = 11;
  SavedGame target = before;
  EXPECT_EQ(parseSave(GetParam().make(made), delivered, target), GetParam().problem);
  // The target must be unchanged whichever check refused the file, the late ones on the map and
  // the members included.
  EXPECT_TRUE(sameGame(target, before));
}

INSTANTIATE_TEST_SUITE_P(EveryRefusedFile, RefusedFileTest, ::testing::ValuesIn(RefusedFiles),
                         [](const ::testing::TestParamInfo<RefusedFile>& row) {
                           // GoogleTest wants names without spaces or punctuation, so each
                           // description is joined into one word with a capital after every gap:
                           // "a flipped byte" becomes AFlippedByte, and "beyond the map's rows"
                           // becomes BeyondTheMapSRows.
                           std::string name;
                           bool upper = true;
                           for (const char* c = row.param.what; *c != '\0'; ++c) {
                             // The character functions are undefined for negative values, which a
                             // plain char may hold, hence the casts to unsigned.
                             if (std::isalnum(static_cast<unsigned char>(*c)) == 0) {
                               upper = true;
                               continue;
                             }
                             name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
                             upper = false;
                           }
                           return name;
                         });

// A space is accepted only on squares that an event can open. The two opened here pass, while the
// table above has 12,10 and the edge square 9,47 refused.
TEST_F(SavesTest, AnOpenedSquareIsTheOnlyChangeTheMapMayShow) {
  SavedGame opened = game;
  // The lattice gate and a stone opened as well: still the same labyrinth.
  for (std::size_t k = 2; k < opened.map.size(); ++k) {
    // Index 25 is column 24, as the row code takes index 0: the lattice gate at 9,24. In the same
    // way index 24 in the next line is column 23, the stone at 11,23.
    if (opened.map[k][0] == static_cast<char>(48 + 9)) opened.map[k][25] = ' ';
    if (opened.map[k][0] == static_cast<char>(48 + 11)) opened.map[k][24] = ' ';
  }
  // The check is called on the game itself, without a file between, so neither format nor checksum
  // plays a part.
  EXPECT_EQ(checkGame(opened, delivered), SaveProblem::None);
  SavedGame headerChanged = game;
  headerChanged.map[0][0] = ' ';
  EXPECT_EQ(checkGame(headerChanged, delivered), SaveProblem::MapDiffers);
  SavedGame rowCodeChanged = game;
  // The same blank that opens a square is refused in index 0, because that place holds the row
  // code and is no square.
  rowCodeChanged.map[5][0] = ' ';
  EXPECT_EQ(checkGame(rowCodeChanged, delivered), SaveProblem::MapDiffers);
}

TEST_F(SavesTest, TheChecksumIsTheCommonCrc32) {
  EXPECT_EQ(crc32(""), 0u);
  // This is the published check value of CRC-32 for these nine digits; a different polynomial, bit
  // order or final inversion would give another number, and saves already written would then read
  // as damaged.
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
}
