// background_test.cpp -- the screen under dialog windows: its files, its clipping, the block
// kept in memory when TEMPORY cannot take it, and putting it back.
#include <cerrno>
#include <filesystem>

#include "dialogs/dialogbox.h"
#include "dialogs_fixture.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/machine/failure.h"
#include "platform/machine/heap.h"

namespace {

namespace fs = std::filesystem;

using BackgroundTest = DialogTest;

// How TEMPORY is spoilt for a case: the file's place taken by a directory, TEMPORY not there
// at all, or the host refusing the file (no permission, a disk that fills at once or after
// the first 100 bytes).
enum class Tempory { Writable, NameTakenByDirectory, Missing, NotPermitted, FullAtOnce, FullHalfWay };

void spoil(const TempGameDir& dir, Tempory how, const std::string& file) {
  if (how == Tempory::NameTakenByDirectory) fs::create_directories(dir.path / "TEMPORY" / file);
  if (how == Tempory::Missing) fs::remove_all(dir.path / "TEMPORY");
}

std::vector<FileFault> faultsFor(Tempory how, const std::string& file) {
  switch (how) {
    case Tempory::NotPermitted:
      return {{file, EACCES, true}};
    case Tempory::FullAtOnce:
      return {{file, ENOSPC, false, 0}};
    case Tempory::FullHalfWay:
      return {{file, ENOSPC, false, 100}};
    default:
      return {};
  }
}

// The bytes a background file must hold: the header, then the screen under the clipped
// rectangle row by row, then two spare bytes.
std::string expectedBlock(const std::vector<uint8_t>& shot, int x1, int y1, int x2, int y2) {
  std::string bytes;
  int w = x2 - x1 + 1, h = y2 - y1 + 1;
  for (int v : {w - 1, h - 1}) {
    bytes += static_cast<char>(v & 0xFF);
    bytes += static_cast<char>(v >> 8);
  }
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) bytes += static_cast<char>(shot[static_cast<std::size_t>(y * ScreenWidth + x)]);
  return bytes + std::string(2, '\0');
}

TEST_F(BackgroundTest, EachDialogKeepsItsScreenInItsOwnFile) {
  struct Case {
    const char* what;
    std::string title;
    const std::string* given;  // the file the caller names, or none
    const char* file;
  } cases[] = {
      {"a message dialog", "Hinweis", nullptr, "FENSTER.TMP"},
      {"the drive-letter question", "Laufwerk ändern"_cp, &DriveDialogBackgroundFile, "SFENSTER.TMP"},
      {"the drive question's title alone", "Laufwerk ändern"_cp, nullptr, "FENSTER.TMP"},
      {"another title with the drive's file", "Hinweis", &DriveDialogBackgroundFile, "SFENSTER.TMP"},
  };
  for (const Case& c : cases) {
    for (const char* name : {"FENSTER.TMP", "SFENSTER.TMP", "SEARCH.TMP"}) fs::remove(dir->path / "TEMPORY" / name);
    start({key(KeyEscape, 100)});
    std::string title = c.title;
    ScreenRect w = layoutMessageDialog(title, "Text", "", DialogOk);
    RunResult r = run([&] {
      if (c.given)
        messageDialog(title, "Text", "", DialogOk, *c.given);
      else
        messageDialog(title, "Text", "", DialogOk);
    });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    for (const char* name : {"FENSTER.TMP", "SFENSTER.TMP", "SEARCH.TMP"})
      EXPECT_EQ(fs::exists(dir->path / "TEMPORY" / name), std::string(name) == c.file) << c.what << " " << name;
    EXPECT_EQ(dir->read(std::string("TEMPORY/") + c.file), expectedBlock(pattern, w.x1, w.y1, w.x2, w.y2)) << c.what;
  }

  // The file dialog's own file, from its fixed window.
  start(click(449, 159));
  RunResult r = run([] { EXPECT_EQ(chooseFile(""), ""); });
  ASSERT_FALSE(r.ended) << r.errorText;
  EXPECT_EQ(dir->read("TEMPORY/SEARCH.TMP"), expectedBlock(pattern, 180, 148, 460, 351));
}

// Only the part of a window on the screen is saved, and it goes back where it came from.
TEST_F(BackgroundTest, SavesTheVisiblePartAndPutsItBackExactly) {
  struct Case {
    const char* what;
    ScreenRect window;
    ScreenRect saved;
  } cases[] = {
      {"inside", {100, 50, 300, 150}, {100, 50, 300, 150}},
      {"past the right edge", {500, 50, 720, 150}, {500, 50, 639, 150}},
      {"past the left edge", {-90, 50, 130, 150}, {0, 50, 130, 150}},
      {"past the bottom", {100, 420, 300, 520}, {100, 420, 300, 479}},
      {"past three edges", {-20, 400, 660, 500}, {0, 400, 639, 479}},
  };
  for (Tempory how : {Tempory::Writable, Tempory::NameTakenByDirectory, Tempory::Missing, Tempory::NotPermitted,
                      Tempory::FullAtOnce, Tempory::FullHalfWay}) {
    for (const Case& c : cases) {
      fs::remove_all(dir->path / "TEMPORY");
      fs::create_directories(dir->path / "TEMPORY");
      spoil(*dir, how, "FENSTER.TMP");
      start({}, 560000, faultsFor(how, "FENSTER.TMP"));
      std::string what = std::string(c.what) + " / TEMPORY " + std::to_string(static_cast<int>(how));
      ScreenRect w = c.window, s = c.saved;
      SavedBackground bg{};
      std::vector<uint8_t> afterRestore;
      int32_t freeBefore = 0, freeWhileSaved = 0, freeAfter = 0;
      RunResult r = run([&] {
        freeBefore = heapTotalFree();
        saveWindowBackground(w, MessageDialogBackgroundFile, bg);
        freeWhileSaved = heapTotalFree();
        setFill(3);
        drawBar(-100, 0, 739, 479);
        restoreWindowBackground(w, MessageDialogBackgroundFile, bg);
        freeAfter = heapTotalFree();
        afterRestore = screen();
      });
      ASSERT_FALSE(r.ended) << what << r.errorText;
      uint32_t size = imageSize(s.x1, s.y1, s.x2, s.y2);
      EXPECT_EQ(bg.size, size) << what;
      EXPECT_EQ(bg.keptInMemory, how != Tempory::Writable) << what;
      EXPECT_EQ(bg.block, nullptr) << what;
      EXPECT_EQ(freeAfter, freeBefore) << what;
      if (how == Tempory::Writable) {
        EXPECT_EQ(freeWhileSaved, freeBefore) << what;  // on disk, no memory held
        EXPECT_EQ(dir->read("TEMPORY/FENSTER.TMP"), expectedBlock(pattern, s.x1, s.y1, s.x2, s.y2)) << what;
      } else {
        EXPECT_LT(freeWhileSaved, freeBefore - static_cast<int32_t>(size) + 8) << what;
        // No half-written file is left for anyone to read back.
        if (how != Tempory::NameTakenByDirectory) {
          EXPECT_FALSE(fs::exists(dir->path / "TEMPORY" / "FENSTER.TMP")) << what;
        }
      }
      // Exactly the saved rectangle is the pattern again, everything else is still colour 3.
      int wrong = 0;
      for (int y = 0; y < ScreenHeight; ++y)
        for (int x = 0; x < ScreenWidth; ++x) {
          bool inside = s.x1 <= x && x <= s.x2 && s.y1 <= y && y <= s.y2;
          wrong += at(afterRestore, x, y) != (inside ? patternColour(x, y) : 3);
        }
      EXPECT_EQ(wrong, 0) << what;
    }
  }
}

// The file is the only copy while the dialog is open: if it goes or shrinks, putting the
// screen back stops the program with a run-time error.
TEST_F(BackgroundTest, LostOrShortBackgroundFileStopsTheProgram) {
  struct Case {
    const char* what;
    bool remove;
    int code;
  } cases[] = {
      {"file gone", true, ErrorFileNotOpen},
      {"file cut short", false, ErrorDiskRead},
  };
  for (const Case& c : cases) {
    start({});
    bool remove = c.remove;
    const TempGameDir& d = *dir;
    RunResult r = run([&] {
      SavedBackground bg{};
      ScreenRect w{100, 100, 200, 200};
      saveWindowBackground(w, MessageDialogBackgroundFile, bg);
      if (remove)
        fs::remove(d.path / "TEMPORY" / "FENSTER.TMP");
      else
        fs::resize_file(d.path / "TEMPORY" / "FENSTER.TMP", 100);
      restoreWindowBackground(w, MessageDialogBackgroundFile, bg);
    });
    EXPECT_TRUE(r.ended) << c.what;
    EXPECT_NE(r.exitCode, 0) << c.what;
    EXPECT_NE(r.errorText.find("Runtime error " + std::to_string(c.code)), std::string::npos)
        << c.what << ": " << r.errorText;
    EXPECT_EQ(r.console, "") << c.what;  // no message of the game's own
  }
}

}  // namespace
