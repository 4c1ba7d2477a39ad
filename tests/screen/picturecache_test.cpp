// picturecache_test.cpp -- every picture of the game drawn from the cache as from its file.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "platform/files/dos.h"
#include "platform/files/filecache.h"
#include "screen/gamefiles.h"
#include "screen/pictures.h"
#include "screen_fixture.h"

namespace {

// Draws the game's pictures twice each, first with an empty file cache and then from the cache,
// and compares the two screens. The test collects the files in PIC, opens graphics in one harness
// run and builds a list of drawings for each file: one for a POF, a plain and a masked one for
// other files. Both passes start from the same filled screen.
std::vector<uint8_t> screenCopy() { return {screenPixels(), screenPixels() + ScreenWidth * ScreenHeight}; }

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A fresh read, then the same drawing served from the cache: the same pixels, and no file read
// for the second.
TEST(PictureCache, EveryPictureOfTheGameDrawsAsFromItsFile) {
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(TARVOSK_GAME_DIR) / "PIC"))
    if (upper(entry.path().extension().string()) != ".LAB") pictures.push_back(entry.path());
  // Directory iteration has no fixed order; sorting makes the runs repeatable.
  std::sort(pictures.begin(), pictures.end());
  ASSERT_GT(pictures.size(), 100u);
  HarnessSetup setup;
  setup.gameDirectory = TARVOSK_GAME_DIR;
  harnessStart(setup);
  setGameDir(dosPathOf(TARVOSK_GAME_DIR) + "\\");
  setCursorPicture("000");
  forgetCursor();
  int drawn = 0;
  RunResult r = harnessRun([&] {
    openGraphics(installDriver("VGAVESA"), 2, "GRAPH");
    placeMouse(630, 470);
    for (const std::filesystem::path& file : pictures) {
      const std::string name = file.filename().string();
      const bool pof = upper(file.extension().string()) == ".POF";
      std::vector<std::function<void()>> drawings;
      if (pof) {
        drawings.push_back([&] { drawPofPicture(37, 41, name, PictureNormal); });
      } else {
        const std::string bytes = readBytes(file);
        ASSERT_GE(bytes.size(), 4u) << name;
        // The header holds width and height less one, low byte first: 0x7F 0x02 gives 639, so the
        // width is 640.
        const int width = (static_cast<uint8_t>(bytes[0]) | static_cast<uint8_t>(bytes[1]) << 8) + 1;
        const int height = (static_cast<uint8_t>(bytes[2]) | static_cast<uint8_t>(bytes[3]) << 8) + 1;
        // The place moves left just enough to fit: a width of 600 gives x 40, and 640 gives 0.
        const auto x = static_cast<int16_t>(std::max(0, std::min(101, ScreenWidth - width)));
        const auto y = static_cast<int16_t>(std::max(0, std::min(21, ScreenHeight - height)));
        // x, y, width and height are copied because they end with this block, before the drawings
        // run; name lives on through the loop below.
        drawings.push_back(
            [&, x, y, width, height] { drawTisPicture(rectOf(x, y, x + width - 1, y + height - 1), name); });
        drawings.push_back([&, x, y] { drawMaskedTisPicture(x, y, name); });
      }
      for (const auto& draw : drawings) {
        // Emptying the cache makes the first drawing read its file.
        fileCacheClear();
        setFill(3);
        drawBar(0, 0, 639, 479);
        draw();
        const std::vector<uint8_t> fresh = screenCopy();
        const uint64_t reads = fileCacheReads();
        // Without this second wipe, leftovers of the first drawing could hide pixels the cached
        // one failed to set.
        setFill(3);
        drawBar(0, 0, 639, 479);
        draw();
        EXPECT_EQ(fileCacheReads(), reads) << name << ": drawn again without a read";
        EXPECT_TRUE(screenCopy() == fresh) << name;
        ++drawn;
      }
    }
  });
  EXPECT_FALSE(r.ended) << r.console << r.errorText;
  EXPECT_GT(drawn, 300);
}

}  // namespace
