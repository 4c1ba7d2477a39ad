// viewfaces_test.cpp -- the special squares' faces over the view tile: which kind, where, and what hides them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "events/maprewrite.h"
#include "labyrinth/minimap.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "labyrinth/viewfaces.h"
#include "platform/video/graphics.h"
#include "support/game_dir.h"
#include "support/labyrinth_fixtures.h"

namespace {

// The places a face picture is drawn at, with their corner variants; each fixture picture
// is one pixel at the place's top-left, in a colour of its own.
struct Place {
  const char* code;
  int x, y;
  int variants;
};
const Place Places[] = {{"VL", 208, 82, 3}, {"VR", 321, 82, 3}, {"L1", 101, 21, 3}, {"R1", 432, 21, 3},
                        {"L2", 101, 82, 1}, {"LS", 208, 82, 1}, {"R2", 432, 82, 1}, {"RS", 376, 82, 1}};
const char* const KindCodes[] = {"EIS", "GIT", "GID", "STE", "FEL", "KIS", "MAL", "GER", "WAL", "WAS"};

uint8_t faceColour(std::size_t place, int variant) {
  return static_cast<uint8_t>(200 + 3 * place + static_cast<std::size_t>(variant));
}

// Which faces the view shows, as "VL1 L1:2 ..." in the order of Places.
std::string drawnFaces(uint8_t (*pixelAt)(int, int)) {
  std::string faces;
  for (std::size_t k = 0; k < std::size(Places); ++k)
    for (int variant = 0; variant < Places[k].variants; ++variant)
      if (pixelAt(Places[k].x, Places[k].y) == faceColour(k, variant)) {
        if (!faces.empty()) faces += ' ';
        faces += std::string(Places[k].code) + ":" + std::to_string(variant);
      }
  return faces;
}

// The squares around the party at row 11, column 6, as the party sees them when it looks
// towards `facing`: far row (ahead-left, ahead, ahead-right), near row (left, party, right);
// 'S' stands for the map byte `special`.
std::string mapSeenAs(const std::string& far, const std::string& near, Facing facing, char special = '\xFE') {
  std::vector<std::string> rows(30, std::string(40, '#'));
  rows[11][6] = ' ';
  for (int ahead = 0; ahead <= 1; ++ahead)
    for (int right = -1; right <= 1; ++right) {
      char c = (ahead == 1 ? far : near)[static_cast<std::size_t>(right + 1)];
      int dRow = facing == Facing::North   ? -ahead
                 : facing == Facing::East  ? right
                 : facing == Facing::South ? ahead
                                           : -right;
      int dColumn = facing == Facing::North   ? right
                    : facing == Facing::East  ? ahead
                    : facing == Facing::South ? -right
                                              : -ahead;
      if (ahead == 0 && right == 0) continue;
      rows[static_cast<std::size_t>(11 + dRow)][static_cast<std::size_t>(6 + dColumn)] = c;
    }
  // labFile turns '#' into the wall byte, so the special byte (the gate's is '#') goes in after.
  std::string map = labFile(rows);
  for (std::size_t at = map.find("\r\n0"); at < map.size(); ++at)
    if (map[at] == 'S') map[at] = special;
  return map;
}

class ViewFacesTest : public LabyrinthTest {
 protected:
  // The pictures of one kind, or of every kind when none is given.
  void writeFacePictures(const char* only = nullptr) {
    for (const char* kind : KindCodes)
      if (only == nullptr || std::string(only) == kind)
        for (std::size_t k = 0; k < std::size(Places); ++k)
          for (int variant = 0; variant < Places[k].variants; ++variant)
            writeFile(std::string("PIC/") + kind + Places[k].code + std::to_string(variant) + ".TIS",
                      tisBlock(1, 1, faceColour(k, variant)));
  }

  // Draws the view of this map from 11,6 and checks which faces show. The fixture's tiles are
  // small: what the case before drew is cleared first so that it cannot stay.
  void expectFacesSeen(const std::string& map, Facing facing, const std::string& faces) {
    writeMap(map);
    setLabPosition({11, 6, facing});
    RunResult r = run([] {
      setFill(0);
      drawBar(101, 21, 539, 349);
      redrawLabyrinth();
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(drawnFaces(pixel), faces);
  }
};

// 'S' a round stone, '#' a plain wall, ' ' open.
struct FaceCase {
  const char* what;
  const char* far;
  const char* near;
  const char* faces;
};
const FaceCase FaceCases[] = {
    {"stones all round", "SSS", "S S", "VL:1 VR:1 L1:1 R1:1"},
    {"stone ahead, slits behind the side stones", " S ", "S S", "VL:2 VR:2 L1:2 R1:2"},
    {"stone ahead, sides open", "SSS", "   ", "VL:0 VR:0 L2:0 R2:0"},
    {"a way between stones", "S S", "S S", "L1:0 R1:0 LS:0 RS:0"},
    {"stone ahead-left behind walls", "S##", "# #", ""},
    {"stone ahead-left, seen front and side", "S  ", "  #", "L2:0 LS:0"},
    {"stone on the left of an open way", "#  ", "S #", "L1:0"},
    {"stone ahead, open on its left only", "#S#", "  #", "VL:0 VR:1"},
    {"stone ahead-right behind a wall ahead", "##S", "#  ", "R2:0"},
    {"plain walls", "###", "# #", ""},
};

TEST_F(ViewFacesTest, EachFaceShowsWhereItCanBeSeenAndHidesBehindNearerSquares) {
  writeFacePictures();
  for (Facing facing : {Facing::North, Facing::East, Facing::South, Facing::West})
    for (const FaceCase& c : FaceCases) {
      SCOPED_TRACE(testing::Message() << c.what << ", facing " << facing);
      expectFacesSeen(mapSeenAs(c.far, c.near, facing), facing, c.faces);
    }
}

// Only the pictures of the square's own kind are there: asking for any other ends the run.
TEST_F(ViewFacesTest, EveryKindIsDrawnAtEveryPlaceFromItsOwnPictures) {
  const struct {
    char character;
    const char* kind;
  } kinds[] = {{'#', "EIS"},    {'\xFE', "STE"}, {'@', "FEL"},    {'\xDC', "KIS"},
               {'\xB2', "MAL"}, {'\xB1', "GER"}, {'\x06', "WAL"}, {'\xF7', "WAS"}};
  const FaceCase everyPlace[] = {
      {"all round", "SSS", "S S", "VL:1 VR:1 L1:1 R1:1"},
      {"sides open", "SSS", "   ", "VL:0 VR:0 L2:0 R2:0"},
      {"a way between", "S S", "S S", "L1:0 R1:0 LS:0 RS:0"},
  };
  for (const auto& k : kinds) {
    for (const char* code : KindCodes)
      for (const Place& place : Places)
        for (int variant = 0; variant < place.variants; ++variant)
          std::filesystem::remove(dir / "PIC" / (std::string(code) + place.code + std::to_string(variant) + ".TIS"));
    writeFacePictures(k.kind);
    for (const FaceCase& c : everyPlace) {
      SCOPED_TRACE(std::string(k.kind) + ", " + c.what);
      expectFacesSeen(mapSeenAs(c.far, c.near, Facing::East, k.character), Facing::East, c.faces);
    }
  }
}

TEST(ViewFaceKinds, KindFollowsTheMapCharacterAndTheGatesPlace) {
  struct Case {
    const char* what;
    uint8_t character;
    int row, column;
    Facing towards;
    const char* kind;
  };
  const Case cases[] = {
      {"plain wall", 219, 3, 3, Facing::North, ""},
      {"open floor", ' ', 3, 3, Facing::North, ""},
      {"iron gate", '#', 9, 8, Facing::East, "EIS"},
      {"lattice gate from the dark", '#', 9, 24, Facing::East, "GIT"},
      {"lattice gate from the woods", '#', 9, 24, Facing::West, "GID"},
      {"a gate elsewhere is iron", '#', 4, 24, Facing::East, "EIS"},
      {"round stone", 254, 11, 23, Facing::East, "STE"},
      {"boulder", '@', 13, 18, Facing::South, "FEL"},
      {"small chest", 220, 5, 5, Facing::North, "KIS"},
      {"painted wall", 178, 5, 5, Facing::North, "MAL"},
      {"rubble", 177, 5, 5, Facing::North, "GER"},
      {"forest", 6, 5, 5, Facing::North, "WAL"},
      {"water", 247, 5, 5, Facing::North, "WAS"},
  };
  for (const Case& c : cases) EXPECT_EQ(faceKind({false, c.character, c.row, c.column}, c.towards), c.kind) << c.what;
}

TEST_F(ViewFacesTest, AnOpenedSquareIsGoneInTheSameRedraw) {
  writeFacePictures();
  // Tiles that cover the whole view, so that no face of the first redraw can stay behind.
  for (const char* name : {"1", "2"}) {
    writeFile(std::string("PIC/") + name + ".TI1", tisBlock(439, 110, tileColour(name)));
    writeFile(std::string("PIC/") + name + ".TI2", tisBlock(439, 109, tileColour(name)));
    writeFile(std::string("PIC/") + name + ".TI3", tisBlock(439, 110, tileColour(name)));
  }
  const struct {
    const char* what;
    uint8_t row, column;
    char character;
  } cases[] = {{"the iron gate", 9, 8, '#'}, {"the first stone", 11, 23, '\xFE'}, {"the boulder", 13, 18, '@'}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The party stands west of the square, looking at it.
    std::vector<std::string> rows(30, std::string(40, '#'));
    rows[c.row].replace(c.column - 3u, 4, "   S");
    std::string map = labFile(rows);
    map[map.find('S')] = c.character;
    writeMap(map);
    setLabPosition({c.row, static_cast<uint8_t>(c.column - 1), Facing::East});
    std::string before, after, tileAfter;
    RunResult r = run([&] {
      redrawLabyrinth();
      before = drawnFaces(pixel);
      openMapSquare(c.row, c.column);
      after = drawnFaces(pixel);
      tileAfter = drawnTileName();
    });
    ASSERT_FALSE(r.ended) << r.console;
    EXPECT_EQ(before, "VL:1 VR:1");
    EXPECT_EQ(after, "");
    EXPECT_EQ(tileAfter, "2");
  }
}

// The shipped map with every closed square made a plain wall, and the real tiles without a
// single face picture: every view must be the tile's pixels and nothing else.
TEST_F(ViewFacesTest, APlainWallMapDrawsExactlyThePlainTilesEverywhere) {
  namespace fs = std::filesystem;
  fs::path built = fs::path(TARVOSK_GAME_DIR) / "PIC";
  for (const std::string& name : allViewTileNames())
    for (const char* band : {".TI1", ".TI2", ".TI3"}) writeFile("PIC/" + name + band, readBytes(built / (name + band)));
  std::string map = readBytes(built / "001.LAB");
  std::vector<std::pair<int, int>> open;
  std::size_t lineStart = 0;
  for (int line = 0; lineStart < map.size(); ++line) {
    std::size_t end = map.find("\r\n", lineStart);
    if (end == std::string::npos) end = map.size();
    for (std::size_t k = lineStart + 1; line >= 2 && k < end; ++k) {
      if (map[k] != ' ')
        map[k] = '\xDB';
      else if (map[lineStart] >= '0')
        open.push_back({map[lineStart] - '0', static_cast<int>(k - lineStart - 1)});
    }
    lineStart = end + 2;
  }
  ASSERT_GT(open.size(), 50u);
  writeMap(map);
  auto tilePixels = [&](const std::string& name) {
    std::string pixels;
    for (const char* band : {".TI1", ".TI2", ".TI3"}) {
      std::string bytes = readFile("PIC/" + name + band);
      pixels += bytes.substr(4, bytes.size() - 6);
    }
    return pixels;
  };
  for (auto [row, column] : open)
    for (Facing facing : {Facing::North, Facing::East, Facing::South, Facing::West}) {
      setLabPosition({static_cast<uint8_t>(row), static_cast<uint8_t>(column), facing});
      std::string name, drawn;
      RunResult r = run([&] {
        redrawLabyrinth();
        name = viewTileName();
        for (int y = 21; y <= 349; ++y)
          for (int x = 101; x <= 539; ++x) drawn += static_cast<char>(pixel(x, y));
      });
      ASSERT_FALSE(r.ended) << "row " << row << ", column " << column << ", facing " << facing << ": " << r.console;
      ASSERT_TRUE(drawn == tilePixels(name)) << "row " << row << ", column " << column << ", facing " << facing;
    }
}

}  // namespace
