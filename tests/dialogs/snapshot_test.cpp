// snapshot_test.cpp -- a load dialog with typed text and the file-selection dialog, written
// as PNG pictures for review.
#include <filesystem>

#include "dialogs_fixture.h"
#include "platform/files/dos.h"

namespace {

namespace fs = std::filesystem;

using DialogSnapshot = DialogTest;

// The screen at the script's capture, with the cursor, is written to the test-output file of this
// name; returns its path.
std::string captureInto(const std::string& name) {
  std::string png = testOutputPath(name);
  atCapture = [png] {
    showCursor();
    harnessWritePng(png);
  };
  return png;
}

void plainScreen() {
  loadPalette();
  setFill(40);
  drawBar(0, 0, 639, 479);
}

TEST_F(DialogSnapshot, LoadDialogWithTypedText) {
  makeDir(true);
  start(join({typeText("SPIEL1.SAV"), {moveMouse(330, 275), captureNow()}}));
  std::string png = captureInto("dialog-message-input.png");
  RunResult r = run([] {
    plainScreen();
    messageDialog("Ein Spiel geladen", "geht nicht..", "", DialogOkCancelInputSearch);
  });
  ASSERT_TRUE(r.ended);
  EXPECT_TRUE(fs::exists(png));
}

TEST_F(DialogSnapshot, FileDialogWithASelection) {
  makeDir(true);
  for (const char* name : {"SPIEL1.SAV", "SPIEL2.SAV", "NOTIZEN.TXT"}) dir->write(std::string("SAVE/") + name, "x");
  for (const char* name : {"ALT", "NEU"}) fs::create_directories(dir->path / "SAVE" / name);
  start(join({click(254, 240), {moveMouse(300, 250), captureNow()}}));
  std::string png = captureInto("dialog-file-selection.png");
  RunResult r = run([] {
    plainScreen();
    changeDirectory("SAVE");
    chooseFile("");
  });
  ASSERT_TRUE(r.ended);
  EXPECT_TRUE(fs::exists(png));
}

}  // namespace
