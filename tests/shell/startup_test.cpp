// startup_test.cpp -- the start-up checks and their messages, the map copies, the normal end.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "screen/exitcodes.h"
#include "screen/gamefiles.h"
#include "shell/game.h"
#include "shell/startheap.h"
#include "shell_fixture.h"

namespace {

namespace fs = std::filesystem;

const std::string MemoryMessage =
    "Es stehen nur 99992 KB Heap zur Verfügung, es werden aber mindestens\a\n"
    "100000 KB an Heap-Speicher benötigt!\n"
    "\n"
    "Entfernen Sie alle speicherresidenten Programme, oder benutzen Sie eine\n"
    "Bootdiskette mit viel konventionellen Speicher. Es müßten 550 KB ausreichen!\n";
const std::string GraphicsMessage =
    "Der Grafikmodus konnte nicht eingeschaltet werden.\a\n"
    "Wahrscheinlich ist ihre Grafikkarte nicht VESA-kompatibel.\n"
    "Laden Sie vorher den Treiber UNIVBE.EXE in diesem Verzeichnis.\n";
const std::string PaletteMessage = "Die Grafikpalette PALETTE.POF im Verz. GRAPH konnte nicht geladen werden.\a\n";
const std::string TemporyMessage = "Im Verzeichnis TEMPORY darf nicht geschrieben werden.\n";

// Seventeen directories of 250 letters: over the host's limit of 4096 bytes for a path.
std::string deepPath() {
  std::string deep;
  for (int i = 0; i < 17; ++i) deep += "/" + std::string(250, 'd');
  return deep;
}

struct FatalPath {
  const char* what;
  void (*spoil)(TempGameDir& dir, HarnessSetup& setup);
  std::string message;  // the text screen, as the game gives it
  std::string cause;    // what standard error says, {dir} for the game directory's host path
  int exitCode;
};

// Every way the game can stop with a message of its own: the text screen keeps the game's
// message, standard error names the real cause with the host path and the system's reason,
// and the exit code tells a script which one it was.
TEST_F(ShellTest, EveryFatalPathGivesItsMessageItsCauseAndItsExitCode) {
  const std::string mapMessage = "Grafikdatei {dos}PIC\\001.LAB nicht gefunden.\a\n";
  const std::string titleMessage = "Grafikdatei {dos}PIC\\title.TIS nicht gefunden.\a\n";
  const FatalPath paths[] = {
      {"too little heap", [](TempGameDir&, HarnessSetup& s) { s.heapSize = 99992; }, MemoryMessage,
       "tarvosk: the game's heap has 99992 bytes free, 100000 are needed", ExitTooLittleMemory},
      {"driver file missing", [](TempGameDir& d, HarnessSetup&) { fs::remove(d.path / "GRAPH" / "VGAVESA.DRV"); },
       GraphicsMessage,
       "tarvosk: the graphics driver is not in the current directory: cannot open {dir}/GRAPH/VGAVESA.DRV: No such "
       "file or directory -- start the game from its game directory or through the installed tarvosk launcher",
       ExitNoGraphics},
      {"started from another directory",
       [](TempGameDir& d, HarnessSetup& s) {
         fs::create_directory(d.path / "elsewhere");
         s.gameDirectory = (d.path / "elsewhere").string();
       },
       GraphicsMessage,
       "tarvosk: the graphics driver is not in the current directory: cannot open {dir}/elsewhere/GRAPH/VGAVESA.DRV: "
       "{dir}/elsewhere/GRAPH: No such file or directory -- start the game from its game directory or through the "
       "installed tarvosk launcher",
       ExitNoGraphics},
      // Longer than the host takes as a path: the directories need not even exist for that.
      {"path too long for the host",
       [](TempGameDir& d, HarnessSetup& s) { s.gameDirectory = d.path.string() + deepPath(); }, GraphicsMessage,
       "tarvosk: the game directory's path is too long for this system: cannot open {dir}{deep}/GRAPH/VGAVESA.DRV: "
       "{dir}{deep}: File name too long -- move the game to a shorter path or start it through the installed tarvosk "
       "launcher",
       ExitNoGraphics},
      {"driver file wrong", [](TempGameDir& d, HarnessSetup&) { d.write("GRAPH/VGAVESA.DRV", "kein Treiber\r\n"); },
       GraphicsMessage,
       "tarvosk: {dir}/GRAPH/VGAVESA.DRV is not the game's graphics driver (its first bytes are not \"TARVOSK-VGAVESA "
       "640x480x256\")",
       ExitNoGraphics},
      {"no display", [](TempGameDir&, HarnessSetup& s) { s.displayAvailable = false; }, GraphicsMessage,
       "tarvosk: no display could be opened: the test gives none", ExitNoGraphics},
      {"palette missing", [](TempGameDir& d, HarnessSetup&) { fs::remove(d.path / "GRAPH" / "PALETTE.POF"); },
       PaletteMessage, "tarvosk: cannot open {dir}/GRAPH/PALETTE.POF: No such file or directory", ExitNoPalette},
      {"palette is a FIFO",
       [](TempGameDir& d, HarnessSetup&) {
         fs::remove(d.path / "GRAPH" / "PALETTE.POF");
         ::mkfifo((d.path / "GRAPH" / "PALETTE.POF").c_str(), 0644);
       },
       PaletteMessage, "tarvosk: cannot open {dir}/GRAPH/PALETTE.POF: it is a FIFO, not a regular file", ExitNoPalette},
      {"TEMPORY is a file",
       [](TempGameDir& d, HarnessSetup&) {
         fs::remove_all(d.path / "TEMPORY");
         d.write("TEMPORY", "kein Verzeichnis");
       },
       TemporyMessage, "tarvosk: cannot create {dir}/TEMPORY/001.$$$: {dir}/TEMPORY: Not a directory",
       ExitTemporyNotWritable},
      {"TEMPORY missing", [](TempGameDir& d, HarnessSetup&) { fs::remove_all(d.path / "TEMPORY"); }, TemporyMessage,
       "tarvosk: cannot create {dir}/TEMPORY/001.$$$: {dir}/TEMPORY: No such file or directory",
       ExitTemporyNotWritable},
      {"TEMPORY not writable",
       [](TempGameDir&, HarnessSetup& s) {
         s.faults = {{"001.$$$", EACCES, true}};
       },
       TemporyMessage, "tarvosk: cannot create {dir}/TEMPORY/001.$$$: Permission denied", ExitTemporyNotWritable},
      {"TEMPORY full",
       [](TempGameDir&, HarnessSetup& s) {
         s.faults = {{"001.$$$", ENOSPC, false, 100}};
       },
       TemporyMessage, "tarvosk: cannot write {dir}/TEMPORY/001.$$$: No space left on device", ExitTemporyNotWritable},
      {"title picture unreadable",
       [](TempGameDir& d, HarnessSetup&) {
         fs::remove(d.path / "PIC" / "title.TIS");
         fs::create_directory(d.path / "PIC" / "title.TIS");
       },
       titleMessage, "tarvosk: cannot open {dir}/PIC/title.TIS: it is a directory, not a regular file",
       ExitPictureMissing},
      {"no map at all",
       [](TempGameDir& d, HarnessSetup&) {
         for (const auto& entry : fs::directory_iterator(d.path / "PIC"))
           if (entry.path().extension() == ".LAB") fs::remove(entry.path());
       },
       mapMessage, "tarvosk: cannot open {dir}/TEMPORY/001.LAB: No such file or directory", ExitMapMissing},
  };
  for (const FatalPath& f : paths) {
    SCOPED_TRACE(f.what);
    TempGameDir fresh("shell-start", true);
    HarnessSetup setup =
        fresh.setup({key(KeyEnter), key(KeyEnter), key(KeyEnter), moveMouse(RestX, RestY, 3000), buttons(2)});
    f.spoil(fresh, setup);
    harnessStart(setup);
    RunResult r = runInGameDir(fresh, [] { runGame(); });
    auto filled = [&](std::string text) {
      for (std::size_t at; (at = text.find("{dir}")) != std::string::npos;) text.replace(at, 5, fresh.path.string());
      for (std::size_t at; (at = text.find("{deep}")) != std::string::npos;) text.replace(at, 6, deepPath());
      if (std::size_t at = text.find("{dos}"); at != std::string::npos)
        text.replace(at, 5, cp437::toUtf8(fresh.dosDir()));
      return text;
    };
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, f.exitCode);
    EXPECT_EQ(consoleUtf8(r), filled(f.message));
    EXPECT_EQ(r.problems, filled(f.cause) + "\n");
    EXPECT_TRUE(r.messageBoxes.empty()) << "no box without the option";
    EXPECT_FALSE(harnessGraphicsOpen());
    // Every message is printed in text mode: its bell is the terminal's, not the speaker's (the
    // missing map is found only after the greeting has sounded).
    if (f.exitCode != ExitMapMissing) {
      EXPECT_TRUE(r.tones.empty());
    }
    if (fs::is_directory(fresh.path / "TEMPORY") && f.exitCode == ExitTemporyNotWritable) {
      EXPECT_FALSE(fs::exists(fresh.path / "TEMPORY" / "001.LAB"));
      EXPECT_FALSE(fs::exists(fresh.path / "TEMPORY" / "001.$$$")) << "no half-written copy stays";
    }
  }
}

// With --message-box the message and its cause also go into a box; the text screen and
// standard error say the same as without it.
TEST_F(ShellTest, TheMessageBoxOptionShowsTheMessageWithItsCause) {
  HarnessSetup setup = dir.setup(session({}));
  setup.messageBoxOption = true;
  RunResult normal = play(setup);
  EXPECT_EQ(normal.exitCode, 0);
  EXPECT_TRUE(normal.messageBoxes.empty()) << "a normal end shows no box";

  fs::remove(dir.path / "GRAPH" / "PALETTE.POF");
  RunResult r = play(setup);
  EXPECT_EQ(r.exitCode, ExitNoPalette);
  ASSERT_EQ(r.messageBoxes.size(), 1u);
  EXPECT_EQ(r.messageBoxes[0],
            "Die Grafikpalette PALETTE.POF im Verz. GRAPH konnte nicht geladen werden.\n\ncannot open " +
                (dir.path / "GRAPH" / "PALETTE.POF").string() + ": No such file or directory");
  EXPECT_EQ(consoleUtf8(r), PaletteMessage);
}

// A second game in the same directory stops at once, before it touches TEMPORY; the lock goes
// with the first game however that ends.
TEST_F(ShellTest, ASecondGameInTheSameDirectoryIsRefused) {
  int held = ::open(dir.path.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX | LOCK_NB), 0);
  dir.write("TEMPORY/001.LAB", "die Karte des ersten Spiels\r\n");
  RunResult r = play(session({}));
  ::close(held);
  EXPECT_EQ(r.exitCode, ExitAlreadyRunning);
  EXPECT_EQ(consoleUtf8(r), "In diesem Verzeichnis läuft schon ein anderes tarvosk.\n");
  EXPECT_EQ(r.problems, "tarvosk: another game holds the lock of its game directory " + dir.path.string() +
                            " (one game per game directory; the installed tarvosk launcher gives every run its own)\n");
  EXPECT_EQ(dir.read("TEMPORY/001.LAB"), "die Karte des ersten Spiels\r\n");

  RunResult after = play(session({}));
  EXPECT_EQ(after.exitCode, 0) << after.problems;
}

TEST_F(ShellTest, StartedInTheRootTheGameDirectoryEndsInTwoBackslashes) {
  // The memory check stops the run before anything of the root is touched.
  HarnessSetup setup;
  setup.gameDirectory = "/";
  setup.heapSize = 99992;
  harnessStart(setup);
  RunResult r = harnessRun([] { runGame(); });
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(gameDir(), "C:\\\\");
}

TEST_F(ShellTest, ExactlyTheLimitOfFreeHeapIsEnough) {
  HarnessSetup setup = dir.setup(session({}));
  setup.heapSize = MinimumFreeHeap;
  RunResult r = play(setup);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(startHeap().totalFree, 100000);
  EXPECT_EQ(consoleUtf8(r), normalEndReport(100000, 100000, 100000, 100000));
}

TEST_F(ShellTest, TheRightButtonEndsWithTheNormalReportAndNothingLeaked) {
  RunResult r = play(session({}));
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(harnessGraphicsOpen());
  EXPECT_EQ(gameDir(), dir.dosDir());
  // Every block the game took has come back: the figures now equal those at the start.
  EXPECT_EQ(consoleUtf8(r), normalEndReport(560000, 560000, 560000, 560000));
  EXPECT_EQ(startHeap().totalFree, 560000);
  EXPECT_EQ(startHeap().largestBlock, 560000);
}

TEST_F(ShellTest, ClosingTheWindowEndsLikeTheNormalEnd) {
  struct Case {
    const char* when;
    std::vector<ScriptEvent> script;
  };
  const Case cases[] = {
      {"in the first information dialog", {{20, ScriptEvent::CloseWindow}}},
      {"in the main loop", join({throughTitle(), {{200, ScriptEvent::CloseWindow}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    RunResult r = play(c.script);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_FALSE(harnessGraphicsOpen());
    std::string console = consoleUtf8(r);
    EXPECT_EQ(console.rfind("Speicher: ", 0), 0u) << console;
    EXPECT_NE(console.find(" von 560000/560000\n\ntarvosk wurde normal beendet.\n"), std::string::npos) << console;
  }
}

TEST_F(ShellTest, MapsAreCopiedFreshWithTheLineRules) {
  const std::string longLine(300, 'x');
  struct Map {
    const char* name;
    std::string source;
    std::string copy;
  };
  const Map maps[] = {
      {"A.LAB", "eins\r\nzwei\r\n", "eins\r\nzwei\r\n"},
      {"B.LAB", "ohne Zeilenende", "ohne Zeilenende\r\n"},
      {"C.LAB", "", "\r\n"},
      {"D.LAB", longLine + "\r\nnach\r\n", std::string(255, 'x') + "\r\nnach\r\n"},
      {"E.LAB",
       "a\nb\rc\x1A"
       "danach",
       "a\nb\r\nc\r\n"},
  };
  for (const Map& m : maps) dir.write(std::string("PIC/") + m.name, m.source);
  dir.write("TEMPORY/A.LAB", "alte Kopie mit offener Tuer\r\n");
  dir.write("PIC/F.TXT", "keine Karte\r\n");
  harnessStart(dir.setup());
  RunResult r = runInGameDir(dir, [] { copyMapsToWorkDir(); });
  EXPECT_FALSE(r.ended) << r.console << r.errorText;
  for (const Map& m : maps) {
    SCOPED_TRACE(m.name);
    EXPECT_EQ(dir.read(std::string("TEMPORY/") + m.name), m.copy);
  }
  EXPECT_FALSE(fs::exists(dir.path / "TEMPORY" / "F.TXT"));
  EXPECT_EQ(dir.read("TEMPORY/001.LAB"), dir.read("PIC/001.LAB"));
  EXPECT_EQ(r.problems, "") << "every map could be read";
}

// A delivered map that cannot be read is as good as not delivered: it is skipped with a line on
// standard error, the other maps are copied, and an old working copy of it does not stay to be
// played in its place.
TEST_F(ShellTest, AMapThatCannotBeReadIsSkippedAndItsOldCopyGoes) {
  fs::create_symlink("/dev/null", dir.path / "PIC" / "B.LAB");
  ASSERT_EQ(::mkfifo((dir.path / "PIC" / "C.LAB").c_str(), 0644), 0);
  dir.write("TEMPORY/B.LAB", "alte Kopie\r\n");
  harnessStart(dir.setup());
  RunResult r = runInGameDir(dir, [] { copyMapsToWorkDir(); });
  EXPECT_FALSE(r.ended) << r.console << r.errorText;
  EXPECT_FALSE(fs::exists(dir.path / "TEMPORY" / "B.LAB"));
  EXPECT_FALSE(fs::exists(dir.path / "TEMPORY" / "C.LAB"));
  EXPECT_EQ(dir.read("TEMPORY/001.LAB"), dir.read("PIC/001.LAB"));
  const std::string pic = (dir.path / "PIC").string();
  // In the directory's own order, one line each.
  const std::string lines[] = {
      "tarvosk: the map PIC/B.LAB was skipped: cannot open " + pic +
          "/B.LAB: it is a character device, not a regular file\n",
      "tarvosk: the map PIC/C.LAB was skipped: cannot open " + pic + "/C.LAB: it is a FIFO, not a regular file\n"};
  EXPECT_EQ(r.problems.size(), lines[0].size() + lines[1].size()) << r.problems;
  for (const std::string& line : lines) EXPECT_NE(r.problems.find(line), std::string::npos) << line;
  EXPECT_EQ(consoleUtf8(r), "") << "nothing for the player: the game goes on";
}

}  // namespace
