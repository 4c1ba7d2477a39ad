// speech_test.cpp -- what the game says, as the headless speech sink records it.
#include <string>
#include <vector>

#include "dialogs/dialogbox.h"
#include "dialogs/windowframe.h"
#include "party/catalogue.h"
#include "party/party.h"
#include "platform/files/cp437.h"
#include "platform/headless/harness.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "screen/messagelog.h"
#include "shell_fixture.h"

namespace {

// Through the title, the pieces, then the window closed: an end that asks nothing, so that the
// question of the right button is not among what is said.
std::vector<ScriptEvent> closedSession(const std::vector<std::vector<ScriptEvent>>& pieces) {
  // The title's three dialogs, as the fixture goes through them.
  std::vector<std::vector<ScriptEvent>> all = {{key(13), key(13), key(13), moveMouse(RestX, RestY, 3000)}};
  all.insert(all.end(), pieces.begin(), pieces.end());
  all.push_back({moveMouse(RestX, RestY, 200), closeWindow(300)});
  return join(all);
}

constexpr uint8_t ScanF2 = ScanF1 + 1;
constexpr uint8_t ScanF3 = ScanF1 + 2;

class SpeechTest : public ShellTest {
 protected:
  void SetUp() override { settings = Settings{}; }
  void TearDown() override { settings = Settings{}; }

  // The game with speech chosen on or off, as settings.ini or --speech leave it.
  RunResult playSpeaking(const std::vector<ScriptEvent>& script, bool on = true) {
    settings.speech = on;
    settings.speechChosen = true;
    return play(script);
  }

  // The arrow keys of a walk: F forward, B back, L and R turns.
  static std::vector<ScriptEvent> walk(const std::string& moves, uint32_t apart = 300) {
    std::vector<ScriptEvent> keys;
    for (char m : moves)
      keys.push_back(extendedKey(m == 'F' ? ScanUp : m == 'B' ? ScanDown : m == 'L' ? ScanLeft : ScanRight, apart));
    return keys;
  }
};

TEST_F(SpeechTest, TheTitleIsSaidInOrderTheInformationInEnglish) {
  RunResult r = playSpeaking(closedSession({}));
  ASSERT_GE(r.utterances.size(), 7u);
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"tarvosk informations. tarvosk a role-playing game by the tarvosk developers Copyright (c) 2026 the tarvosk "
       "developers All rights reserved. Buttons: OK. Enter chooses OK.",
       "en"},
      {"the tarvosk aim. to win the game, search the right key to pick the lock on the western wall. good luck! "
       "Buttons: OK. Enter chooses OK.",
       "en"},
      {"Willkomen zu Vurmhal", "de"},
      {"- ein Rollenspiel der tarvosk-Entwickler -", "de"},
      {"Copyright (c) 2026 the tarvosk developers", "de"},
      {"All rights reserved.", "de"},
      {"note. tarvosk does not run with windows 95 and 98! Buttons: OK. Enter chooses OK.", "en"},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(r.utterances[i].text, expected[i].first);
    EXPECT_EQ(r.utterances[i].language, expected[i].second);
    EXPECT_TRUE(r.utterances[i].voiced);
  }
}

TEST_F(SpeechTest, F2SwitchesSpeechFromADialogAndSaysSo) {
  // Off at the start; F2 in the first dialog switches it on, F2 in the main loop off again.
  settings.speechChosen = true;
  std::vector<ScriptEvent> script = {
      extendedKey(ScanF2, 10), key(13), key(13), key(13), moveMouse(RestX, RestY, 3000), extendedKey(ScanF2, 300),
      extendedKey(ScanUp, 300)};
  RunResult r = play(join({script, rightButtonEnd()}));
  ASSERT_FALSE(r.utterances.empty());
  EXPECT_FALSE(r.utterances[0].voiced) << "the first dialog opened before F2";
  std::vector<std::string> voiced;
  for (const Utterance& u : r.utterances)
    if (u.voiced) voiced.push_back(u.text);
  ASSERT_GE(voiced.size(), 3u);
  EXPECT_EQ(voiced.front(), "Sprachausgabe an");
  EXPECT_EQ(voiced.back(), "Sprachausgabe aus") << "nothing voiced after it";
  EXPECT_FALSE(settings.speech);
}

// A step, a turn, a bump, F6, F4 and F3 after the title, each said as the situation is.
TEST_F(SpeechTest, WhereThePartyIsAndWhatItIs) {
  constexpr uint8_t ScanF4 = ScanF1 + 3, ScanF6 = ScanF1 + 5;
  RunResult r = playSpeaking(
      closedSession({walk("FFRFLFB"), {extendedKey(ScanF6, 300), extendedKey(ScanF4, 300), extendedKey(ScanF3, 300)}}));
  // The right hands hold the rolled weapons, said by name without their size letter ("Kurzschwert
  // (K)"), the left hands nothing.
  const char* const names[] = {"Tisi", "Malth", "Elster", "Monica", "Karoline", "Haasi"};
  std::string party;
  for (int number = 1; number <= 6; ++number) {
    std::string weapon = cp437::toUtf8(itemName(character(number).hands[0]));
    ASSERT_EQ(weapon.substr(weapon.size() - 4, 2), " (") << weapon;
    weapon.resize(weapon.size() - 4);
    party += std::string(names[number - 1]) + ", Gesundheit 100 von 100, rechte Hand " + weapon + ", linke Hand leer. ";
  }
  party += "Nichts am Mauszeiger.";
  struct Said {
    const char* situation;
    std::string text;
    bool interrupt;
  };
  const Said expected[] = {
      {"a step", "Norden. vorn frei, links Wand, rechts Wand", true},
      {"its log line", "Bewegt.", false},
      {"a step to a wall", "Norden. vorn Wand, links Wand, rechts frei", true},
      {"a turn", "Osten. vorn frei, links Wand, rechts frei", true},
      {"a step to the gate", "Osten. vorn ein Tor, links Wand, rechts Wand", true},
      {"the gate's story, a line without a break said as it is", "Als ihr müden Schrittes ein paar vage Bewegungen",
       false},
      {"a line ending in a broken word says the line without it", "vollbringt, nehmt ihr ein Eisentor wahr, daß",
       false},
      {"the next line says the word whole", "verschlossen ist. In dieser Einöde ist es das einzige", false},
      {"the next broken word is held back too", "Zeugnis von Leben, wo sonst nur Stille und", false},
      {"its last line, with the word broken before it", "Dunkelheit vorherrscht.", false},
      {"the door question and its buttons", "Was tun? Tür öffnen. Knöpfe: Knacken, Gewalt, Schlüssel.", false},
      {"a turn", "Norden. vorn Wand, links frei, rechts ein Tor", true},
      {"a bump ahead", "Wand", true},
      {"a bump behind", "Wand", true},
      {"F6", "Norden. vorn Wand, links frei, rechts ein Tor, hinten Wand. Geradeaus geht es nicht weiter.", true},
      {"F4", party, true},
      {"F3", party, true},
  };
  std::size_t at = 0;
  for (const Said& said : expected) {
    SCOPED_TRACE(said.situation);
    while (at < r.utterances.size() && r.utterances[at].text != said.text) ++at;
    ASSERT_LT(at, r.utterances.size()) << said.text;
    EXPECT_EQ(r.utterances[at].interrupt, said.interrupt);
    EXPECT_TRUE(r.utterances[at].voiced);
    ++at;
  }
  EXPECT_EQ(at, r.utterances.size()) << "F3 is the last thing said";
  // Only the words join: the log keeps the word broken as it shows it.
  EXPECT_EQ(messageLog()[3], "Zeugnis von Leben, wo sonst nur Stille und Dunkel-");
  EXPECT_EQ(messageLog()[4], "heit vorherrscht.");
}

TEST_F(SpeechTest, F3SaysAgainWhatWasSaidSinceTheLastKey) {
  RunResult r = playSpeaking(closedSession({walk("FFRF"), {extendedKey(ScanF3, 300)}}));
  ASSERT_FALSE(r.utterances.empty());
  const Utterance& again = r.utterances.back();
  EXPECT_TRUE(again.interrupt);
  EXPECT_EQ(again.text.rfind("Osten. vorn ein Tor, links Wand, rechts Wand Als ihr müden Schrittes", 0), 0u)
      << again.text;
  EXPECT_NE(again.text.find("heit vorherrscht."), std::string::npos) << again.text;
}

// Each kind of dialog as it opens, a refusal, the file selection, the settings' rows as they are
// chosen and changed, and the view of all characters as it opens and closes: what is said after
// the title's last utterance.
TEST_F(SpeechTest, EveryDialogIsSaidAsItOpens) {
  const ScreenRect save =
      layoutMessageDialog("Spiel speichern", "Name des Spielstands:", "", DialogOkCancelInputSearch);
  const ScreenRect search = windowCentreButton(save);
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
    std::vector<std::string> said;  // in order; one ending in "..." is a beginning
  };
  const Case cases[] = {
      {"a notice",
       click(RestButton.centreX(), RestButton.centreY()),
       {"Resten. Ihr benötigt keine Rast, denn Ihr seid frisch. Knöpfe: OK. Enter wählt OK."}},
      {"a question that stays English",
       click(EndButton.centreX(), EndButton.centreY()),
       {"game exitet.", "end tarvosk. really exit tarvosk? Buttons: Ja, Nein. Enter chooses Ja."}},
      {"a field, and a refusal",
       join({click(SaveButton.centreX(), SaveButton.centreY()),
             {key('a', 300), key(' ', 50), key(13, 50), key(13, 300), key(27, 300)}}),
       {"Ein Spiel speichern. Name des Spielstands: Eingabefeld leer. Knöpfe: OK, Suche, Abbrechen. Enter wählt OK.",
        std::string("Kein gültiger Name. Ein Name hat 1 bis 8 Buchstaben, Ziffern oder _-!#$%&'()@^`{}~, oder er ") +
            "ist ein ganzer Pfad wie C:\\SPIELE\\NAME.SAV. Knöpfe: OK. Enter wählt OK.",
        "Ein Spiel speichern. Name des Spielstands: Eingabefeld: a . Knöpfe: OK, Suche, Abbrechen. Enter wählt OK."}},
      {"the file selection",
       join({click(SaveButton.centreX(), SaveButton.centreY()),
             click((search.x1 + search.x2) / 2, (search.y1 + search.y2) / 2, 1, 300)}),
       {"Ein Spiel speichern. Name des Spielstands: Eingabefeld leer. Knöpfe: OK, Suche, Abbrechen. Enter wählt OK.",
        "Dateiauswahl. Verzeichnis C:\\..."}},
      {"the settings' rows",
       join({click(SettingsButton.centreX(), SettingsButton.centreY()),
             {extendedKey(ScanDown, 300), extendedKey(ScanDown, 300), extendedKey(ScanDown, 300),
              extendedKey(ScanRight, 300), key(27, 300)}}),
       {std::string("Einstellungen. Sprache: Deutsch. Anzeige: Fenster. Fenstergröße: 3x. Ton: an. Lautstärke: ") +
            "100 %. Lautsprecher: weich. Sprachausgabe: an. Sprechtempo: 50 %. Gewählt: Sprache.",
        "Anzeige: Fenster", "Fenstergröße: 3x", "Ton: an", "Ton: aus", "Einstelungen verändert"}},
      {"the view of all characters, which only its opening logs",
       join({click(39, 64), click(39, 64, 1, 300)}),
       {"Ansicht aller Charaktere angezeigt.", "Ansicht aller Charaktere geschlossen."}},
  };
  constexpr std::size_t TitleUtterances = 7;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    settings = Settings{};
    RunResult r = playSpeaking(closedSession({c.script}));
    ASSERT_EQ(r.utterances.size(), TitleUtterances + c.said.size());
    for (std::size_t i = 0; i < c.said.size(); ++i) {
      const std::string& text = r.utterances[TitleUtterances + i].text;
      const std::string& expected = c.said[i];
      if (expected.ends_with("...")) {
        EXPECT_TRUE(text.starts_with(expected.substr(0, expected.size() - 3))) << text;
      } else {
        EXPECT_EQ(text, expected);
      }
    }
  }
}

}  // namespace
