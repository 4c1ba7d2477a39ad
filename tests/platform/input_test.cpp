// input_test.cpp -- keyboard buffer, mouse driver, script timing, the host's quit request and the console.
#include <set>

#include "platform/core/machine.h"
#include "platform/core/mouseinput.h"
#include "platform/input/keyboard.h"
#include "platform/input/mouse.h"
#include "platform/machine/machine.h"
#include "platform/video/console.h"
#include "platform/video/graphics.h"
#include "platform_fixture.h"

namespace {

using InputTest = PlatformTest;

// The delay of 0 makes all keys due together. Each gets its own code, 'a' onwards or 60 onwards,
// so that a test can tell which ones were kept.
std::vector<ScriptEvent> keysAtOnce(int count, bool extended) {
  std::vector<ScriptEvent> script;
  for (int i = 0; i < count; ++i)
    script.push_back(extended ? extendedKey(static_cast<uint8_t>(60 + i), 0) : key(static_cast<uint8_t>('a' + i), 0));
  return script;
}

TEST_F(InputTest, TheBufferHoldsFifteenKeysAndBeepsAtTheSixteenth) {
  for (bool extended : {false, true}) {
    start(keysAtOnce(16, extended));
    std::vector<int> read;
    // The keys have to pile up before the first one is read; a read in between would make room for
    // the sixteenth.
    RunResult r = run([&] {
      keyPressed();
      while (keyPressed()) read.push_back(readKey());
    });
    // The limit counts keys, not codes: fifteen extended keys give 30 reads because each is a 0
    // and a scan code. The last one read is number fifteen, 'o' or 74, so the newest key is lost
    // and not an older one.
    ASSERT_EQ(read.size(), extended ? 30u : 15u) << extended;
    EXPECT_EQ(read[0], extended ? 0 : 'a');
    EXPECT_EQ(read[1], extended ? 60 : 'b');
    EXPECT_EQ(read.back(), extended ? 60 + 14 : 'a' + 14);
    ASSERT_EQ(r.tones.size(), 1u) << extended;
    EXPECT_GT(r.tones[0].duration, 0u);
  }
}

TEST_F(InputTest, ReadKeyWaitsForTheScript) {
  start({key('x', 500), key('y', 0)});
  RunResult r = run([] {
    EXPECT_EQ(readKey(), 'x');
    EXPECT_GE(clockMilliseconds(), 500u);
    EXPECT_EQ(readKey(), 'y');
  });
  EXPECT_FALSE(r.ended);
  EXPECT_FALSE(r.scriptExhausted);
}

TEST_F(InputTest, EveryMouseChangeIsSeenByOnePollEach) {
  // The click supplies three changes, move, press and release, and the move after it is the
  // fourth. Its target lies outside the screen and must come back as (639, 0).
  std::vector<ScriptEvent> script = click(100, 50);
  script.push_back(moveMouse(700, -5, 0));
  start(script);
  run([] {
    // Function 0 is the driver's reset: ax at 0xFFFF says that a mouse driver is there, and bx
    // gives the number of buttons.
    MouseRegisters reset = mouseDriver(0);
    EXPECT_EQ(reset.ax, 0xFFFF);
    EXPECT_EQ(reset.bx, 3);
    std::vector<std::tuple<int, int, int>> seen;  // x, y, buttons at each change
    while (seen.size() < 4) {
      MouseRegisters m = mouseDriver(3);
      std::tuple<int, int, int> now{m.cx, m.dx, m.bx};
      // Polls that bring nothing new are skipped. The first entry has no predecessor and is
      // compared with the pointer at rest in the origin instead. If two changes were merged into
      // one poll, the list would not match.
      if (seen.empty() ? now != std::tuple<int, int, int>{0, 0, 0} : now != seen.back()) seen.push_back(now);
    }
    std::vector<std::tuple<int, int, int>> expected = {{100, 50, 0}, {100, 50, 1}, {100, 50, 0}, {639, 0, 0}};
    EXPECT_EQ(seen, expected);
    MouseRegisters again = mouseDriver(0);  // a reset keeps the pointer where it is
    EXPECT_EQ(again.cx, 639);
    EXPECT_EQ(again.dx, 0);
  });
}

// The buttons each poll of the mouse driver reports after the backend's changes.
std::vector<int> polledButtons(const std::vector<std::vector<uint16_t>>& changesBeforePoll) {
  std::vector<int> seen;
  // Each inner list is applied in full before a single poll, so the result has one entry for each
  // list; an empty list is a poll with no change before it.
  for (const std::vector<uint16_t>& changes : changesBeforePoll) {
    for (uint16_t b : changes) {
      mouseSetState(10, 20, b);
      keyPressed();  // polls of the keyboard in between take nothing away
    }
    seen.push_back(mouseDriver(3).bx);
  }
  return seen;
}

TEST_F(InputTest, EveryPressReadsAsDownAtTwoPollsAndAHeldOneAsLongAsItIsHeld) {
  struct Case {
    const char* what;
    std::vector<std::vector<uint16_t>> changes;  // the button changes before each poll
    std::vector<int> seen;
  };
  // A press is owed two polls as down, even when its release came before the first. In the row
  // with two taps the second begins as soon as the first has had its two polls, so no 0 shows
  // between them. Left is 1 and right is 2: the right tap reads as 3 twice while the held left
  // stays down throughout.
  const Case cases[] = {
      {"a tap between two polls", {{1, 0}, {}, {}, {}}, {1, 1, 0, 0}},
      {"a press held at one poll only", {{1}, {0}, {}, {}}, {1, 1, 0, 0}},
      {"a press held for three polls", {{1}, {}, {}, {0}, {}}, {1, 1, 1, 0, 0}},
      {"two taps of one poll each", {{1, 0}, {}, {1, 0}, {}, {}}, {1, 1, 1, 1, 0}},
      {"a right tap while the left is held", {{1}, {3, 1}, {}, {}, {0}}, {1, 3, 3, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    start({});
    std::vector<int> seen;
    run([&] { seen = polledButtons(c.changes); });
    EXPECT_EQ(seen, c.seen);
  }
}

TEST_F(InputTest, ARunThatOutwaitsItsScriptEndsAsExhausted) {
  start({key('a', 100)});
  RunResult r = run([] {
    // The loop has no way out of its own; only the harness can stop it, and that must be reported
    // as exhausted, not as a program that ended.
    for (;;) readKey();
  });
  EXPECT_TRUE(r.scriptExhausted);
  EXPECT_FALSE(r.ended);
  // The run is given more than a second beyond the last event at 100, so a program that is merely
  // slow is not cut off at once.
  EXPECT_GT(r.clock, 100u + 1000u);
  start({moveMouse(5, 5, 10)});  // a mouse change nobody asks for does not keep the run alive
  // This loop asks only for keys, so the mouse change is never fetched. If pending events alone
  // kept a run going, it would hang here.
  r = run([] {
    for (;;) keyPressed();
  });
  EXPECT_TRUE(r.scriptExhausted);
}

void (*quitBody)() = nullptr;
// The quit handler captures nothing, so its count lives outside the test and is set back for every
// case.
int quitRuns = 0;

TEST_F(InputTest, ClosingTheWindowRunsTheQuitHandlerOnce) {
  struct Case {
    const char* what;
    bool handler;
    void (*wait)();
  } cases[] = {
      {"key test, handler", true,
       [] {
         for (;;) keyPressed();
       }},
      {"mouse poll, handler", true,
       [] {
         for (;;) mouseDriver(3);
       }},
      {"wait, handler", true,
       [] {
         for (;;) waitMilliseconds(5);
       }},
      {"key test, no handler", false,
       [] {
         for (;;) keyPressed();
       }},
  };
  for (const Case& c : cases) {
    // The second request comes 30 ms after the first, well within the 100 ms that the handler
    // waits.
    start({closeWindow(30), closeWindow(30)});
    quitRuns = 0;
    quitBody = c.wait;
    RunResult r = run([&] {
      if (c.handler)
        setQuitHandler([] {
          ++quitRuns;
          consoleWrite("bye");
          waitMilliseconds(100);  // a second request arrives meanwhile and must not restart it
          keyPressed();
          // The handler has to end the program itself, since returning would lead back into an
          // endless loop. Without a handler, closing ends the program with code 0 and no output.
          endProgram(0);
        });
      quitBody();
    });
    EXPECT_TRUE(r.ended) << c.what;
    EXPECT_EQ(r.exitCode, 0) << c.what;
    EXPECT_EQ(quitRuns, c.handler ? 1 : 0) << c.what;
    EXPECT_EQ(r.console, c.handler ? "bye" : "") << c.what;
  }
}

// A request to keep the game (the page goes away) runs the keep handler once, at the next key
// test or mouse poll, and the program goes on; a wait passes it by.
TEST_F(InputTest, AKeepRequestRunsTheKeepHandlerAtTheNextPoll) {
  static int keeps = 0;
  // A static keeps its value when the test is repeated in one process, so it is cleared here.
  keeps = 0;
  std::vector<int> seen;
  RunResult r = run([&] {
    setKeepHandler([] { ++keeps; });
    requestKeep();
    waitMilliseconds(5);
    seen.push_back(keeps);
    keyPressed();
    seen.push_back(keeps);
    // No request is open at this point. Were the handler to run again, the last count would be 3
    // instead of 2.
    keyPressed();
    requestKeep();
    mouseDriver(3);
    seen.push_back(keeps);
  });
  EXPECT_FALSE(r.ended);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST_F(InputTest, ARunKeepsWhereItClearedTheTextScreen) {
  // This output belongs to an earlier run and must not appear in the record of the next.
  run([] { consoleWrite("before"); });
  RunResult r = run([] {
    consoleWrite("ab");
    consoleClear();
    consoleWrite("c");
    consoleLineEnd();
    consoleClear();
  });
  EXPECT_EQ(r.console, "abc\n");
  // Clearing removes nothing from the record; it only notes how many characters had been written
  // by then: 2 after "ab" and 4 after "abc" with its line end.
  EXPECT_EQ(r.consoleClears, (std::vector<std::size_t>{2, 4}));
}

TEST_F(InputTest, TheBellBeepsInGraphicsModeAndGoesToTheTerminalOtherwise) {
  RunResult r = run([] {
    consoleWrite("a\ab");
    consoleLineEnd();
  });
  EXPECT_EQ(r.console, "a\ab\n");
  EXPECT_TRUE(r.tones.empty());
  r = run([] {
    // If opening fails, the assertion leaves only the lambda, and the tone count below then fails
    // as well.
    ASSERT_EQ(openGraphics(installDriver("VGAVESA"), 2, "GRAPH"), 0);
    consoleWrite("\a");
  });
  ASSERT_EQ(r.tones.size(), 1u);
  EXPECT_EQ(r.tones[0].frequency, 880u);
  EXPECT_EQ(r.tones[0].duration, 100u);
}

TEST_F(InputTest, RandomNumbersRepeatForASeedAndStayInRange) {
  std::vector<uint32_t> first, second;
  for (auto* out : {&first, &second}) {
    // randomize has to find the same starting state both times, or the two sequences could not be
    // equal.
    start({});
    run([&] {
      randomize();
      // The limit itself is excluded: 6 yields 0 to 5. Two hundred draws are plenty for each of
      // the six values to turn up.
      for (int i = 0; i < 200; ++i) out->push_back(randomNumber(6));
      EXPECT_EQ(randomNumber(0), 0u);
    });
  }
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::set<uint32_t>(first.begin(), first.end()), (std::set<uint32_t>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
