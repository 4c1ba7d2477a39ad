// options_test.cpp -- the command line, the locale and the remembered settings file.
#include <algorithm>

#include "options/options_fixture.h"

namespace {

// Each row is one start in an empty configuration directory. The language is compared even when
// the start is refused, because the messages are already written in it: "--lang en --bogus" must
// complain in English.
TEST_F(OptionsTest, CommandLinesTheirEffectsAndExitCodes) {
  struct Case {
    std::vector<std::string> arguments;
    int code;  // -1: the game is played
    Language language;
    bool fullscreen, mute;
    int scale;
    // An empty piece is found at position 0 of any text, so "" here and in inErr demands nothing
    // of that stream.
    const char* inOut;  // a piece of stdout
    const char* inErr;  // a piece of stderr
    // The default lets the rows that do not play the classic game leave this value out.
    bool classic = false;
  };
  const Language De = Language::German, En = Language::English;
  // Of two options that contradict each other the later one wins, so "--fullscreen --window" ends
  // in a window. Help is different: "--help --lang en" prints English, so the language must be
  // settled from the whole line before the help is printed. A scale of 0 is what remains when no
  // --scale is given; as an argument, 0 is refused.
  const Case cases[] = {
      {{}, -1, De, false, false, 0, "", ""},
      {{"--lang", "en"}, -1, En, false, false, 0, "", ""},
      {{"--lang=en"}, -1, En, false, false, 0, "", ""},
      {{"--lang", "de"}, -1, De, false, false, 0, "", ""},
      {{"--fullscreen"}, -1, De, true, false, 0, "", ""},
      {{"--fullscreen", "--window"}, -1, De, false, false, 0, "", ""},
      {{"--window", "--fullscreen"}, -1, De, true, false, 0, "", ""},
      {{"--scale", "3"}, -1, De, false, false, 3, "", ""},
      {{"--scale=1", "--mute"}, -1, De, false, true, 1, "", ""},
      {{"--mute", "--sound"}, -1, De, false, false, 0, "", ""},
      {{"--message-box", "--lang", "en"}, -1, En, false, false, 0, "", ""},
      {{"--classic"}, -1, De, false, false, 0, "", "", true},
      {{"--classic=1"}, 2, De, false, false, 0, "", "--classic: erwartet keinen Wert"},
      {{"--lang", "en", "--help"}, 0, En, false, false, 0, "  --classic      the game as it first was", ""},
      {{"--help"}, 0, De, false, false, 0, "Aufruf: tarvosk [OPTION]...\n", ""},
      {{"--lang", "en", "--help"}, 0, En, false, false, 0, "Usage: tarvosk [OPTION]...\n", ""},
      {{"--help", "--lang", "en"}, 0, En, false, false, 0, "  --scale N      enlarge the window", ""},
      {{"--version"}, 0, De, false, false, 0, "tarvosk 1.", ""},
      {{"--lang"}, 2, De, false, false, 0, "", "tarvosk: --lang: der Wert fehlt\nAufruf: tarvosk"},
      {{"--lang", "fr"}, 2, De, false, false, 0, "", "--lang: fr: weder de noch en"},
      {{"--lang="}, 2, De, false, false, 0, "", "--lang: : weder de noch en"},
      {{"--scale", "0"}, 2, De, false, false, 0, "", "--scale: 0:"},
      {{"--scale", "-2"}, 2, De, false, false, 0, "", "--scale: -2:"},
      {{"--scale", "2.5"}, 2, De, false, false, 0, "", "--scale: 2.5:"},
      {{"--scale", "x"}, 2, De, false, false, 0, "", "--scale: x:"},
      {{"--scale"}, 2, De, false, false, 0, "", "--scale: der Wert fehlt"},
      {{"--mute=yes"}, 2, De, false, false, 0, "", "--mute: erwartet keinen Wert"},
      {{"--fulscreen"}, 2, De, false, false, 0, "", "--fulscreen: unbekannte Option"},
      {{"game.sav"}, 2, De, false, false, 0, "", "game.sav: unbekannte Option"},
      {{"--lang", "en", "--bogus"}, 2, En, false, false, 0, "", "tarvosk: --bogus: unknown option\nUsage: tarvosk"},
      {{"--lang", "en", "--scale", "x"}, 2, En, false, false, 0, "", "--scale: x: not a whole number from 1 to 99"},
      {{"--lang", "en", "--lang", "fr"}, 2, En, false, false, 0, "", "--lang: fr: neither de nor en"},
      {{"--lang", "en", "--window=1"}, 2, En, false, false, 0, "", "--window: takes no value"},
      {{"--lang", "en", "--scale"}, 2, En, false, false, 0, "", "--scale: value missing"},
      {{"--scale", "\xc3\xa4"}, 2, De, false, false, 0, "", "--scale: \xc3\xa4: keine ganze Zahl"},
      // What the terminal cannot show as a character is shown as its bytes.
      {{"--scale", "\xff"}, 2, De, false, false, 0, "", "--scale: \\xff: keine ganze Zahl"},
      {{"--la\xc3ng"}, 2, De, false, false, 0, "", "tarvosk: --la\\xc3ng: unbekannte Option"},
      {{"--\x1b[2J"}, 2, De, false, false, 0, "", "tarvosk: --\\x1b[2J: unbekannte Option"},
      {{"--\xe2\x82\xac"}, 2, De, false, false, 0, "", "tarvosk: --\\xe2\\x82\\xac: unbekannte Option"},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.arguments) line += a + " ";
    SCOPED_TRACE(line);
    // A start that plays remembers its options. Without this, the file left by "--lang en" would
    // turn the later rows that expect German into English ones.
    fs::remove_all(home / "config");
    Outcome o = start(c.arguments);
    EXPECT_EQ(o.code, c.code);
    EXPECT_EQ(currentLanguage(), c.language);
    // The other settings are compared only for a start that plays; a row that ends with 0 or 2
    // makes no claim about them.
    if (c.code == -1) {
      EXPECT_EQ(settings.fullscreen, c.fullscreen);
      EXPECT_EQ(settings.mute, c.mute);
      EXPECT_EQ(settings.scale, c.scale);
      EXPECT_EQ(settings.classic, c.classic);
    }
    EXPECT_NE(o.out.find(c.inOut), std::string::npos) << o.out;
    EXPECT_NE(o.err.find(c.inErr), std::string::npos) << o.err;
    if (c.code == 2) {
      EXPECT_EQ(o.out, "") << "usage of a bad command line goes to stderr";
      // This piece of the usage text is the same in both languages, so one check serves the German
      // and the English rows.
      EXPECT_NE(o.err.find("--lang de|en"), std::string::npos) << o.err;
    }
    if (c.code != -1) {
      EXPECT_FALSE(fs::exists(file())) << "only a start that plays remembers";
    }
  }
}

// Each row sets some locale variables and makes two starts: one without options, where the locale
// decides, and one with --lang, which must overrule it.
TEST_F(OptionsTest, TheLocaleChoosesEnglishOnlyForEnglish) {
  struct Case {
    std::vector<std::pair<const char*, const char*>> environment;
    Language language;
  };
  // The variables count in the order LANGUAGE, LC_ALL, LC_MESSAGES, LANG, and the first that is
  // not empty decides: LC_ALL=de_AT beats LC_MESSAGES=en_US, while an empty LANGUAGE lets
  // LANG=en_US through. Of a LANGUAGE list the first entry counts, so "de:en" stays German.
  const Case cases[] = {
      {{}, Language::German},
      {{{"LANG", "C"}}, Language::German},
      {{{"LANG", "POSIX"}}, Language::German},
      {{{"LANG", "C.UTF-8"}}, Language::German},
      {{{"LANG", "de_DE.UTF-8"}}, Language::German},
      {{{"LANG", "fr_FR.UTF-8"}}, Language::German},
      {{{"LANG", "en_GB.UTF-8"}}, Language::English},
      {{{"LANG", "en"}}, Language::English},
      {{{"LC_MESSAGES", "en_US"}, {"LANG", "de_DE"}}, Language::English},
      {{{"LC_ALL", "de_AT"}, {"LC_MESSAGES", "en_US"}}, Language::German},
      {{{"LANGUAGE", "en_GB:de"}, {"LC_ALL", "de_DE"}}, Language::English},
      {{{"LANGUAGE", "de:en"}, {"LANG", "en_US"}}, Language::German},
      {{{"LANGUAGE", ""}, {"LANG", "en_US"}}, Language::English},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (auto [name, value] : c.environment) trace += std::string(name) + "=" + value + " ";
    SCOPED_TRACE(trace);
    // The variables of the row before must go first, or a LANGUAGE set there would outrank this
    // row's LANG.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) ::unsetenv(name);
    for (auto [name, value] : c.environment) ::setenv(name, value, 1);
    EXPECT_EQ(start({}).code, -1);
    EXPECT_EQ(currentLanguage(), c.language);
    // The command line wins over any locale.
    start({"--lang", c.language == Language::English ? "de" : "en"});
    // The option names the opposite of the expected language, so this fails if the locale still
    // decides.
    EXPECT_NE(currentLanguage(), c.language);
    // The start with --lang has just remembered its language, and a remembered language beats the
    // locale, so the next row would be decided by the file.
    fs::remove_all(home / "config");
  }
}

// The starts share one file and build on each other, so their order matters: the first fills it,
// the second only reads it, and the later ones change single keys.
TEST_F(OptionsTest, ChoicesByOptionAreRememberedAndTheCommandLineWins) {
  start({"--lang", "en", "--fullscreen", "--mute", "--scale", "2"});
  std::string problem;
  SettingsChoice kept = readSettingsFile(file().string(), problem);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(kept.of(&Settings::language), "en");
  EXPECT_EQ(kept.of(&Settings::fullscreen), true);
  EXPECT_EQ(kept.of(&Settings::mute), true);
  // Looked for in the raw text, so that any mention of the key is found, whatever its value.
  EXPECT_EQ(readFile().find("scale"), std::string::npos) << "the scale is not remembered";

  // The next start without options plays as remembered, whatever the locale says.
  ::setenv("LANG", "de_DE.UTF-8", 1);
  EXPECT_EQ(start({}).code, -1);
  // LANG now asks for German, so English can only come from the file.
  EXPECT_EQ(currentLanguage(), Language::English);
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_TRUE(settings.mute);
  // The scale of 2 from the first start is gone, because it was never written.
  EXPECT_EQ(settings.scale, 0);

  // An option beats the file, and only what it names changes there.
  start({"--window", "--lang", "de"});
  EXPECT_EQ(currentLanguage(), Language::German);
  EXPECT_FALSE(settings.fullscreen);
  // Neither option of this start names the sound, so the mute of the first start must still hold,
  // here and in the file below.
  EXPECT_TRUE(settings.mute);
  kept = readSettingsFile(file().string(), problem);
  EXPECT_EQ(kept.of(&Settings::language), "de");
  EXPECT_EQ(kept.of(&Settings::fullscreen), false);
  EXPECT_EQ(kept.of(&Settings::mute), true);

  // Alt+Enter while playing is remembered as well.
  changeSetting(&Settings::fullscreen, true);
  // The file said false a moment ago and no start lies between, so changeSetting itself must have
  // written the new value.
  EXPECT_EQ(readSettingsFile(file().string(), problem).of(&Settings::fullscreen), true);
  EXPECT_EQ(start({"--sound"}).code, -1);
  // Fullscreen comes from the file that changeSetting wrote; --sound overrules only the remembered
  // mute.
  EXPECT_TRUE(settings.fullscreen);
  EXPECT_FALSE(settings.mute);
  for (const auto& entry : fs::directory_iterator(file().parent_path()))
    EXPECT_EQ(entry.path().filename(), "settings.ini") << "no temporary file is left behind";
}

TEST_F(OptionsTest, TheClassicGameByOptionLastsOneRunAndByFileEveryRun) {
  // The option plays one run that way and leaves no trace, even beside a remembered choice.
  EXPECT_EQ(start({"--classic", "--mute"}).code, -1);
  EXPECT_TRUE(settings.classic);
  // The --mute beside it gives the start something to write. With --classic alone, a missing key
  // could simply mean that no file was written.
  EXPECT_EQ(readFile().find("classic"), std::string::npos) << readFile();
  EXPECT_EQ(start({}).code, -1);
  // The settings still held true from the run before, so this start must have set the value anew.
  EXPECT_FALSE(settings.classic);

  // Written by hand it counts at every start, and a later rewrite keeps it.
  const struct {
    const char* text;
    bool classic;
  } cases[] = {{"classic=1\n", true}, {"classic=true\n", true}, {"classic=0\n", false}, {"classic = false\n", false}};
  // Each text is started twice: once without options, to see that the value is read, and once with
  // --lang, to force a rewrite that must keep it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    writeFile(c.text);
    Outcome o = start({});
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(settings.classic, c.classic);
    start({"--lang", "en"});
    EXPECT_EQ(settings.classic, c.classic);
    std::string problem;
    // Read back from the file, because the settings in memory alone would not show that the
    // rewrite kept the key.
    EXPECT_EQ(readSettingsFile(file().string(), problem).of(&Settings::classic), c.classic) << readFile();
  }
}

// The cursor's setting: by hand in the file, kept when the game rewrites it.
TEST_F(OptionsTest, TheCursorIsTheSystemsOrDrawnAsTheFileSays) {
  // A file that does not name the cursor and one that names an unknown kind both leave the
  // system's cursor; only the second causes a message.
  const struct {
    const char* text;
    bool drawn;
    const char* problem;
  } cases[] = {{"", false, ""},
               {"cursor=drawn\n", true, ""},
               {"cursor = system\n", false, ""},
               {"cursor=hardware\n", false, "cursor is system or drawn"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    writeFile(c.text);
    Outcome o = start({});
    EXPECT_NE(o.err.find(c.problem), std::string::npos) << o.err;
    EXPECT_EQ(settings.drawnCursor, c.drawn);
    // The option gives the start something to remember, and so a reason to rewrite the file.
    start({"--mute"});
    EXPECT_EQ(settings.drawnCursor, c.drawn) << "a rewrite keeps it: " << readFile();
  }
}

// Runs through all 27 combinations of three values for three keys. An empty optional means that
// the file does not mention the key, which must come back as such and not as false.
TEST_F(OptionsTest, TheFileRoundTripsEveryChoice) {
  for (const std::optional<std::string>& lang :
       {std::optional<std::string>{}, std::optional<std::string>{"de"}, std::optional<std::string>{"en"}}) {
    for (std::optional<bool> full : {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
      for (std::optional<bool> mute : {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
        SettingsChoice written;
        if (lang) written.set(&Settings::language, *lang);
        if (full) written.set(&Settings::fullscreen, *full);
        if (mute) written.set(&Settings::mute, *mute);
        std::string problem;
        // Writing changes an existing file and keeps its other lines, so a mute=true from the turn
        // before would show up in a turn that leaves mute unsaid.
        fs::remove(file());
        // Stops the test at a failed write, since the comparisons below would then say nothing.
        ASSERT_TRUE(writeSettingsFile(file().string(), written, problem)) << problem;
        SettingsChoice read = readSettingsFile(file().string(), problem);
        EXPECT_EQ(problem, "");
        EXPECT_EQ(read.of(&Settings::language), lang);
        EXPECT_EQ(read.of(&Settings::fullscreen), full);
        EXPECT_EQ(read.of(&Settings::mute), mute);
      }
    }
  }
}

// A file with one bad line is dropped as a whole: in the first row language=en is well formed, yet
// the game starts in German because the second line is not.
TEST_F(OptionsTest, AMalformedOrUnreadableFileIsIgnoredWithOneLine) {
  using namespace std::string_literals;
  // The s suffix keeps the full length of a literal. Without it, the second text would end at its
  // null character and read just "lang".
  const std::string bad[] = {
      "language=en\nvol ume=3\n"s,     // a key that is no word
      "lang\0uage=en\n"s,              // nor this one
      "volume=300\n"s,                 // a volume beyond 100
      "speaker=loud\n"s,               // a speaker it does not know
      "scale=0\n"s,                    // a window of no size
      "language=english\n"s,           // a value it does not know
      "[tarvosk]\nfullscreen=yes\n"s,  // nor this one
      "mute\n"s,                       // no value at all
      "\x89PNG\r\n\x1a\n"s,            // not a settings file
  };
  for (const std::string& text : bad) {
    SCOPED_TRACE(text);
    writeFile(text);
    Outcome o = start({});
    EXPECT_EQ(o.code, -1) << "the game is still played";
    EXPECT_EQ(currentLanguage(), Language::German);
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_NE(o.err.find("ignored"), std::string::npos) << o.err;
    // Counting line ends shows that there is one message, however many things are wrong with the
    // file.
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << "one line: " << o.err;
    EXPECT_EQ(o.err.find('\0'), std::string::npos) << "no raw control code on the terminal";
    // A choice by option still counts, and the player's broken file is left for them to mend.
    start({"--lang", "en"});
    EXPECT_EQ(currentLanguage(), Language::English);
    // The option asks for a write, but a file that could not be understood must stay byte for byte
    // as it was.
    EXPECT_EQ(readFile(), text);
  }

  // Comments, blank lines and spaces around the sign are fine.
  writeFile("# mine\n\n[tarvosk]\n language = en \r\nmute=true\n");
  // The file above has a comment, a blank line, a section, spaces around the key and the sign, and
  // a carriage return, so "en" must arrive without any of them.
  start({});
  EXPECT_EQ(currentLanguage(), Language::English);
  EXPECT_TRUE(settings.mute);

  // A directory where the file should be cannot be read, and cannot be replaced either.
  fs::remove(file());
  // Creates a directory that is itself named settings.ini; the regular file of that name had to be
  // removed first.
  fs::create_directories(file());
  Outcome o = start({"--lang", "en"});
  EXPECT_EQ(o.code, -1);
  EXPECT_NE(o.err.find("cannot be read"), std::string::npos) << o.err;
  // The start can neither read the file nor remember the language, but only the first of these is
  // reported.
  EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << "one line: " << o.err;
  EXPECT_EQ(currentLanguage(), Language::English);
  std::string problem;
  SettingsChoice english;
  english.set(&Settings::language, "en");
  // Called directly, the writer does report the failure that the start above kept to itself.
  EXPECT_FALSE(writeSettingsFile(file().string(), english, problem));
}

// An absolute XDG_CONFIG_HOME is used as it is. An empty or a relative one counts as not set, and
// .config under HOME takes its place. Both variables are in the fixture's list, so TearDown puts
// them back.
TEST_F(OptionsTest, TheFileLivesInTheConfigurationDirectory) {
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(settingsFilePath(), "/somewhere/config/tarvosk/settings.ini");
  ::setenv("HOME", "/home/player", 1);
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(settingsFilePath(), "/home/player/.config/tarvosk/settings.ini");
  ::setenv("XDG_CONFIG_HOME", "", 1);
  EXPECT_EQ(settingsFilePath(), "/home/player/.config/tarvosk/settings.ini");
  ::setenv("XDG_CONFIG_HOME", "relative/config", 1);
  EXPECT_EQ(settingsFilePath(), "/home/player/.config/tarvosk/settings.ini");
  ::unsetenv("HOME");
  ::unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(settingsFilePath(), "") << "nowhere to keep them";
  // Without a path there is nothing to read or to write, but the start must still play and obey
  // its option.
  EXPECT_EQ(start({"--lang", "en"}).code, -1);
  EXPECT_EQ(currentLanguage(), Language::English);
}

}  // namespace
