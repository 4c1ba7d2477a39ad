// filedialog_test.cpp -- the file-selection dialog: its lists, scrolling, directories and
// drives, the way back to the start directory, and the "Suche" button that opens it.
#include <filesystem>

#include "dialogs_fixture.h"
#include "platform/files/cp437.h"
#include "platform/files/dos.h"
#include "platform/files/dosfind.h"
#include "platform/input/keyboard.h"
#include "platform/machine/heap.h"

namespace {

namespace fs = std::filesystem;

// Points of the window at its place of every opening, (180,148)-(460,351).
constexpr int CloseX = 449, CloseY = 159;
// These click points are the middles of faces in the window: OK covers (358,330)-(458,350), so its
// centre is (408,340). If a face moves, the points and the table in FacesStandWhereTheyBelong have
// to change together.
constexpr int OkX = 408, OkY = 340;
constexpr int DriveBoxX = 213, PreviousDriveX = 191, NextDriveX = 235, DriveY = 180;
constexpr int FilesUpX = 191, UpY = 220, DownY = 300;
constexpr int DirectoriesUpX = 448;
constexpr int FileRowX = 254, DirectoryRowX = 386;
// A row is 20 pixels high: row 0 covers y 210 to 229 and row 4 y 290 to 309, so i runs from 0 to 4
// and rowY(4) is 300.
int rowY(int i) { return 220 + 20 * i; }

std::vector<ScriptEvent> clicks(int x, int y, int times) {
  std::vector<ScriptEvent> events;
  for (int i = 0; i < times; ++i)
    for (const ScriptEvent& e : click(x, y)) events.push_back(e);
  return events;
}

// Holds a scroll thumb and moves it dy pixels down.
std::vector<ScriptEvent> holdThumb(int x, int y, int dy) {
  // The distance moved decides the row reached: from the top of the lists, 46 pixels take the
  // files to row 47, and 27 pixels take the directories, at two rows a pixel, to row 55.
  return {moveMouse(x, y), buttons(1), moveMouse(x, y + dy), buttons(0)};
}

class FileDialogTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    fs::path b = dir->path / "BROWSE";
    // Sixty files exceed the 53 places of the file list. Of the 70 directories below, 62 fit into
    // the 64 places, because the rows "\" and ".." come first.
    for (int i = 0; i < 60; ++i) dir->write("BROWSE/MANY/F" + twoDigits(i) + ".TXT", "x");
    for (int i = 0; i < 70; ++i) fs::create_directories(b / "MANY" / ("D" + twoDigits(i)));
    dir->write("BROWSE/FEW/A.TXT", "a");
    dir->write("BROWSE/FEW/B.TXT", "b");
    dir->write("BROWSE/FEW/.HIDDEN", "h");
    fs::create_directories(b / "FEW" / "SUB");
    fs::create_directories(b / "FEW" / ".HIDE");
    fs::create_directories(b / "EMPTY");
    fs::create_directories(b / "NEST" / "INNER");
    dir->write("BROWSE/NEST/INNER/IN.TXT", "i");
    dir->write("BROWSE/ODD/a rather long file name.text", "o");
    dir->write("BROWSE/ODD/Mixed.Case.Name", "o");
    // The escape \x84 ends at the "r" because that is no hex digit; a letter from a to f in its
    // place would be read as part of the number.
    dir->write("BROWSE/ODD/\xC3\x84rger.txt", "o");  // a UTF-8 name
    dir->write("BROWSE/ODD/\x01\x7F\xFF", "o");      // bytes no font shows as letters
    fs::create_directories(b / "ODD" / "Long Directory Name");
  }

  // Pads to two digits, so 7 becomes "07" and the generated names all have the same length. It
  // holds for 0 to 99.
  static std::string twoDigits(int i) { return std::string(1, static_cast<char>('0' + i / 10)) + char('0' + i % 10); }

  // The visible entries of a host directory in the host's own order.
  std::vector<std::string> hostOrder(const std::string& relative, bool directories) const {
    // The names are deliberately left unsorted: the iterator promises no particular order, and the
    // listing is expected to keep whatever order the host gives. The directory must therefore not
    // change between the two readings.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir->path / relative)) {
      std::string name = e.path().filename().string();
      if (e.is_directory() == directories && name[0] != '.') names.push_back(name);
    }
    return names;
  }

  // gameDir() ends in a backslash. It is cut off here so that the result compares equal to
  // currentDirectory() and can be joined with "\\" and a name.
  std::string startDirectory() const { return gameDir().substr(0, gameDir().size() - 1); }

  // What one opening of the selection gave and left behind.
  struct Choice {
    RunResult run;
    std::string path;             // the selection's answer
    std::vector<uint8_t> shot;    // the screen after it closed, the cursor taken off
    std::string directoryAfter;   // the current directory after it closed
    bool gameFilesFound = false;  // the game's own files open by their relative names again
    bool keyLeft = true;          // a key was still waiting
  };

  // The selection opened in `from` (a DOS path, relative to the game directory; the game
  // directory itself when empty), played by the script, with the cursor on the screen as in a game.
  Choice choose(const std::vector<ScriptEvent>& script, const std::string& from = {}, uint32_t heapSize = 560000) {
    start(script, heapSize);
    Choice c;
    c.run = run([&] {
      showCursor();
      c.path = chooseFile(from);
      c.shot = screenWithoutCursor();
      c.directoryAfter = currentDirectory();
      c.gameFilesFound = fileAttributes("PIC\\000.POF") >= 0;
      c.keyLeft = keyPressed();
    });
    return c;
  }
};

TEST_F(FileDialogTest, ListingKeepsTheSearchOrderWithinItsLimits) {
  struct Case {
    const char* what;
    std::string relative, dos;
  } cases[] = {
      {"more than 53 files and 64 directories", "BROWSE/MANY", "BROWSE\\MANY"},
      {"a few, hidden ones left out", "BROWSE/FEW", "BROWSE\\FEW"},
      {"an empty directory", "BROWSE/EMPTY", "BROWSE\\EMPTY"},
  };
  for (const Case& c : cases) {
    start({});
    std::string dos = c.dos;
    RunResult r = run([&] {
      // A listing before it leaves its rows and selection behind.
      resetFileDialog();
      // FEW is read first so that its names stand in the tables: if the second reading did not
      // blank them, EMPTY would still show two files. A failed ASSERT_TRUE leaves just this
      // lambda, not the test.
      ASSERT_TRUE(changeDirectory("BROWSE\\FEW"));
      readDirectoryListing();
      ASSERT_TRUE(changeDirectory(startDirectory() + "\\" + dos));
      readDirectoryListing();
    });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    // In a subdirectory the backslash row (from ".") and ".." come first.
    std::vector<std::string> dirs = {"\\", ".."};
    for (const std::string& d : hostOrder(c.relative, true)) dirs.push_back(d);
    std::vector<std::string> files = hostOrder(c.relative, false);
    // The tables count from 1. For MANY, dirs holds 72 names and the first 64 are compared; for
    // EMPTY, places 3 to 64 must be blank.
    for (std::size_t i = 1; i <= 64; ++i)
      EXPECT_EQ(fileDialogState().directories[i], i <= dirs.size() ? dirs[i - 1] : "") << c.what << " directory " << i;
    for (std::size_t i = 1; i <= 53; ++i)
      EXPECT_EQ(fileDialogState().files[i], i <= files.size() ? files[i - 1] : "") << c.what << " file " << i;
    EXPECT_EQ(fileDialogState().fileTop, 1) << c.what;
    EXPECT_EQ(fileDialogState().directoryTop, 1) << c.what;
    // The first file is selected by the reading itself, and a directory without files must clear
    // the selection that FEW left.
    EXPECT_EQ(fileDialogState().selection, files.empty() ? "" : files[0]) << c.what;
    EXPECT_EQ(fileDialogState().currentDir, startDirectory() + "\\" + c.dos) << c.what;
  }
}

TEST_F(FileDialogTest, RootHasNoDotRowsAndLongNamesAreShortAliases) {
  start({});
  std::vector<std::string> odd;
  RunResult r = run([&] {
    changeDirectory("\\");
    readDirectoryListing();
    EXPECT_EQ(fileDialogState().currentDir, "C:\\");
    for (std::size_t i = 1; i <= 64; ++i) {
      EXPECT_NE(fileDialogState().directories[i], "\\");
      EXPECT_NE(fileDialogState().directories[i], "..");
    }
    EXPECT_NE(fileDialogState().directories[1], "");
    changeDirectory(gameDir() + "BROWSE\\ODD");
    readDirectoryListing();
    for (std::size_t i = 1; i <= 64; ++i) odd.push_back(fileDialogState().directories[i]);
    for (std::size_t i = 1; i <= 53; ++i) odd.push_back(fileDialogState().files[i]);
  });
  ASSERT_FALSE(r.ended) << r.errorText;
  int named = 0;
  for (const std::string& name : odd) {
    EXPECT_LE(name.size(), 12u) << name;
    named += !name.empty();
  }
  EXPECT_EQ(named, 7);  // backslash, "..", one directory, four files

  // Whatever the names hold, the dialog draws them.
  Choice shown = choose({captureNow(60)}, "BROWSE\\ODD");
  EXPECT_TRUE(shown.run.ended);
  EXPECT_EQ(shown.run.errorText, "");
  ASSERT_EQ(capturedScreen.size(), static_cast<std::size_t>(ScreenWidth * ScreenHeight));
  // The five file rows inside the window at (180, 148): the four files' rows carry their names'
  // glyphs over the face's fill, the fifth row is bare.
  auto ink = [&](int row) {
    int n = 0;
    for (int y = 148 + 63 + 20 * row; y <= 148 + 80 + 20 * row; ++y)
      for (int x = 180 + 23; x <= 180 + 125; ++x)
        n += capturedScreen[static_cast<std::size_t>(y * ScreenWidth + x)] != 56;
    return n;
  };
  for (int row = 0; row < 4; ++row) EXPECT_GT(ink(row), 0) << "file row " << row;
  EXPECT_EQ(ink(4), 0);
}

// Files scroll down by one and up by five, directories by five either way, each within its
// limits; "OK" without a row clicked returns the first file of the directory.
TEST_F(FileDialogTest, ScrollButtonsMoveTheListsWithinTheirLimits) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
    int fileTop, directoryTop;
  } cases[] = {
      {"files down three times", clicks(FilesUpX, DownY, 3), 4, 1},
      {"files down three, up once", join({clicks(FilesUpX, DownY, 3), clicks(FilesUpX, UpY, 1)}), 1, 1},
      {"files down eight, up once", join({clicks(FilesUpX, DownY, 8), clicks(FilesUpX, UpY, 1)}), 4, 1},
      {"files up at the top", clicks(FilesUpX, UpY, 2), 1, 1},
      {"files down from 47 stop at 49", join({holdThumb(190, 236, 46), clicks(FilesUpX, DownY, 3)}), 49, 1},
      {"files up from 47", join({holdThumb(190, 236, 46), clicks(FilesUpX, UpY, 1)}), 42, 1},
      {"directories down once", clicks(DirectoriesUpX, DownY, 1), 1, 6},
      {"directories down twice, up once", join({clicks(DirectoriesUpX, DownY, 2), clicks(DirectoriesUpX, UpY, 1)}), 1,
       6},
      {"directories down from 55 stop at 59", join({holdThumb(448, 240, 27), clicks(DirectoriesUpX, DownY, 2)}), 1, 59},
      {"directories down from 60 stay there", join({holdThumb(448, 240, 40), clicks(DirectoriesUpX, DownY, 1)}), 1, 60},
      {"directories up from 60", join({holdThumb(448, 240, 40), clicks(DirectoriesUpX, UpY, 1)}), 1, 55},
      {"directories up at the top", clicks(DirectoriesUpX, UpY, 1), 1, 1},
  };
  for (const Case& c : cases) {
    Choice chosen = choose(join({c.script, click(OkX, OkY)}), "BROWSE\\MANY");
    ASSERT_FALSE(chosen.run.ended) << c.what << chosen.run.errorText;
    ASSERT_FALSE(chosen.run.scriptExhausted) << c.what;
    EXPECT_EQ(fileDialogState().fileTop, c.fileTop) << c.what;
    EXPECT_EQ(fileDialogState().directoryTop, c.directoryTop) << c.what;
    EXPECT_EQ(chosen.path, startDirectory() + "\\BROWSE\\MANY\\" + fileDialogState().files[1]) << c.what;
    EXPECT_EQ(mouseState().mouseButtons, 0) << c.what;
  }
}

TEST_F(FileDialogTest, ThumbsFollowTheMouseWithinTheirLimits) {
  struct Case {
    const char* what;
    int x, y;              // where the thumb is held at the top of its list
    std::vector<int> dys;  // mouse steps while held
    bool directories;
    int top;
  } cases[] = {
      {"file thumb ten down", 190, 236, {10}, false, 11},
      {"file thumb down and back a little", 190, 236, {10, 5, -3}, false, 13},
      {"file thumb far down stops at 49", 190, 236, {200}, false, 49},
      {"file thumb down and far up stops at 1", 190, 236, {20, -200}, false, 1},
      {"directory thumb five down moves ten", 448, 240, {5}, true, 11},
      {"directory thumb far down stops at 60", 448, 240, {100}, true, 60},
      {"directory thumb down and back", 448, 240, {10, -4}, true, 13},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> script = {moveMouse(c.x, c.y), buttons(1)};
    int y = c.y;
    for (int dy : c.dys) script.push_back(moveMouse(c.x, y += dy));
    script.push_back(buttons(0));
    script.push_back(moveMouse(c.x + 200, 40));
    for (const ScriptEvent& e : click(CloseX, CloseY)) script.push_back(e);
    Choice chosen = choose(script, "BROWSE\\MANY");
    ASSERT_FALSE(chosen.run.ended) << c.what << chosen.run.errorText;
    EXPECT_EQ(chosen.path, "") << c.what;
    EXPECT_EQ(c.directories ? fileDialogState().directoryTop : fileDialogState().fileTop, c.top) << c.what;
    EXPECT_EQ(c.directories ? fileDialogState().fileTop : fileDialogState().directoryTop, 1) << c.what;
  }
}

TEST_F(FileDialogTest, FileRowsChooseTheResult) {
  struct Case {
    const char* what;
    const char* start;
    std::vector<ScriptEvent> script;
    int file;  // index into the listing, 0 for an empty selection
  } cases[] = {
      {"the third row after scrolling five", "BROWSE\\MANY",
       join({clicks(FilesUpX, DownY, 5), click(FileRowX, rowY(2))}), 8},
      {"an empty row", "BROWSE\\FEW", click(FileRowX, rowY(4)), 0},
      {"a row, then an empty one", "BROWSE\\FEW", join({click(FileRowX, rowY(1)), click(FileRowX, rowY(3))}), 0},
      {"the second row", "BROWSE\\FEW", click(FileRowX, rowY(1)), 2},
  };
  for (const Case& c : cases) {
    Choice chosen = choose(join({c.script, click(OkX, OkY)}), c.start);
    ASSERT_FALSE(chosen.run.ended) << c.what << chosen.run.errorText;
    std::string name = c.file ? fileDialogState().files[static_cast<std::size_t>(c.file)] : "";
    EXPECT_FALSE(c.file && name.empty()) << c.what;
    EXPECT_EQ(fileDialogState().selection, name) << c.what;
    EXPECT_EQ(chosen.path, startDirectory() + "\\" + c.start + "\\" + name) << c.what;
  }
}

// Into a subdirectory, back up, to the root: wherever the player went, the game's own
// directory is the current one again when the dialog is closed.
TEST_F(FileDialogTest, DirectoryRowsBrowseAndTheStartDirectoryComesBack) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
    bool ok;
    std::string endsIn;  // the directory the dialog was last in, after the start directory
  } cases[] = {
      {"into INNER", click(DirectoryRowX, rowY(2)), true, "\\BROWSE\\NEST\\INNER"},
      {"into INNER and up again", join({click(DirectoryRowX, rowY(2)), click(DirectoryRowX, rowY(1))}), true,
       "\\BROWSE\\NEST"},
      {"into INNER and closed", click(DirectoryRowX, rowY(2)), false, "\\BROWSE\\NEST\\INNER"},
      {"an empty row does nothing", click(DirectoryRowX, rowY(4)), true, "\\BROWSE\\NEST"},
      {"to the root", click(DirectoryRowX, rowY(0)), true, ""},
  };
  for (const Case& c : cases) {
    Choice chosen = choose(join({c.script, c.ok ? click(OkX, OkY) : click(CloseX, CloseY)}), "BROWSE\\NEST");
    ASSERT_FALSE(chosen.run.ended) << c.what << chosen.run.errorText;
    std::string last = c.endsIn.empty() ? "C:\\" : startDirectory() + c.endsIn;
    EXPECT_EQ(fileDialogState().currentDir, last) << c.what;
    EXPECT_EQ(chosen.path, c.ok ? last + "\\" + fileDialogState().selection : "") << c.what;
    EXPECT_EQ(chosen.directoryAfter, startDirectory()) << c.what;
    EXPECT_TRUE(chosen.gameFilesFound) << c.what;
  }
  // In the root the path already ends in a backslash, so the result has two.
  EXPECT_EQ(fileDialogState().currentDir, "C:\\");
}

TEST_F(FileDialogTest, DriveButtonsAndTheDriveLetterQuestion) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
    bool reread;  // the lists were read again: the file list is back at its top
  } cases[] = {
      {"previous drive does not exist", click(PreviousDriveX, DriveY), false},
      {"next drive does not exist", click(NextDriveX, DriveY), false},
      {"drive C typed", join({click(DriveBoxX, DriveY), typeText("c\r")}), true},
      {"drive C and more typed", join({click(DriveBoxX, DriveY), typeText("C:\\X\r")}), true},
      {"drive D typed", join({click(DriveBoxX, DriveY), typeText("D\r")}), false},
      {"nothing typed", join({click(DriveBoxX, DriveY), typeText("\r")}), false},
      {"question cancelled", join({click(DriveBoxX, DriveY), typeText("C\x1B")}), false},
  };
  for (const Case& c : cases) {
    Choice chosen = choose(join({clicks(FilesUpX, DownY, 2), c.script, click(OkX, OkY)}), "BROWSE\\MANY");
    ASSERT_FALSE(chosen.run.ended) << c.what << chosen.run.errorText;
    ASSERT_FALSE(chosen.run.scriptExhausted) << c.what;
    EXPECT_EQ(fileDialogState().fileTop, c.reread ? 1 : 3) << c.what;
    EXPECT_EQ(fileDialogState().currentDir, startDirectory() + "\\BROWSE\\MANY") << c.what;
    EXPECT_EQ(chosen.path, fileDialogState().currentDir + "\\" + fileDialogState().selection) << c.what;
    EXPECT_EQ(changedPixels(chosen.shot), 0) << c.what;
  }
}

TEST_F(FileDialogTest, KeysAreReadAndThrownAway) {
  Choice chosen = choose(join({typeText("ab\r\x1B"), {extendedKey(80)}, click(OkX, OkY, 1, 100)}));
  ASSERT_FALSE(chosen.run.ended) << chosen.run.errorText;
  EXPECT_EQ(chosen.path, startDirectory() + "\\" + fileDialogState().selection);
  EXPECT_FALSE(chosen.keyLeft);
  EXPECT_TRUE(chosen.run.tones.empty());
}

// In the default game Escape closes the selection as its close box does; other keys are dropped.
TEST_F(FileDialogTest, EscapeClosesItInTheDefaultGame) {
  settings.classic = false;
  Choice chosen = choose(join({typeText("ab"), {extendedKey(80)}, typeText("\x1B")}), "BROWSE\\FEW");
  ASSERT_FALSE(chosen.run.ended) << chosen.run.errorText;
  ASSERT_FALSE(chosen.run.scriptExhausted);
  EXPECT_EQ(chosen.path, "");
  EXPECT_EQ(chosen.directoryAfter, startDirectory());
  EXPECT_EQ(changedPixels(chosen.shot), 0);
  EXPECT_TRUE(chosen.run.tones.empty());
}

// Dragged anywhere by its title bar, closed at its new place: the screen is as before.
TEST_F(FileDialogTest, DraggedFileDialogRestoresTheScreen) {
  struct Case {
    int dx, dy;
    ScreenRect end;
  } cases[] = {
      {50, 40, {230, 188, 510, 391}}, {170, 0, {350, 148, 630, 351}}, {-200, 0, {-20, 148, 260, 351}},
      {0, -148, {180, 0, 460, 203}},  {0, 200, {180, 348, 460, 551}},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> script = {moveMouse(220, 158), buttons(1), moveMouse(220 + c.dx, 158 + c.dy), buttons(0)};
    for (const ScriptEvent& e : click(c.end.x2 - 11, c.end.y1 + 11)) script.push_back(e);
    Choice chosen = choose(script);
    std::string what = std::to_string(c.dx) + "," + std::to_string(c.dy);
    ASSERT_FALSE(chosen.run.ended) << what << chosen.run.errorText;
    ASSERT_FALSE(chosen.run.scriptExhausted) << what;
    EXPECT_EQ(chosen.path, "") << what;
    EXPECT_EQ(fileDialogState().box.area.x1, c.end.x1) << what;
    EXPECT_EQ(fileDialogState().box.area.y1, c.end.y1) << what;
    EXPECT_EQ(changedPixels(chosen.shot), 0) << what;
  }
}

// Every face of the window as the open dialog shows it, in its normal or pressed look.
TEST_F(FileDialogTest, FacesStandWhereTheyBelong) {
  ASSERT_TRUE(choose({captureNow(60)}, "BROWSE\\FEW").run.ended);
  const auto& s = capturedScreen;
  struct Face {
    const char* what;
    int x1, y1, x2, y2;  // relative to (180,148)
    bool pressed;
  } faces[] = {
      {"box at the top left", 2, 2, 21, 21, false},
      {"close box", 259, 2, 278, 21, false},
      {"title bar", 22, 2, 258, 21, false},
      {"previous drive", 2, 22, 21, 41, false},
      {"drive box", 22, 22, 45, 41, false},
      {"next drive", 46, 22, 65, 41, false},
      {"filler", 66, 22, 278, 41, true},
      {"files header", 2, 42, 126, 61, false},
      {"files up", 2, 62, 21, 81, false},
      {"file row 0", 22, 62, 126, 81, false},
      {"file row 4", 22, 142, 126, 161, false},
      {"file thumb", 2, 83, 21, 93, false},
      {"files down", 2, 142, 21, 161, false},
      {"filler between the lists", 127, 42, 153, 161, true},
      {"directories header", 154, 42, 278, 61, false},
      {"directories up", 259, 62, 278, 81, false},
      {"directory row 0", 154, 62, 258, 81, false},
      {"directory row 4", 154, 142, 258, 161, false},
      {"directory thumb", 259, 82, 278, 111, false},
      {"directories down", 259, 142, 278, 161, false},
      {"path line", 2, 162, 278, 181, true},
      {"Auswahl:", 2, 182, 72, 202, false},
      {"selection field", 73, 182, 177, 202, false},
      {"OK", 178, 182, 278, 202, false},
  };
  for (const Face& f : faces) {
    uint8_t frame = f.pressed ? 80 : 96, face = f.pressed ? 40 : 56;
    EXPECT_EQ(at(s, 180 + f.x1, 148 + f.y1), frame) << f.what;
    EXPECT_EQ(at(s, 180 + f.x2, 148 + f.y2), frame) << f.what;
    EXPECT_EQ(at(s, 180 + f.x1 + 1, 148 + f.y2 - 1), face) << f.what;
  }
  EXPECT_EQ(at(s, 259 + 180 + 19, 141 + 148), 80);  // the directory track below its thumb
  EXPECT_EQ(at(s, 21 + 180, 141 + 148), 80);        // the file track below its thumb
  for (int i : {0, 1}) {
    EXPECT_EQ(at(s, 180 + i, 148 + i), 0);
    EXPECT_EQ(at(s, 460 - i, 351 - i), 0);
  }
  EXPECT_EQ(changedPixels(s, 0, 0, 179, 479), 0);
  EXPECT_EQ(changedPixels(s, 461, 0, 639, 479), 0);
}

// The path is written in colour 89 from (188,314) and cut where a character would pass x2.
TEST_F(FileDialogTest, LongPathIsCutAtTheWindowEdge) {
  fs::create_directories(dir->path / "BROWSE" / "NEST" / "INNER" / "DEEPER" / "DEEPEST" / "END");
  ASSERT_TRUE(choose({captureNow(60)}, "BROWSE\\NEST\\INNER\\DEEPER\\DEEPEST\\END").run.ended);
  ASSERT_GT(fileDialogState().currentDir.size(), 34u);
  int right = 0, first = 640;
  for (int y = 314; y <= 321; ++y)
    for (int x = 180; x <= 460; ++x)
      if (at(capturedScreen, x, y) == 89) {
        right = std::max(right, x);
        first = std::min(first, x);
      }
  EXPECT_GE(first, 188);
  EXPECT_LE(first, 189);
  EXPECT_LE(right, 459);  // 34 characters, the last from x 452
  EXPECT_GE(right, 452);
}

using SearchButtonTest = FileDialogTest;

// The load dialog's window (162,193)-(478,287) with "Suche" at (270,262)-(370,282).
DialogAnswer loadDialog() { return askForText("Ein Spiel geladen", "geht nicht..", "", DialogOkCancelInputSearch, ""); }

TEST_F(SearchButtonTest, ChosenPathFillsTheFieldAndCancellingKeepsIt) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> inFileDialog;
    uint32_t heapSize;
    bool replaced;
    int bells;
  } cases[] = {
      {"closed without a choice", click(CloseX, CloseY), 560000, false, 0},
      {"OK with the first file", click(OkX, OkY), 560000, true, 0},
      {"too little memory for the file dialog", {}, 50000, false, 1},
  };
  for (const Case& c : cases) {
    // "abc" is typed before "Suche" is clicked, so the field has something to keep or lose. The
    // last Return goes to the load dialog, once the file dialog is closed or has failed to open.
    start(join({typeText("abc"), click(320, 272), c.inFileDialog, {key(13, 100)}}), c.heapSize);
    DialogAnswer answer{};
    std::vector<uint8_t> shot;
    RunResult r = run([&] {
      changeDirectory("BROWSE\\NEST\\INNER");
      answer = loadDialog();
      shot = screenWithoutCursor();
    });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    ASSERT_FALSE(r.scriptExhausted) << c.what;
    EXPECT_TRUE(answer.confirmed) << c.what;
    std::string path = startDirectory() + "\\BROWSE\\NEST\\INNER\\IN.TXT";
    // The field takes 37 characters; a shorter path would not show that the rest is cut off.
    ASSERT_GT(path.size(), 37u);
    EXPECT_EQ(answer.text, c.replaced ? path.substr(0, 37) : "abc") << c.what;
    // With 50000 bytes the load dialog still opens, as its 317 by 95 pixels need about 30000, but
    // the file dialog's 281 by 204 need over 57000. That refusal rings the bell once and leaves
    // "abc" in place.
    EXPECT_EQ(bells(r), c.bells) << c.what;
    EXPECT_EQ(changedPixels(shot), 0) << c.what;
  }
}

// Message dialog, file dialog and drive-letter question open at once, each over the
// screen the one below left, each in its own file.
TEST_F(SearchButtonTest, NestedDialogsHoldThreeBackgroundsAtOnce) {
  start(join({click(320, 272), click(DriveBoxX, DriveY), {captureNow(100)}}));
  std::vector<std::string> files;
  // Runs while all three dialogs are open, which is when their files hold the backgrounds being
  // checked.
  atCapture = [&] {
    for (const char* name : {"FENSTER.TMP", "SEARCH.TMP", "SFENSTER.TMP"})
      files.push_back(dir->read(std::string("TEMPORY/") + name));
  };
  RunResult r = run([] { loadDialog(); });
  ASSERT_TRUE(r.ended);
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[0].size(), imageSize(162, 193, 478, 287));
  EXPECT_EQ(files[1].size(), imageSize(180, 148, 460, 351));
  EXPECT_EQ(files[2].size(), imageSize(162, 193, 478, 287));
  // The lowest holds the screen as it was; the two above hold dialogs, not the screen.
  std::string under;
  // The saved block is row by row, one byte a pixel, after four leading bytes; that is why the
  // comparison starts at 4.
  for (int y = 193; y <= 287; ++y)
    for (int x = 162; x <= 478; ++x) under += static_cast<char>(at(pattern, x, y));
  EXPECT_EQ(files[0].substr(4, under.size()), under);
  // The offset is four bytes, then 82 full rows of 281 pixels, then 20 pixels. The width is 460 -
  // 180 + 1; leaving out the 1 would slide the probe further off with every row.
  EXPECT_EQ(files[1][4 + (230 - 148) * 281 + (200 - 180)], 32);  // the message dialog's body at (200,230)
  EXPECT_EQ(files[2][4 + (205 - 193) * 317 + (185 - 162)], 56);  // the "Dateien" face at (185,205)
  // The drive-letter question stands on top, with its field.
  EXPECT_EQ(at(capturedScreen, 167, 237), 48);

  // All three closed again in turn: the screen is as it was, also when none of the three
  // could be kept in a file.
  for (bool tempory : {true, false}) {
    // The directory is removed for good, so the round that needs it has to come first.
    if (!tempory) fs::remove_all(dir->path / "TEMPORY");
    // The closing events run from the top dialog down: Escape for the drive question, the close
    // box for the file dialog, Escape for the load dialog.
    start(join({click(320, 272), click(DriveBoxX, DriveY), {key(27, 100)}, click(CloseX, CloseY), {key(27, 100)}}));
    std::vector<uint8_t> shot;
    int32_t freeBefore = 0, freeAfter = 0;
    // Both fields start with values a cancelled dialog does not return, so the checks below see a
    // real answer.
    DialogAnswer answer{true, "unset"};
    r = run([&] {
      freeBefore = heapTotalFree();
      answer = loadDialog();
      shot = screenWithoutCursor();
      freeAfter = heapTotalFree();
    });
    ASSERT_FALSE(r.ended) << tempory << r.errorText;
    ASSERT_FALSE(r.scriptExhausted) << tempory;
    EXPECT_EQ(changedPixels(shot), 0) << tempory;
    EXPECT_FALSE(answer.confirmed) << tempory;
    EXPECT_EQ(answer.text, "") << tempory;
    // Whatever the three dialogs took from the heap must be given back, whether or not their
    // backgrounds went to files.
    EXPECT_EQ(freeAfter, freeBefore) << tempory;
    // The file stays on the disk after its dialog closes, and a missing TEMPORY is not created.
    EXPECT_EQ(fs::exists(dir->path / "TEMPORY" / "SFENSTER.TMP"), tempory);
  }
}

}  // namespace
