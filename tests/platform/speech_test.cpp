// speech_test.cpp -- the voice: what reaches the speech service, what a key cuts, what F3 repeats.
#include "platform/speech/speech.h"

#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "platform_fixture.h"

namespace {

// Settings and the speech key handler are global and outlive a test, so both are put back here.
// The settings are reset before the base class sets up, and whatever it starts sees the defaults
// and not the leavings of the test before.
class SpeechTest : public PlatformTest {
 protected:
  void SetUp() override {
    settings = Settings{};
    PlatformTest::SetUp();
  }
  void TearDown() override {
    // A handler left in place would go on taking keys from the tests that follow.
    setSpeechKeyHandler(nullptr);
    settings = Settings{};
  }

  // Marks the switch as the player's own choice too. Without that mark the presence of a screen
  // reader decides, as the table of cases further down shows.
  void speaking(bool on) {
    settings.speech = on;
    settings.speechChosen = true;
  }
};

TEST_F(SpeechTest, TextsArriveInWordsInTheirLanguageAndKind) {
  speaking(true);
  run([] {
    // The byte FF counts as a blank here; runs of blanks shrink to one and those at both ends go.
    speak("   Willkomen   zu\xFF Vurmhal ");
    // Byte 84 is the "ä" of code page 437, and the service must get it as UTF-8.
    speakQueued("St\x84rke", "en");
    speak("\xFF");  // the blank separator says nothing
  });
  const std::vector<Utterance>& said = harnessUtterances();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].text, "Willkomen zu Vurmhal");
  EXPECT_TRUE(said[0].interrupt);
  EXPECT_EQ(said[0].language, "de");
  EXPECT_EQ(said[1].text, "Stärke");
  EXPECT_FALSE(said[1].interrupt);
  EXPECT_EQ(said[1].language, "en");
  EXPECT_TRUE(said[0].voiced && said[1].voiced);
}

TEST_F(SpeechTest, AKeyCutsSpeechButNotTheLinesOfAnEvent) {
  speaking(true);
  start({key('a', 10), key('b', 100), key('c', 100)});
  run([] {
    speakQueued("vorher");
    readKey();  // 'a' cuts it
    beginSpokenEvent();
    speak("erste Zeile");  // inside an event even this one queues
    speakQueued("zweite Zeile");
    readKey();  // 'b', as at "[Taste]": nothing is cut
    speakQueued("dritte Zeile");
    endSpokenEvent();
    readKey();  // 'c' cuts again
  });
  const std::vector<Utterance>& said = harnessUtterances();
  // In order: "vorher", then the first, second and third line of the event. Only entries 0 and 3
  // are cut, one by 'a' and one by 'c', which makes the two stops counted below.
  ASSERT_EQ(said.size(), 4u);
  EXPECT_TRUE(said[0].cut);
  EXPECT_FALSE(said[1].interrupt);
  EXPECT_FALSE(said[1].cut);
  EXPECT_FALSE(said[2].cut);
  EXPECT_TRUE(said[3].cut);
  EXPECT_EQ(harnessSpeechStops(), 2);
  // What F3 says again is the whole event.
  EXPECT_EQ(lastUtterance(), "erste Zeile zweite Zeile dritte Zeile");
}

TEST_F(SpeechTest, SpeechOffHandsOnEveryTextUnvoicedAndCutsNothing) {
  speaking(false);
  start({key('a', 10)});
  run([] {
    speak("Bewegt.");
    readKey();
  });
  ASSERT_EQ(harnessUtterances().size(), 1u);
  // With speech off the text is still recorded, only marked as unvoiced.
  EXPECT_FALSE(harnessUtterances()[0].voiced);
  EXPECT_EQ(harnessSpeechStops(), 0);
}

TEST_F(SpeechTest, AScreenReaderSwitchesSpeechOnUnlessThePlayerChose) {
  struct Case {
    bool screenReader, chosen, chosenOn, voiced;
  };
  const Case cases[] = {
      {true, false, false, true},
      {false, false, false, false},
      {true, true, false, false},
      {false, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.screenReader << c.chosen << c.chosenOn);
    settings = Settings{};
    settings.speech = c.chosenOn;
    settings.speechChosen = c.chosen;
    HarnessSetup setup = dir->setup({});
    setup.screenReader = c.screenReader;
    // Each case starts the harness anew after its settings are in place. The count of one
    // utterance below holds only if those of the case before are gone.
    harnessStart(setup);
    run([] { speak("Norden"); });
    ASSERT_EQ(harnessUtterances().size(), 1u);
    EXPECT_EQ(harnessUtterances()[0].voiced, c.voiced);
    EXPECT_EQ(speechOn(), c.voiced);
  }
}

TEST_F(SpeechTest, TheGamesSpeechKeysNeverReachTheKeyBuffer) {
  speaking(true);
  setSpeechKeyHandler([](uint8_t scan) {
    // False hands the key on, which is how 'x' gets to readKey; true keeps it from the game.
    // ScanF1 + 2 is F3.
    if (scan != ScanF1 + 2) return false;
    // The words are copied first, so that speak works on its own string and not on the storage of
    // the last utterance.
    speak(std::string(lastUtterance()));
    return true;
  });
  start({extendedKey(ScanF1 + 2, 10), key('x', 50)});
  uint8_t first = 0;
  run([&] {
    speak("Norden");
    first = readKey();
  });
  EXPECT_EQ(first, 'x') << "F3 was taken by the voice";
  ASSERT_EQ(harnessUtterances().size(), 2u);
  EXPECT_EQ(harnessUtterances()[1].text, "Norden");
  EXPECT_TRUE(harnessUtterances()[0].cut);
}

}  // namespace
