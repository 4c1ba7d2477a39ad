// snapshot_test.cpp -- a screen of buttons, a full log and a carried item, written as PNG for review.
#include <filesystem>

#include "platform/files/cp437.h"
#include "platform/files/dos.h"
#include "screen/gamefiles.h"
#include "screen/messagelog.h"
#include "screen/text.h"
#include "screen/video.h"
#include "screen_fixture.h"

namespace {

// Uses the game directory itself, not the small one of the fixture. It checks only that the run
// goes through and the log has scrolled; the picture is written but compared with nothing.
TEST(ScreenSnapshot, ButtonsLogAndCarriedItem) {
  std::filesystem::path out = std::filesystem::path(TARVOSK_GAME_DIR).parent_path() / "test-output";
  std::filesystem::create_directories(out);
  HarnessSetup setup;
  setup.gameDirectory = TARVOSK_GAME_DIR;
  // The polling loop in the run waits for x 300, so both must change together or it waits for a
  // place the mouse never reaches.
  setup.script = {moveMouse(300, 200, 1)};
  harnessStart(setup);
  setGameDir(dosPathOf(TARVOSK_GAME_DIR) + "\\");
  setCursorPicture("000");
  forgetCursor();
  clearMessageLog();
  RunResult r = harnessRun([] {
    openGraphics(installDriver("VGAVESA"), 2, "GRAPH");
    loadPalette();
    setFill(40);
    drawBar(0, 351, 639, 479);
    drawButtonFace({0, 350, 119, 367}, "Info", false);
    // Shares row 367 with the face above; drawn later, it decides that row.
    drawButtonFace({0, 367, 119, 384}, "Laden", true);
    drawButtonFace({482, 352, 538, 368}, "Suchen", false);
    drawButtonFace({200, 300, 300, 320}, "OK", false);
    const char* lines[] = {"Erste Zeile",
                           "Bewegt.",
                           "Ihr könnt nichts entdecken.",
                           "Tisi nimmt 12 Schaden.",
                           "Ihr schafft es dir Tür zu knacken. ",
                           "[Taste]",
                           "Schlüssel aufgenommen."};
    // The umlauts are UTF-8 here and need converting to code page 437.
    for (const char* line : lines) appendMessage(cp437::fromUtf8(line));
    while (mouseState().mouseX != 300) pollMouse();
    setCursorPicture("043");
    redrawCursor();
  });
  ASSERT_FALSE(r.ended) << r.console;
  // Seven lines went in and the second now stands first: the oldest has dropped out.
  EXPECT_EQ(messageLog()[0], "Bewegt.");
  harnessWritePng((out / "screen-buttons-log-cursor.png").string());
}

}  // namespace
