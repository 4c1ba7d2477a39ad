// startup_test.cpp -- the start-up checks and their messages, the map copies, the normal end.
#include <filesystem>

#include "platform/cp437.h"
#include "platform/dos.h"
#include "screen/gamefiles.h"
#include "shell/game.h"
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

struct StartFailure {
  const char* what;
  void (*spoil)(TempGameDir& dir, HarnessSetup& setup);
  std::string message;
};

TEST_F(ShellTest, EachStartFailureGivesItsMessageAndExitCodeZero) {
  const StartFailure failures[] = {
      {"too little heap", [](TempGameDir&, HarnessSetup& s) { s.heapSize = 99992; }, MemoryMessage},
      {"driver file missing", [](TempGameDir& d, HarnessSetup&) { fs::remove(d.path / "GRAPH" / "VGAVESA.DRV"); },
       GraphicsMessage},
      {"driver file wrong", [](TempGameDir& d, HarnessSetup&) { d.write("GRAPH/VGAVESA.DRV", "kein Treiber\r\n"); },
       GraphicsMessage},
      {"no display", [](TempGameDir&, HarnessSetup& s) { s.displayAvailable = false; }, GraphicsMessage},
      {"palette missing", [](TempGameDir& d, HarnessSetup&) { fs::remove(d.path / "GRAPH" / "PALETTE.POF"); },
       PaletteMessage},
      {"TEMPORY is a file",
       [](TempGameDir& d, HarnessSetup&) {
         fs::remove_all(d.path / "TEMPORY");
         d.write("TEMPORY", "kein Verzeichnis");
       },
       TemporyMessage},
  };
  for (const StartFailure& f : failures) {
    SCOPED_TRACE(f.what);
    TempGameDir fresh("shell-start", true);
    HarnessSetup setup = fresh.setup({key(13), key(13), key(13), moveMouse(RestX, RestY, 3000), buttons(2)});
    f.spoil(fresh, setup);
    harnessStart(setup);
    RunResult r = runInGameDir(fresh, [] { runGame(); });
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(consoleUtf8(r), f.message);
    EXPECT_FALSE(harnessGraphicsOpen());
    // Every message is printed in text mode: its bell is the terminal's, not the speaker's.
    EXPECT_TRUE(r.tones.empty());
    if (fs::is_directory(fresh.path / "TEMPORY")) {
      EXPECT_FALSE(fs::exists(fresh.path / "TEMPORY" / "001.LAB"));
    }
  }
}

TEST_F(ShellTest, StartedInTheRootTheGameDirectoryEndsInTwoBackslashes) {
  // The memory check stops the run before anything of the root is touched.
  HarnessSetup setup;
  setup.gameDirectory = "/";
  setup.heapSize = 99992;
  harnessStart(setup);
  RunResult r = harnessRun([] { runGame(); });
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(gameDir, "C:\\\\");
}

TEST_F(ShellTest, ExactlyTheLimitOfFreeHeapIsEnough) {
  HarnessSetup setup = dir.setup(session({}));
  setup.heapSize = MinimumFreeHeap;
  RunResult r = play(setup);
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(startFreeHeap, 100000);
  EXPECT_EQ(consoleUtf8(r), normalEndReport(100000, 100000, 100000, 100000));
}

TEST_F(ShellTest, TheRightButtonEndsWithTheNormalReportAndNothingLeaked) {
  RunResult r = play(session({}));
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(harnessGraphicsOpen());
  EXPECT_EQ(gameDir, dir.dosDir());
  // Every block the game took has come back: the figures now equal those at the start.
  EXPECT_EQ(consoleUtf8(r), normalEndReport(560000, 560000, 560000, 560000));
  EXPECT_EQ(startFreeHeap, 560000);
  EXPECT_EQ(startLargestBlock, 560000);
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

TEST_F(ShellTest, WithoutAnyMapTheStartGoesOnUntilTheMapIsDrawn) {
  for (const auto& entry : fs::directory_iterator(dir.path / "PIC"))
    if (entry.path().extension() == ".LAB") fs::remove(entry.path());
  RunResult r = play({key(13), key(13), key(13)});
  EXPECT_TRUE(r.ended);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_FALSE(harnessGraphicsOpen());
  EXPECT_EQ(r.console, "Grafikdatei "_cp + dir.dosDir() + "PIC\\001.LAB nicht gefunden.\a\n"_cp);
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
}

}  // namespace
