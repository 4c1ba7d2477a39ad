// saveformat_test.cpp -- the save file: what it keeps, what it refuses, and that a refusal changes nothing.
#include <string>

#include "saves/saves_fixture.h"

namespace {

// Turns the fixture's game into save text, reads it back, and feeds the parser altered texts to
// see which problem it reports. Most of the altered texts are signed again through the fixture, so
// that the checksum fits and a later check has to answer. A refused text must leave the caller's
// game as it was; this helper judges that by comparing both games in written form, so a member
// that formatSave leaves out would go unnoticed. The map rules are also tried directly through
// checkGame, and the checksum against known values.
bool sameGame(const SavedGame& a, const SavedGame& b) { return formatSave(a) == formatSave(b); }

}  // namespace

// Compares member by member instead of through sameGame, which formats both sides and would miss a
// value that the format drops.
TEST_F(SavesTest, AGameComesBackWithEveryValue) {
  std::string text = formatSave(game);
  // Starts out empty, so a nonzero value that parseSave fails to fill in shows up as a difference.
  SavedGame read{};
  ASSERT_EQ(parseSave(text, delivered, read), SaveProblem::None) << text;
  EXPECT_EQ(read.map, game.map);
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
  // A backward search from position 0 can match only at the very start, so this is a prefix test.
  EXPECT_EQ(text.rfind("tarvosk save 1\n", 0), 0u);
  EXPECT_NE(text.find("\nrow=9\n"), std::string::npos);
  EXPECT_NE(text.find("\nmember1.name=Äöü ßé\n"), std::string::npos) << "names in UTF-8";
  EXPECT_NE(text.find("\nlog2=Ihr schafft es dir Tür zu knacken. \n"), std::string::npos) << "trailing space kept";
  EXPECT_EQ(text.find('\r'), std::string::npos);
  std::size_t last = text.rfind("crc32=");
  ASSERT_NE(last, std::string::npos);
  // resigned computes the checksum over what stands before the last crc32=, so equal tails mean
  // that the file's own checksum covers exactly that text.
  EXPECT_EQ(text.substr(last), resigned(text).substr(last));
  // The line takes 6 + 8 + 1 = 15 bytes; equal lengths show that nothing follows its line end.
  EXPECT_EQ(text.size() - last, std::string("crc32=01234567\n").size());
  EXPECT_LT(text.size(), 16u * 1024u);
}

TEST_F(SavesTest, ABrokenOrForeignFileIsRefusedAndTheGameIsUntouched) {
  const std::string good = formatSave(game);
  std::string flipped = good;
  // One bit changes while the checksum line stays as it was, so the two no longer agree.
  flipped[good.size() / 2] ^= 0x01;
  std::string crlf;
  for (char c : good) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::string lines = "lines=" + std::to_string(delivered.size());
  std::string swapped = good;
  // Both orders take 15 bytes, 6 for the row line and 9 for the column line. Signed again below,
  // the text has nothing wrong but the order of its fields.
  swapped.replace(swapped.find("row=9\ncolumn=8\n"), 15, "column=8\nrow=9\n");
  swapped = resigned(swapped);
  struct Case {
    const char* what;
    std::string text;
    SaveProblem problem;
  };
  // The expected problems also pin the order of the checks: the newer format keeps a checksum that
  // no longer fits and must still be reported as NewerFormat. Column 24 is character 25 of its row
  // line, the lattice gate, which the fixture leaves closed. Several values sit just past a limit:
  // 256 for a byte, health 101 of 100, a log line of 52 characters where the fixture's 51 pass.
  // Lines and members are numbered from 1, so line14 is delivered[13].
  const Case cases[] = {
      {"empty", "", SaveProblem::NotASave},
      {"another file", "[tarvosk]\nlanguage=en\n", SaveProblem::NotASave},
      {"no version", resigned("tarvosk save x\n" + good.substr(good.find('\n') + 1)), SaveProblem::NotASave},
      {"a newer format", "tarvosk save 2\n" + good.substr(good.find('\n') + 1), SaveProblem::NewerFormat},
      {"truncated", good.substr(0, good.size() / 2), SaveProblem::Damaged},
      {"last line cut", good.substr(0, good.size() - 1), SaveProblem::Damaged},
      {"a flipped byte", flipped, SaveProblem::Damaged},
      {"line ends changed", crlf, SaveProblem::Damaged},
      {"a field missing", withLine(good, "member3.karma", ""), SaveProblem::Damaged},
      {"a field unknown", withLine(good, "row", "row=9\nmood=fine"), SaveProblem::Damaged},
      {"fields swapped", swapped, SaveProblem::Damaged},
      {"a number with a leading zero", withLine(good, "row", "row=09"), SaveProblem::Damaged},
      {"a number too large", withLine(good, "row", "row=256"), SaveProblem::Damaged},
      {"a text not UTF-8", withLine(good, "log1", "log1=\xC3"), SaveProblem::Damaged},
      {"a raw control code", withLine(good, "log1", "log1=a\tb"), SaveProblem::Damaged},
      {"one backpack slot short", withLine(good, "member1.backpack1", "member1.backpack1=110 0 0 0 0 0"),
       SaveProblem::Damaged},
      {"inside a wall", withLine(good, "row", "row=0"), SaveProblem::OutsideMap},
      {"on a gate still closed", withLine(good, "column", "column=24"), SaveProblem::OutsideMap},
      {"beyond the map's rows", withLine(good, "row", "row=200"), SaveProblem::OutsideMap},
      {"beyond the line's end", withLine(good, "column", "column=255"), SaveProblem::OutsideMap},
      {"facing nowhere", withLine(good, "facing", "facing=X"), SaveProblem::OutsideMap},
      {"facing two ways", withLine(good, "facing", "facing=NO"), SaveProblem::OutsideMap},
      {"an item past the catalogue", withLine(good, "member1.hands", "member1.hands=111 0"), SaveProblem::UnknownItem},
      {"an unknown item carried", withLine(good, "cursor", "cursor=200"), SaveProblem::UnknownItem},
      {"a carried item misnamed", withLine(good, "cursor", "cursor=43"), SaveProblem::UnknownItem},
      {"a weapon worn on the head", withLine(good, "member2.equipment", "member2.equipment=1 0 0 0"),
       SaveProblem::UnknownItem},
      {"a name too long", withLine(good, "member4.name", "member4.name=Zwölfbuchsta"), SaveProblem::NameTooLong},
      {"a name with a null", withLine(good, "member4.name", "member4.name=A\xE2\x90\x80"), SaveProblem::NameTooLong},
      {"a map line fewer",
       withLine(withLine(good, "lines", "lines=" + std::to_string(delivered.size() - 1)),
                "line" + std::to_string(delivered.size()), ""),
       SaveProblem::MapDiffers},
      {"a wall added", withLine(good, "line14", "line14=" + std::string(delivered[13].size(), 'X')),
       SaveProblem::MapDiffers},
      {"another map", withLine(good, "map", "map=002"), SaveProblem::MapDiffers},
      {"a race unknown", withLine(good, "member5.race", "member5.race=9"), SaveProblem::ValueOutOfRange},
      {"a sex unknown", withLine(good, "member5.sex", "member5.sex=12"), SaveProblem::ValueOutOfRange},
      {"more health than its maximum", withLine(good, "member6.health", "member6.health=101 100"),
       SaveProblem::ValueOutOfRange},
      {"protection that was never summed", withLine(good, "member2.protection", "member2.protection=0"),
       SaveProblem::ValueOutOfRange},
      {"a log line too long", withLine(good, "log6", "log6=" + std::string(52, 'y')), SaveProblem::ValueOutOfRange},
      {"experience not a number", withLine(good, "member1.experience", "member1.experience=nan"),
       SaveProblem::ValueOutOfRange},
      {"experience negative", withLine(good, "member1.experience", "member1.experience=-1"),
       SaveProblem::ValueOutOfRange},
      {"a flag of two", withLine(good, "flag.keyFound", "flag.keyFound=2"), SaveProblem::Damaged},
  };
  ASSERT_NE(lines.size(), 0u);
  SavedGame before = game;
  // The good text has row 9, so a parser that stored the position before refusing would be
  // noticed.
  before.position.row = 11;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh copy for each case, so that a game spoiled by one refusal cannot make the next case
    // fail.
    SavedGame target = before;
    EXPECT_EQ(parseSave(c.text, delivered, target), c.problem);
    EXPECT_TRUE(sameGame(target, before));
  }
}

TEST_F(SavesTest, AnOpenedSquareIsTheOnlyChangeTheMapMayShow) {
  SavedGame opened = game;
  // The lattice gate and a stone opened as well: still the same labyrinth.
  for (std::size_t k = 2; k < opened.map.size(); ++k) {
    // A row line begins with its code, 48 plus the row number: '9' for row 9, ';' for row 11. The
    // squares follow, so index 25 is column 24, and a blank there is an open square.
    if (opened.map[k][0] == static_cast<char>(48 + 9)) opened.map[k][25] = ' ';
    if (opened.map[k][0] == static_cast<char>(48 + 11)) opened.map[k][24] = ' ';
  }
  EXPECT_EQ(checkGame(opened, delivered), SaveProblem::None);
  SavedGame headerChanged = game;
  // The same blank that opens a square is refused here and in the row code below, because neither
  // place is a square.
  headerChanged.map[0][0] = ' ';
  EXPECT_EQ(checkGame(headerChanged, delivered), SaveProblem::MapDiffers);
  SavedGame rowCodeChanged = game;
  rowCodeChanged.map[5][0] = ' ';
  EXPECT_EQ(checkGame(rowCodeChanged, delivered), SaveProblem::MapDiffers);
}

// The fixture signs altered texts with the program's own crc32, so a wrong algorithm could agree
// with itself in the other tests. Values known from outside settle it: 0xCBF43926 is the usual
// CRC-32 check value for these nine digits.
TEST_F(SavesTest, TheChecksumIsTheCommonCrc32) {
  EXPECT_EQ(crc32(""), 0u);
  EXPECT_EQ(crc32("123456789"), 0xCBF43926u);
}
