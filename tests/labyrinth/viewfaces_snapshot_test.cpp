// viewfaces_snapshot_test.cpp -- the shipped map's special squares as the party sees them, with the built pictures.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "platform/files/dos.h"
#include "platform/headless/harness.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/gamefiles.h"
#include "screen/video.h"
#include "shell/game.h"
#include "support/game_dir.h"

namespace {

namespace fs = std::filesystem;

// The built game directory with the shipped map as its working copy, as after start-up.
struct GameCopy {
  TempGameDir game{"faces", /*withGameData=*/true};
  // Refers to a member of game, so game has to be declared, and thus built, before it.
  const fs::path& dir = game.path;
  GameCopy() { fs::copy_file(dir / "PIC" / "001.LAB", dir / "TEMPORY" / "001.LAB"); }
};

// The places of the story, where the view must show more than the plain tile.
struct Stand {
  const char* file;
  // Where the party stands, not the special square: (9, 7) facing East looks at the iron gate on
  // (9, 8).
  LabPosition position;
};
const Stand Stands[] = {
    {"view-iron-gate.png", {9, 7, Facing::East}},      {"view-lattice-gate.png", {9, 23, Facing::East}},
    {"view-round-stones.png", {11, 22, Facing::East}}, {"view-boulder.png", {12, 18, Facing::South}},
    {"view-chest.png", {11, 25, Facing::South}},       {"view-painted-room.png", {10, 27, Facing::East}},
    {"view-forest.png", {5, 35, Facing::East}},        {"view-water.png", {25, 33, Facing::South}},
};

TEST(ViewFacesSnapshot, EachSpecialSquareOfTheMapShowsOverItsTile) {
  GameCopy copy;
  fs::path out = fs::path(TARVOSK_GAME_DIR).parent_path() / "test-output";
  fs::create_directories(out);
  for (const Stand& stand : Stands) {
    SCOPED_TRACE(stand.file);
    HarnessSetup setup;
    setup.gameDirectory = copy.dir.string();
    harnessStart(setup);
    setGameDir(dosPathOf(setup.gameDirectory) + "\\");
    forgetCursor();
    setCursorPicture("000");
    forgetMouse();
    setLabPosition(stand.position);
    std::string name;
    RunResult r = harnessRun([&] {
      openGraphics(installDriver("VGAVESA"), 2, "GRAPH");
      loadPalette();
      redrawLabyrinth();
      // Asked after the redraw, since the name is read off the mini-map just drawn.
      name = viewTileName();
    });
    ASSERT_FALSE(r.ended) << r.console;
    std::string tile;
    for (const char* band : {".TI1", ".TI2", ".TI3"}) {
      std::string bytes = readBytes(copy.dir / "PIC" / (name + band));
      // Drops the four size bytes in front and the two closing bytes; the three bands then join
      // into 439 x 329 pixels, row by row from the top of the view.
      tile += bytes.substr(4, bytes.size() - 6);
    }
    int changed = 0;
    for (int y = 21; y <= 349; ++y)
      for (int x = 101; x <= 539; ++x)
        changed += screenPixels()[y * ScreenWidth + x] !=
                   static_cast<uint8_t>(tile[static_cast<size_t>((y - 21) * 439 + x - 101)]);
    // The plain tile alone would give 0; more than 2000 of the 144431 pixels have to differ before
    // the special square counts as shown.
    EXPECT_GT(changed, 2000) << "tile " << name;
    // Written even when the check above fails, so the picture is there to look at.
    harnessWritePng((out / stand.file).string());
  }
}

}  // namespace
