// settings_test.cpp -- the settings dialog behind "Einstellungen": every row by keys and clicks, the ways to
// close it, the screen under it, the log line, the settings file and the next start.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "dialogs/settingsdialog.h"
#include "lang/translate.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/settings/settingsfile.h"
#include "platform/settings/settle.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "shell_fixture.h"
#include "support/probes.h"

namespace {

// The dialog's parts, as the player finds them on the screen.
const ScreenRect Window = settingsDialogWindow();
int rowY(int row) { return Window.y1 + 28 + 16 * row + 6; }
const int ValueLeftX = Window.x1 + 128 + 20;  // the left half of a value: one step back
const int ValueRightX = Window.x2 - 8 - 20;   // the right half: one step forward
const int OkX = (Window.x1 + Window.x2) / 2, OkY = Window.y2 - 15;
const int CloseX = Window.x2 - 11, TitleY = Window.y1 + 11;

enum Row { Language_, Display, WindowSize, Sound, Volume, Speaker };

class SettingsTest : public ShellTest {
 protected:
  std::filesystem::path file;
  std::string configHome;  // the account's, kept for the end of the test

  // The settings file in the game directory's own configuration folder, for the game and for a
  // second start alike.
  void SetUp() override {
    if (const char* home = std::getenv("XDG_CONFIG_HOME")) configHome = home;
    setenv("XDG_CONFIG_HOME", (dir.path / "config").c_str(), 1);
    settings = Settings{};
    settings.file = settingsFilePath();
    file = settings.file;
  }
  void TearDown() override {
    if (configHome.empty())
      unsetenv("XDG_CONFIG_HOME");
    else
      setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    settings = Settings{};
    setLanguage(Language::German);
  }

  std::string fileText() const {
    std::error_code error;
    return std::filesystem::exists(file, error) ? readBytes(file) : std::string();
  }

  // Through the title, the dialog opened by its button, then the script; the run stops when it is spent.
  RunResult inDialog(const std::vector<ScriptEvent>& script) {
    HarnessSetup setup = dir.setup(join({throughTitle(),
                                         click(SettingsButton.centreX(), SettingsButton.centreY()),
                                         script,
                                         {moveMouse(RestX, RestY, 300)}}));
    setup.idleLimit = 2000;
    return play(setup);
  }

  // Through the title to the main loop at rest, with the pointer where inDialog leaves it: what a
  // dialog closed again is compared with.
  void playToRest() {
    HarnessSetup setup = dir.setup(join({throughTitle(), {moveMouse(RestX, RestY, 300)}}));
    setup.idleLimit = 2000;
    play(setup);
  }

  // The screen as the game left it, without the cursor.
  static std::vector<uint8_t> screenNow() {
    hideCursor();
    const uint8_t* pixels = screenPixels();
    return {pixels, pixels + ScreenWidth * ScreenHeight};
  }
};

std::vector<ScriptEvent> keys(std::initializer_list<uint8_t> scans) {
  std::vector<ScriptEvent> out;
  for (uint8_t scan : scans) out.push_back(extendedKey(scan, 100));
  return out;
}

bool holds(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

struct ChangeCase {
  const char* what;
  std::vector<ScriptEvent> script;  // in the open dialog, before it is closed by Escape
  std::string fileLine;             // what the settings file now says
  std::function<bool()> took;       // the change took effect
};

std::vector<ChangeCase> everyRowChanged(bool byKeys) {
  auto change = [&](int row, bool forward) {
    if (!byKeys) return click(forward ? ValueRightX : ValueLeftX, rowY(row), 1, 100);
    std::vector<ScriptEvent> s;
    for (int i = 0; i < row; ++i) s.push_back(extendedKey(ScanDown, 100));
    s.push_back(extendedKey(forward ? ScanRight : ScanLeft, 100));
    return s;
  };
  return {
      {"language", change(Language_, true), "language=en",
       [] { return settings.language == "en" && currentLanguage() == Language::English; }},
      {"display", change(Display, true), "fullscreen=true", [] { return settings.fullscreen && harnessFullscreen(); }},
      // The window starts at the largest that fits, 3 here.
      {"window size", change(WindowSize, false), "scale=2",
       [] { return harnessWindowScale() == 2 && settings.scale == 2; }},
      {"sound", change(Sound, true), "mute=true", [] { return settings.mute; }},
      {"volume", change(Volume, false), "volume=90", [] { return settings.volume == 90; }},
      {"speaker", change(Speaker, true), "speaker=original", [] { return !settings.softSpeaker; }},
  };
}

TEST_F(SettingsTest, EveryRowChangesByKeysAndByClicksAndIsWrittenAtOnce) {
  for (bool byKeys : {true, false}) {
    for (const ChangeCase& c : everyRowChanged(byKeys)) {
      SCOPED_TRACE(std::string(c.what) + (byKeys ? " by keys" : " by a click"));
      settings = Settings{};
      settings.file = file.string();
      setLanguage(Language::German);
      std::filesystem::remove(file);
      RunResult r = inDialog(join({c.script, {key(KeyEscape, 200)}}));
      ASSERT_TRUE(r.scriptExhausted) << r.console;
      EXPECT_TRUE(c.took());
      EXPECT_TRUE(holds(fileText(), c.fileLine)) << fileText();
      // The line of the game, in the language chosen now.
      EXPECT_EQ(messageLog()[5], tr("Einstelungen verändert"));
      EXPECT_EQ(bells(r), 0);
    }
  }
}

TEST_F(SettingsTest, VolumeAndSpeakerArePlayedAtTheirNewSetting) {
  RunResult r = inDialog(join(
      {keys({ScanDown, ScanDown, ScanDown, ScanDown, ScanLeft, ScanLeft, ScanDown, ScanRight}), {key(KeyEnter, 200)}}));
  ASSERT_TRUE(r.scriptExhausted);
  std::vector<int> sampled;
  for (const Tone& t : r.tones)
    if (t.frequency == 440 && t.duration == 80) sampled.push_back(t.volume);
  EXPECT_EQ(sampled, (std::vector<int>{90, 80, 80}));
  EXPECT_FALSE(settings.softSpeaker);
  EXPECT_TRUE(holds(fileText(), "volume=80")) << fileText();
  EXPECT_TRUE(holds(fileText(), "speaker=original")) << fileText();
}

TEST_F(SettingsTest, TheEndsOfARowGoNoFurtherAndChangeNothing) {
  // Up from the first row is the last one; the volume stops at 100, the window at 3 and at 1.
  RunResult r =
      inDialog(join({keys({ScanDown, ScanDown, ScanDown, ScanDown, ScanRight, ScanRight}), {key(KeyEnter, 200)}}));
  ASSERT_TRUE(r.scriptExhausted);
  EXPECT_EQ(settings.volume, 100);
  EXPECT_EQ(fileText(), "");
  EXPECT_NE(messageLog()[5], tr("Einstelungen verändert"));
  r = inDialog(join({keys({ScanDown, ScanDown, ScanRight}), {key(KeyEscape, 200)}}));
  EXPECT_EQ(harnessWindowScale(), 3);
  EXPECT_EQ(fileText(), "");
}

TEST_F(SettingsTest, ClosedEveryWayWithoutAChangeItLeavesTheScreenAndTheLogAsTheyWere) {
  playToRest();
  const std::vector<uint8_t> untouched = screenNow();
  const std::array<std::string, 6> log = messageLog();
  struct Way {
    const char* what;
    std::vector<ScriptEvent> script;
  };
  const Way ways[] = {
      {"Return", {key(KeyEnter, 200)}},
      {"Escape", {key(KeyEscape, 200)}},
      {"OK", click(OkX, OkY, 1, 200)},
      {"the close box", click(CloseX, TitleY, 1, 200)},
      {"moved by its title bar, then Escape",
       {moveMouse(Window.x1 + 40, TitleY, 200), buttons(1, 100), moveMouse(Window.x1 + 10, TitleY + 120, 100),
        buttons(0, 100), key(KeyEscape, 200)}},
      {"rows chosen up and down, then OK", join({keys({ScanUp, ScanUp, ScanDown}), click(OkX, OkY, 1, 200)})},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.what);
    RunResult r = inDialog(way.script);
    ASSERT_TRUE(r.scriptExhausted);
    EXPECT_EQ(messageLog(), log);
    EXPECT_TRUE(screenNow() == untouched) << "the screen under the dialog is not the same";
    EXPECT_EQ(fileText(), "");
  }
}

TEST_F(SettingsTest, AChangeLeavesTheScreenAsItWasButForTheLog) {
  playToRest();
  const std::vector<uint8_t> untouched = screenNow();
  RunResult r = inDialog(join({keys({ScanUp, ScanLeft}), {key(KeyEnter, 200)}}));  // the speaker, to original
  ASSERT_TRUE(r.scriptExhausted);
  const std::vector<uint8_t> after = screenNow();
  // The log is the box from (120, 387) on; everything above it and beside it is as it was, but
  // the top-left pixel, which every drawing of the cursor picture paints.
  int changed = 0;
  for (int y = 0; y < ScreenHeight; ++y)
    for (int x = 0; x < ScreenWidth; ++x) {
      const std::size_t i = static_cast<std::size_t>(y * ScreenWidth + x);
      changed += !(y >= 387 && x >= 120 && x < 540) && (x != 0 || y != 0) && after[i] != untouched[i];
    }
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(messageLog()[5], "Einstelungen verändert"_cp);
}

TEST_F(SettingsTest, TheWindowSizeIsNotOfferedInFullscreen) {
  settings.fullscreen = true;
  // Down twice passes over the window size to the sound.
  RunResult r = inDialog(join(
      {keys({ScanDown, ScanDown, ScanRight}), click(ValueRightX, rowY(WindowSize), 1, 100), {key(KeyEnter, 200)}}));
  ASSERT_TRUE(r.scriptExhausted);
  EXPECT_TRUE(settings.mute);
  EXPECT_EQ(harnessWindowScale(), 3);
  EXPECT_EQ(fileText().find("scale"), std::string::npos) << fileText();
}

// The volume's figure, or the word that stands in its place, read back in the ink it is drawn in.
std::string volumeText(uint8_t ink) {
  return screenText(Window.x1 + 128 + 134, Window.y1 + 28 + 16 * Volume + 3, 5, ink);
}

TEST_F(SettingsTest, WhileTheSoundIsOffTheVolumeIsShownAsOffAndPassedOver) {
  // Off from the start: Down from the sound goes on to the speaker, a click on the volume does nothing.
  settings.mute = true;
  RunResult r = inDialog(
      join({keys({ScanDown, ScanDown, ScanDown, ScanDown, ScanLeft}), click(ValueLeftX, rowY(Volume), 1, 100)}));
  ASSERT_TRUE(r.scriptExhausted);
  snapshot("settings-volume-off.png");
  EXPECT_EQ(volumeText(26), "aus  "_cp) << "the volume stands as off, in the faint ink";
  EXPECT_EQ(screenText(Window.x1 + 8, Window.y1 + 28 + 16 * Volume + 3, 11, 26), " Lautstärke"_cp);
  EXPECT_EQ(screenText(Window.x1 + 8, Window.y1 + 28 + 16 * Speaker + 3, 13, 96), ">Lautsprecher"_cp)
      << "Down passed over the volume";
  EXPECT_EQ(settings.volume, 100);
  EXPECT_FALSE(settings.softSpeaker) << "Left changed the speaker, the row chosen";
  EXPECT_EQ(fileText().find("volume"), std::string::npos) << fileText();

  // The sound switched on in the dialog gives the volume back at once, with its figure.
  settings = Settings{};
  settings.file = file.string();
  settings.mute = true;
  r = inDialog(join({keys({ScanDown, ScanDown, ScanDown, ScanRight, ScanDown, ScanLeft})}));
  ASSERT_TRUE(r.scriptExhausted);
  EXPECT_FALSE(settings.mute);
  EXPECT_EQ(settings.volume, 90) << "Down reached the volume once the sound was on";
  EXPECT_EQ(volumeText(48), "90 % "_cp);
}

// The command bar's "Suchen" button and the dialog's title, read back through the font.
std::string searchLabel() { return screenText(486, 354, 6, 96); }
std::string dialogTitle(std::size_t length) { return screenText(Window.x1 + 6, Window.y1 + 4, length, 96); }

TEST_F(SettingsTest, ALanguageChangeRedrawsTheCommandBarAndTheDialogAtOnce) {
  RunResult r = inDialog(keys({ScanRight}));
  ASSERT_TRUE(r.scriptExhausted);
  snapshot("settings-english.png");
  EXPECT_EQ(searchLabel(), "Search");
  EXPECT_EQ(dialogTitle(8), "Settings");
  EXPECT_EQ(screenText(0 + 4, 401 + 2, 8, 96), "Settings") << "the button that opened it";

  // And back from English.
  settings = Settings{};
  settings.file = file.string();
  settings.language = "en";
  setLanguage(Language::English);
  r = inDialog(keys({ScanLeft}));
  ASSERT_TRUE(r.scriptExhausted);
  snapshot("settings-german.png");
  EXPECT_EQ(searchLabel(), "Suchen");
  EXPECT_EQ(dialogTitle(13), "Einstellungen");
  EXPECT_TRUE(holds(fileText(), "language=de")) << fileText();
}

TEST_F(SettingsTest, ASecondStartUsesWhatWasChosenAndTheCommandLineStillWins) {
  RunResult r = inDialog(join(
      {keys({ScanRight, ScanDown, ScanDown, ScanLeft, ScanDown, ScanDown, ScanLeft, ScanLeft, ScanDown, ScanRight}),
       {key(KeyEscape, 200)}}));
  ASSERT_TRUE(r.scriptExhausted);
  const std::string written = fileText();
  for (const char* line : {"language=en", "scale=2", "volume=80", "speaker=original"})
    EXPECT_TRUE(holds(written, line)) << line << " in\n" << written;

  struct Start {
    std::vector<std::string> arguments;
    std::string language;
    int scale, volume;
    bool soft;
  };
  const Start starts[] = {
      {{}, "en", 2, 80, false},
      {{"--lang", "de", "--scale", "1"}, "de", 1, 80, false},
  };
  for (const Start& s : starts) {
    std::vector<std::string> problems = settleSettings(parseCommandLine(s.arguments));
    EXPECT_TRUE(problems.empty()) << problems.front();
    EXPECT_EQ(settings.language, s.language);
    EXPECT_EQ(settings.scale, s.scale);
    EXPECT_EQ(settings.volume, s.volume);
    EXPECT_EQ(settings.softSpeaker, s.soft);
  }
  // The window's size from the command line lasts its run: the file keeps the one chosen.
  EXPECT_TRUE(holds(fileText(), "scale=2")) << fileText();
}

}  // namespace
