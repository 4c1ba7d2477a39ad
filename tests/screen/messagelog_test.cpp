// messagelog_test.cpp -- scrolling, cutting, the sounds of messages, the key prompt and the words said.
#include "screen/messagelog.h"

#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "screen/spoken.h"
#include "screen_fixture.h"

namespace {

// Checks the six-line message log through what it stores, draws, sounds and speaks. Messages go in
// through appendMessage or waitForKeyPrompt inside a harness run; afterwards the tests read
// messageLog(), where index 0 is the oldest line and 5 the newest, and the pixels, tones or
// utterances the harness recorded. The log outlives a run, so SetUp clears it before each test,
// and tests that append in several runs build on the earlier lines.
class MessageLogTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    clearMessageLog();
  }

  // The harness list also holds the tones of earlier messages, so the count taken before the run
  // marks where this message's own tones begin.
  std::vector<Tone> tonesOf(const std::string& message) {
    std::size_t before = harnessTones().size();
    run([&] { appendMessage(message); });
    return {harnessTones().begin() + static_cast<std::ptrdiff_t>(before), harnessTones().end()};
  }
};

TEST_F(MessageLogTest, SeventhMessagePushesTheFirstOut) {
  run([] {
    // Seven messages for six places: the first drops out and "Zeile 2" moves to index 0.
    for (int i = 1; i <= 7; ++i) appendMessage("Zeile " + std::to_string(i));
  });
  EXPECT_EQ(messageLog()[0], "Zeile 2");
  EXPECT_EQ(messageLog()[5], "Zeile 7");
  EXPECT_EQ(newestMessage(), "Zeile 7");
}

TEST_F(MessageLogTest, MessagesAreCutAt51Characters) {
  run([] {
    appendMessage(std::string(51, 'a'));
    appendMessage(std::string(60, 'b'));
  });
  // Exactly 51 characters are kept whole; of the 60 in the next message the last nine are lost.
  EXPECT_EQ(messageLog()[4], std::string(51, 'a'));
  EXPECT_EQ(messageLog()[5], std::string(51, 'b'));
}

TEST_F(MessageLogTest, AreaIsRedrawnWithEveryMessage) {
  run([] {
    // Colour 3 is used by neither frame, area nor text, so the 96 and 48 found below must come
    // from the redraw.
    fillScreen(3);
    appendMessage(std::string(51, '\xDB'));  // a line of full blocks
  });
  EXPECT_EQ(pixel(121, 388), 96);  // the frame
  EXPECT_EQ(pixel(538, 479), 96);
  EXPECT_EQ(pixel(125, 400), 48);  // the area
  // Line 6 runs from x 127 to 534 with its top at y 462.
  EXPECT_EQ(pixel(127, 462), 96);
  // 51 characters of 8 pixels are 408 wide, so a line starting at x 127 ends at 127 + 408 - 1 =
  // 534. The next pixel must show the area again.
  EXPECT_EQ(pixel(534, 469), 96);
  EXPECT_EQ(pixel(535, 462), 48);
  EXPECT_EQ(pixel(127, 461), 48);
}

TEST_F(MessageLogTest, SoundDependsOnTheStoredLine) {
  // The stored line is the one already cut to 51 characters. In the third case 50 letters and a
  // blank remain of the message, so it chimes although the text passed in ends in "rest".
  struct Case {
    const char* what;
    std::string message;
    std::vector<std::pair<uint32_t, uint32_t>> tones;  // frequency, duration
  } cases[] = {
      {"separator", LogSeparator, {{300, 20}}},
      {"a trailing blank chimes", "Ihr schafft es dir Tuer zu knacken. ", {{10000, 40}, {5000, 30}}},
      {"a blank as 51st character chimes", std::string(50, 'x') + " rest", {{10000, 40}, {5000, 30}}},
      {"damage", "Tisi nimmt 12 Schaden.", {{600, 80}}},
      {"damage on its own", "Schaden.", {{600, 80}}},
      {"anything else clicks", "Spiel geladen", {{100, 10}}},
      {"an empty message clicks", "", {{100, 10}}},
      {"moving is silent", "Bewegt.", {}},
  };
  for (const Case& c : cases) {
    std::vector<Tone> tones = tonesOf(c.message);
    // The counts must agree before the loop indexes c.tones; for the silent message both lists are
    // empty.
    ASSERT_EQ(tones.size(), c.tones.size()) << c.what;
    for (std::size_t i = 0; i < tones.size(); ++i) {
      EXPECT_EQ(tones[i].frequency, c.tones[i].first) << c.what;
      EXPECT_EQ(tones[i].duration, c.tones[i].second) << c.what;
    }
  }
}

TEST_F(MessageLogTest, PromptEndsOnAKeyAndSwallowsBothCodesOfAnArrow) {
  start({extendedKey(ScanUp, 50), moveMouse(10, 10, 500)});
  run([] {
    appendMessage("Bewegt.");
    waitForKeyPrompt();
    // Had the prompt taken only the first code of the arrow, the second would still be waiting
    // here.
    EXPECT_FALSE(keyPressed());
  });
  // The prompt stays on the screen, but its line now reads empty.
  EXPECT_EQ(messageLog()[4], "Bewegt.");
  // The prompt took a log line of its own, which moved "Bewegt." up to index 4, and that line was
  // emptied when the key came.
  EXPECT_EQ(newestMessage(), "");
}

TEST_F(MessageLogTest, PromptEndsAtOnceOnAHeldButton) {
  start({buttons(2, 1), moveMouse(10, 10, 500)});
  RunResult r = run([] {
    while (mouseState().mouseButtons == 0) pollMouse();
    waitForKeyPrompt();  // the button still held from before ends it
  });
  // The prompt returned before the script ran out, so it did not wait for a new press. The button
  // still reads as held afterwards.
  EXPECT_FALSE(r.scriptExhausted);
  EXPECT_EQ(mouseState().mouseButtons, 2);
  EXPECT_EQ(newestMessage(), "");
}

TEST_F(MessageLogTest, EachLineHasItsPlaceAndTheSeparatorIsBlank) {
  run([] {
    fillScreen(3);
    // Line k holds k full blocks; the newest is the separator.
    for (int k = 1; k <= 5; ++k) appendMessage(std::string(static_cast<std::size_t>(k), '\xDB'));
    // This sixth message moves the others up, so that the message with k blocks ends on line k.
    appendMessage(LogSeparator);
  });
  for (int k = 1; k <= 5; ++k) {
    int top = 378 + 14 * k;
    EXPECT_EQ(countColour(127, top, 534, top + 7, 96), 64 * k) << k;
    EXPECT_EQ(countColour(122, top - 1, 537, top - 1, 96), 0) << k;
    EXPECT_EQ(countColour(122, top + 8, 537, top + 8, 96), 0) << k;
  }
  EXPECT_EQ(countColour(122, 462, 537, 478, 96), 0);  // line 6: the separator shows nothing
}

TEST_F(MessageLogTest, ClearingDrawsNothingAndTheNextMessageShowsTheEmptyLines) {
  uint32_t versionBefore = 0;
  uint32_t versionAfter = 0;
  run([&] {
    fillScreen(3);
    for (int k = 1; k <= 6; ++k) appendMessage(std::string(10, '\xDB'));
    versionBefore = screenVersion();
    clearMessageLog();
    versionAfter = screenVersion();
  });
  EXPECT_EQ(versionAfter, versionBefore);
  EXPECT_EQ(newestMessage(), "");
  // Ten full blocks of 8 x 8 pixels make 640 for each of the six lines.
  EXPECT_EQ(countColour(127, 392, 534, 469, 96), 6 * 640);  // still on the screen
  run([] { appendMessage("\xDB"); });
  // One block is left, 64 pixels: the redraw also wiped the five lines emptied by the clearing.
  EXPECT_EQ(countColour(127, 392, 534, 469, 96), 64);
}

TEST_F(MessageLogTest, MessagesAreDrawnWithTheCursorOffTheScreen) {
  // The cursor sits over the log; what it hides afterwards must be the new log.
  start({moveMouse(130, 392, 1)});
  run([] {
    fillScreen(3);
    pollUntilAt(130, 392);
    appendMessage(std::string(51, '\xDB'));
  });
  EXPECT_TRUE(cursorShown());
  EXPECT_EQ(pixel(131, 393), 15);  // the cursor picture is back on top
  run([] { hideCursor(); });
  // The screen had colour 3 before the message. If the log were drawn with the cursor still up,
  // hiding it would put that old background back here.
  EXPECT_EQ(countColour(130, 392, 144, 406, 3), 0);
  EXPECT_EQ(pixel(131, 393), 48);  // line 1 is empty, the area shows
}

TEST_F(MessageLogTest, PromptStaysOnTheScreenAndClicks) {
  start({key('x', 50), moveMouse(10, 10, 500)});
  RunResult r = run([] { waitForKeyPrompt(); });
  ASSERT_EQ(r.tones.size(), 1u);
  EXPECT_EQ(r.tones[0].frequency, 100u);
  EXPECT_EQ(r.tones[0].duration, 10u);
  // The seven characters of "[Taste]" are 56 pixels wide, from x 127 to 182.
  EXPECT_GT(countColour(127, 462, 182, 469, 96), 0);  // "[Taste]" at line 6
  EXPECT_EQ(newestMessage(), "");
  RunResult next = run([] {
    EXPECT_FALSE(keyPressed());
    appendMessage("Bewegt.");
  });
  EXPECT_TRUE(next.tones.empty());
  // The emptied prompt line moves up like any other message and stays blank.
  EXPECT_EQ(messageLog()[4], "");
}

// A word the log breaks with "-" at a line's end is said whole with the next line; the log
// keeps its lines as drawn.
TEST_F(MessageLogTest, AWordBrokenAtALineEndIsSaidWhole) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<std::string> said;
  };
  // Lines go in as code page 437 bytes (\xE1 is ß, \x84 is ä) and are expected back as UTF-8. A
  // held word is said apart from the words before it, so "da\xE1 ver-" first gives "daß" and the
  // next line "verschlossen".
  const Case cases[] = {
      {"the rest in small letters joins without the hyphen",
       {"nehmt ihr ein Eisentor wahr, da\xE1 ver-", "schlossen ist."},
       {"nehmt ihr ein Eisentor wahr, daß", "verschlossen ist."}},
      {"a capital after it keeps the hyphen", {"der tarvosk-", "Entwickler"}, {"der", "tarvosk-Entwickler"}},
      {"an umlaut before the hyphen", {"die St\x84r-", "ke"}, {"die", "Stärke"}},
      {"a line that is one broken word, twice", {"ab-", "cd-", "ef."}, {"abcdef."}},
      {"no rest follows: the word as shown, before the prompt",
       {"und Dunkel-", "[Taste]"},
       {"und", "Dunkel-", "weiter mit einer Taste"}},
      {"lines without a broken word stay as they are",
       {"Ende eines Satzes.", "- ein Rollenspiel -", "------------------------"},
       {"Ende eines Satzes.", "- ein Rollenspiel -", "------------------------"}},
  };
  settings.speech = true;
  settings.speechChosen = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start({});
    clearMessageLog();
    // A word still held from an earlier case would otherwise be joined to this one's first line.
    forgetBrokenWord();
    run([&] {
      for (const std::string& line : c.lines) appendMessage(line);
    });
    std::vector<std::string> said;
    for (const Utterance& u : harnessUtterances()) said.push_back(u.text);
    EXPECT_EQ(said, c.said);
    // The newest lines sit at the end of the log: two lines are at 4 and 5, three at 3 to 5.
    for (std::size_t i = 0; i < c.lines.size(); ++i)
      EXPECT_EQ(messageLog()[6 - c.lines.size() + i], c.lines[i]) << "the log as drawn";
  }
  // The settings are global, so later tests would speak too. The checks above are EXPECTs, so a
  // failed one still reaches this reset.
  settings = Settings{};
}

}  // namespace
