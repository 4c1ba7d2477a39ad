// failurewords_test.cpp -- what the host refuses about a save, sorted into kinds and named in the player's words.
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "dialogs/failurenotice.h"
#include "lang/translate.h"
#include "platform/files/hostfailure.h"
#include "saves/saves_fixture.h"
#include "shell/saves.h"

namespace fs = std::filesystem;

namespace {

// German stands before English, and the case tables below fill this struct by position in that
// order. Both texts are UTF-8, so they compare directly with the literals.
struct Words {
  std::string german, english;
};

// The words of the last refusal in both languages, as the notice shows them.
Words wordsOfLastFailure() {
  Words words;
  setLanguage(Language::German);
  // The failure's kind is asked anew for each language, so only the language differs between the
  // two texts. The words arrive in code page 437 and are converted before any comparison.
  words.german = cp437::toUtf8(failureWords(lastHostFailureKind()));
  setLanguage(Language::English);
  words.english = cp437::toUtf8(failureWords(lastHostFailureKind()));
  // German is set here, not whatever language was in force before, so the next case starts in it.
  setLanguage(Language::German);
  return words;
}

}  // namespace

TEST_F(SavesTest, AWriteTheHostRefusesIsNamedInThePlayersWords) {
  struct Case {
    const char* what;
    FileFault fault;
    Words words;
  };
  // A fault gives the file it strikes, the error number, whether it strikes at creating, and how
  // many bytes go through before it. Different numbers may share one wording: ENOSPC and EDQUOT
  // both read as a full disk, EACCES and EPERM as a missing permission, while EINVAL falls to the
  // general refusal.
  const Case cases[] = {
      {"no such folder", {"SPIEL.SAV", ENOENT, true, 0}, {"Datei nicht gefunden", "File not found"}},
      {"disk full",
       {"SPIEL.SAV", ENOSPC, false, 100},
       {"Kein Platz mehr auf dem Datenträger", "No space left on the disk"}},
      {"over the quota",
       {"SPIEL.SAV", EDQUOT, false, 0},
       {"Kein Platz mehr auf dem Datenträger", "No space left on the disk"}},
      {"not allowed", {"SPIEL.SAV", EACCES, true, 0}, {"Keine Berechtigung", "Permission denied"}},
      {"not permitted", {"SPIEL.SAV", EPERM, true, 0}, {"Keine Berechtigung", "Permission denied"}},
      {"read-only disk", {"SPIEL.SAV", EROFS, true, 0}, {"Schreibgeschützt", "Write-protected"}},
      {"broken disk", {"SPIEL.SAV", EIO, false, 200}, {"Lese- oder Schreibfehler", "Read or write error"}},
      {"name too long", {"SPIEL.SAV", ENAMETOOLONG, true, 0}, {"Name oder Pfad zu lang", "Name or path too long"}},
      {"file too large", {"SPIEL.SAV", EFBIG, false, 100}, {"Datei zu groß", "File too large"}},
      {"a folder in the way", {"SPIEL.SAV", EISDIR, true, 0}, {"Keine gewöhnliche Datei", "Not an ordinary file"}},
      {"anything else", {"SPIEL.SAV", EINVAL, false, 0}, {"Vom System verweigert", "Refused by the system"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new harness for each case keeps exactly one fault in force.
    HarnessSetup setup = dir.setup();
    setup.faults = {c.fault};
    startInGraphicsMode(dir.path, setup);
    std::string problem;
    Words words;
    harnessRun([&] {
      EXPECT_FALSE(writeGame(saveTargetOf("SPIEL"), problem));
      // Asked straight after the refused write, because only the kind of the last failure can be
      // had.
      words = wordsOfLastFailure();
    });
    EXPECT_EQ(words.german, c.words.german) << problem;
    EXPECT_EQ(words.english, c.words.english);
    EXPECT_NE(problem.find(saveFolder()), std::string::npos) << "the account names the host path: " << problem;
    // This holds for late faults too: a disk full after 100 bytes must not leave those 100 bytes
    // behind as a save.
    EXPECT_FALSE(fs::exists(saveFolder() + "/SPIEL.SAV"));
  }
}

TEST_F(SavesTest, ARefusalWithoutAnErrorNumberHasItsKindToo) {
  fs::create_directories(saveFolder() + "/FOLDER.SAV");
  // One byte over the limit.
  writeBytes(saveFolder() + "/HUGE.SAV", std::string(SaveSizeLimit + 1, 'x'));
  struct Case {
    const char* name;
    Words words;
  };
  const Case cases[] = {
      {"FOLDER", {"Keine gewöhnliche Datei", "Not an ordinary file"}},
      {"NOTHING", {"Datei nicht gefunden", "File not found"}},
      {"HUGE", {"Datei zu groß", "File too large"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string cause;
    Words words;
    harnessRun([&] {
      // Which SaveProblem comes back is left open here, as it can be coarser than the words: the
      // oversized file is NotASave, yet the player reads that it is too large.
      EXPECT_NE(loadGame(saveTargetOf(c.name), cause), SaveProblem::None);
      words = wordsOfLastFailure();
    });
    EXPECT_EQ(words.german, c.words.german) << cause;
    EXPECT_EQ(words.english, c.words.english);
  }
  // A save folder whose place a file holds.
  const fs::path data = dir.path / "blocked";
  writeBytes(data / "tarvosk" / "saves", "a file");
  // Copied before setenv runs, since the pointer from getenv need not outlive a change to the
  // variable.
  const std::string dataHome = std::getenv("XDG_DATA_HOME");
  ::setenv("XDG_DATA_HOME", data.c_str(), 1);
  std::string problem;
  Words words;
  harnessRun([&] {
    EXPECT_FALSE(writeGame(saveTargetOf("SPIEL"), problem));
    words = wordsOfLastFailure();
  });
  ::setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
  EXPECT_EQ(words.german, "Kein Ordner, sondern eine Datei") << problem;
  EXPECT_EQ(words.english, "A file, not a folder");
}
