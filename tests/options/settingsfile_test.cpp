// settingsfile_test.cpp -- a settings file in every shape a player's folder may hold: what a start says and leaves.
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <functional>

#include "options/options_fixture.h"
#include "platform/core/hostopen.h"

namespace {

// Reads in binary, so that carriage returns and a byte-order mark are compared as they stand in
// the file.
std::string readWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

int lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// A fault for setHostFileFault. Returning 0 lets an operation go ahead, so the file can still be
// created and the failure comes in the middle of writing it. The name test also matches
// settings.ini.tmp.
int fullDisk(const std::string& host, bool creating, uint64_t, std::size_t* count) {
  if (creating || host.find("settings.ini") == std::string::npos) return 0;
  *count = 3;  // a few bytes go, then the disk is full
  return ENOSPC;
}

// Refuses only the creation of files, so the existing settings can still be read and just the
// write fails.
int readOnlyFolder(const std::string& host, bool creating, uint64_t, std::size_t*) {
  return creating && host.find("settings.ini") != std::string::npos ? EROFS : 0;
}

class SettingsFileTest : public OptionsTest {
 protected:
  void TearDown() override {
    // The fault is a global hook and would otherwise reach into the tests that follow.
    setHostFileFault(nullptr);
    std::error_code e;
    // Without its permissions a folder could not be emptied by the base class's remove_all. The
    // error code is taken and ignored because either folder may be missing.
    for (const fs::path& p : {file().parent_path(), home / "dotfiles"}) fs::permissions(p, fs::perms::owner_all, e);
    OptionsTest::TearDown();
  }
  fs::path dotfiles() const { return home / "dotfiles" / "settings.ini"; }

  // A start as a player without the powers of root, for whom a folder's permissions count.
  Outcome startAsPlayer(const std::vector<std::string>& arguments) {
    // Root passes over permission bits, so only then is a child process with another user needed.
    if (::geteuid() != 0) return start(arguments);
    // The child writes this after giving up root, so home must be writable for everyone, as the
    // test's loop makes it.
    fs::path report = home / "child.out";
    pid_t child = ::fork();
    if (child == 0) {
      int code = 0;
      // The group goes first, since after setuid the process no longer has the right to change it.
      // The status 99 makes the check in the parent fail.
      if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(99);
      Outcome o = start(arguments);
      // The stream is a temporary and is closed at the end of this statement. That matters because
      // _exit runs no destructors and would lose buffered text.
      std::ofstream(report) << o.code << "\n" << o.err;
      code = 0;
      ::_exit(code);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(report);
    Outcome o{};
    in >> o.code;
    // Takes the line end after the code, so that err begins with the message itself. What the
    // child wrote to stdout is not passed on.
    in.get();
    std::stringstream rest;
    rest << in.rdbuf();
    o.err = rest.str();
    return o;
  }
};

// For each row the loop builds a fresh home, lets place() put the file there, starts the game once
// and then compares stderr and what the folder holds.
TEST_F(SettingsFileTest, EveryShapeOfTheFileStartsTheGameAndSaysWhyOnce) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::function<void()> place;         // puts the file (or what stands instead) in place
    std::vector<std::string> arguments;  // the start; --lang en asks for a write
    std::string inErr;                   // the one line on stderr, or "" for none
    bool asPlayer;                       // permissions must count, even for root
    std::function<void()> afterwards;    // what the folder holds then
  };
  const fs::path folder = file().parent_path();
  const std::string mine = "# mine\n[tarvosk]\nmute=true\nvolume=3\n";
  // Compares with the text it is given, which in some rows is the expected new content. The inner
  // lambda copies the text because the parameter is gone by the time the row runs.
  auto unchanged = [&](const std::string& text) { return [&, text] { EXPECT_EQ(readWhole(file()), text); }; };
  auto justOne = [&] {
    for (const auto& entry : fs::directory_iterator(folder))
      EXPECT_EQ(entry.path().filename(), "settings.ini") << "no temporary file is left behind";
  };
  const Case cases[] = {
      {"a FIFO",
       [&] { ASSERT_EQ(::mkfifo(file().c_str(), 0644), 0); },
       {"--lang", "en"},
       "cannot be read: it is a FIFO, not a regular file; ignored",
       false,
       [&] { EXPECT_TRUE(fs::is_fifo(file())) << "not replaced"; }},
      {"a link to an endless device",
       [&] { fs::create_symlink("/dev/zero", file()); },
       {"--lang", "en"},
       "cannot be read: it is a character device, not a regular file; ignored",
       false,
       [&] { EXPECT_EQ(fs::read_symlink(file()), "/dev/zero"); }},
      {"a large file",
       [&] { writeFile(std::string(70000, '#') + "\n"); },
       {"--lang", "en"},
       "cannot be read: it is larger than 64 KB; ignored",
       false,
       [&] { EXPECT_EQ(fs::file_size(file()), 70001u); }},
      {"an empty file",
       [&] { writeFile(""); },
       {"--lang", "en"},
       "",
       false,
       [&] { EXPECT_NE(readWhole(file()).find("\nlanguage=en\n"), std::string::npos) << readWhole(file()); }},
      {"a link into the player's dotfiles",
       [&] {
         fs::create_directories(dotfiles().parent_path());
         std::ofstream(dotfiles()) << mine;
         // An unusual mode, 0640, so that a rewrite that gives the file default permissions is
         // noticed.
         fs::permissions(dotfiles(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
         // The target is relative to the link's own folder: two steps up from config/tarvosk lead
         // to home.
         fs::create_symlink("../../dotfiles/settings.ini", file());
       },
       {"--lang", "en"},
       "",
       false,
       [&] {
         EXPECT_TRUE(fs::is_symlink(file())) << "the link stays";
         // The file has no language line yet, so the new one is added at the end.
         EXPECT_EQ(readWhole(dotfiles()), mine + "language=en\n") << "comments and other keys kept";
         EXPECT_EQ(fs::status(dotfiles()).permissions() & fs::perms::all,
                   fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
         EXPECT_TRUE(settings.mute);
         // One entry in the target's folder means that no temporary file was left beside the real
         // file either.
         EXPECT_EQ(std::distance(fs::directory_iterator(dotfiles().parent_path()), fs::directory_iterator{}), 1);
       }},
      {"a dangling link",
       [&] { fs::create_symlink(dotfiles(), file()); },
       {"--lang", "en"},
       "",
       false,
       [&] {
         EXPECT_TRUE(fs::is_symlink(file()));
         // Nothing but the link was put in place, so the start must have created the dotfiles
         // folder as well as the file.
         EXPECT_NE(readWhole(dotfiles()).find("language=en\n"), std::string::npos);
       }},
      {"a loop of links",
       [&] {
         // The two links point at each other, so following either one never reaches a file.
         fs::create_symlink("settings.ini.other", file());
         fs::create_symlink("settings.ini", folder / "settings.ini.other");
       },
       {"--lang", "en"},
       "cannot be read: Too many levels of symbolic links; ignored",
       false,
       [&] { EXPECT_TRUE(fs::is_symlink(file())); }},
      {"an unreadable folder",
       [&] {
         writeFile("language=de\n");
         fs::permissions(folder, fs::perms::none);
       },
       {"--lang", "en"},
       "cannot be read: Permission denied; ignored",
       true,
       [&] {
         // The permissions have to come back first, or a player without root's powers could not
         // read the file here, nor the loop clear the folder for the next row.
         fs::permissions(folder, fs::perms::owner_all);
         EXPECT_EQ(readWhole(file()), "language=de\n");
       }},
      {"a byte-order mark",
       [&] { writeFile("\xEF\xBB\xBFlanguage=en\n"); },
       {"--mute"},
       "",
       false,
       [&] {
         EXPECT_EQ(currentLanguage(), Language::English) << "the mark is not part of the key";
         EXPECT_EQ(readWhole(file()), "\xEF\xBB\xBFlanguage=en\nmute=true\n");
       }},
      {"line ends of another system and a last line without one",
       [&] { writeFile("# mine\r\n[tarvosk]\r\nlanguage = de\r\n; a note\r\nmute=false"); },
       {"--lang", "en", "--mute"},
       "",
       false,
       unchanged("# mine\r\n[tarvosk]\r\nlanguage=en\r\n; a note\r\nmute=true")},
      {"a key set twice: the last one counts and changes",
       [&] { writeFile("language=en\nlanguage=de\n"); },
       {"--lang", "en"},
       "",
       false,
       unchanged("language=en\nlanguage=en\n")},
      {"a read-only folder",
       [&] {
         writeFile("language=de\n");
         // The file itself stays writable. The start fails all the same because it writes a new
         // file beside the old one, which needs write permission on the folder.
         fs::permissions(folder,
                         fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write));
       },
       {"--lang", "en"},
       "not written: cannot create " + std::string(file().c_str()) + ".tmp",
       true,
       [&] {
         fs::permissions(folder, fs::perms::owner_all);
         EXPECT_EQ(readWhole(file()), "language=de\n");
       }},
      {"a read-only file system",
       [&] {
         writeFile("language=de\n");
         setHostFileFault(readOnlyFolder);
       },
       {"--lang", "en"},
       "not written: cannot create",
       false,
       [&] {
         EXPECT_EQ(readWhole(file()), "language=de\n");
         justOne();
       }},
      {"a full disk",
       [&] {
         writeFile(mine);
         fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
         setHostFileFault(fullDisk);
       },
       {"--lang", "en"},
       "No space left on device",
       false,
       [&] {
         EXPECT_EQ(readWhole(file()), mine) << "the old file stays whole";
         justOne();
       }},
      {"a file of the player's own mode",
       [&] {
         writeFile("language=de\n");
         fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
       },
       {"--lang", "en"},
       "",
       false,
       [&] {
         EXPECT_EQ(readWhole(file()), "language=en\n");
         EXPECT_EQ(fs::status(file()).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
         justOne();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every row begins from nothing, so no file, link or permission of the row before can decide
    // its outcome.
    fs::remove_all(home);
    fs::create_directories(folder);
    // The player's folders: reachable by a player without root's powers too.
    fs::permissions(home, fs::perms::all);
    fs::permissions(home / "config", fs::perms::all);
    fs::permissions(folder, fs::perms::all);
    c.place();
    Outcome o = c.asPlayer ? startAsPlayer(c.arguments) : start(c.arguments);
    // Lifted before afterwards() looks at the files, and before the next row starts.
    setHostFileFault(nullptr);
    EXPECT_EQ(o.code, -1) << "the game is played";
    if (c.inErr.empty()) {
      EXPECT_EQ(o.err, "");
    } else {
      EXPECT_NE(o.err.find(c.inErr), std::string::npos) << o.err;
      EXPECT_EQ(lines(o.err), 1) << "one line: " << o.err;
      EXPECT_NE(o.err.find(file().string()), std::string::npos) << "it names the file: " << o.err;
    }
    // A start made in a child process changes the language only there, so this process cannot
    // check it. The row that starts with --mute checks its language itself.
    if (!c.asPlayer && c.arguments[0] == "--lang") {
      EXPECT_EQ(currentLanguage(), Language::English);
    }
    c.afterwards();
    // Otherwise a row whose option had no effect could pass with the English left by the row
    // before.
    setLanguage(Language::German);
  }
}

// Whatever a file says, written back with a change and read again, says the same with the change.
TEST(SettingsText, ChangesKeepEveryOtherLine) {
  struct Case {
    std::string text;
    SettingsChoice change;
    std::string expected;
  };
  SettingsChoice en, fullMute;
  en.set(&Settings::language, "en");
  fullMute.set(&Settings::fullscreen, true);
  fullMute.set(&Settings::mute, true);
  // A text with nothing but blanks gets the heading and the section; any other text keeps its
  // lines. A key that is present is rewritten in its place, so "  mute = false  " becomes
  // "mute=true", and a missing one is added at the end. The last line keeps its missing line end
  // when only its value changes, but gains one when a line is added after it.
  const Case cases[] = {
      {"", en, "# tarvosk settings, written by the game\n[tarvosk]\nlanguage=en\n"},
      {" \n\n", fullMute, "# tarvosk settings, written by the game\n[tarvosk]\nfullscreen=true\nmute=true\n"},
      {"# x\nlanguage=de", en, "# x\nlanguage=en"},
      {"# x", en, "# x\nlanguage=en\n"},
      {"scale=3\njoystick=on\n", fullMute, "scale=3\njoystick=on\nfullscreen=true\nmute=true\n"},
      {"  mute = false  \n", fullMute, "mute=true\nfullscreen=true\n"},
      {"language=de\n", {}, "language=de\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string written = settingsTextWith(c.text, c.change);
    EXPECT_EQ(written, c.expected);
    std::string why;
    SettingsChoice read = parseSettingsText(written, why);
    // The joystick=on row passes here too: a well-formed line with an unknown key is no error.
    EXPECT_EQ(why, "");
    // The text may say more than the change does, such as scale=3, so the sizes need not be equal.
    EXPECT_TRUE(read.said.size() >= c.change.said.size());
    for (const Setting* setting : c.change.said) EXPECT_EQ(read.valueOf(*setting), c.change.valueOf(*setting));
  }
}

TEST(SettingsText, AKeyThatIsNoWordIsShownByItsBytes) {
  using namespace std::string_literals;
  // Lines are counted from 1, comments included. Only one byte-order mark is skipped at the start:
  // in the last row the second one belongs to the key and is shown as \xef\xbb\xbf.
  struct Case {
    std::string text, why;
  } cases[] = {
      {"lang\0uage=en\n"s, "line 1: not a key: lang\\x00uage"},
      {"# x\n\xff\xfe=1\n", "line 2: not a key: \\xff\\xfe"},
      {"=en\n", "line 1: not key=value"},
      {"\xEF\xBB\xBF\xEF\xBB\xBFmute=true\n", "line 1: not a key: \\xef\\xbb\\xbfmute"},
  };
  for (const Case& c : cases) {
    std::string why;
    // Only the reason matters here, so the parsed choice is dropped.
    parseSettingsText(c.text, why);
    EXPECT_EQ(why, c.why);
  }
}

}  // namespace
