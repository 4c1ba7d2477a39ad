// messagedialog_test.cpp -- the message dialog's kinds, buttons, keys, input field and its answer.
#include "dialogs/dialogbox.h"
#include "dialogs_fixture.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/video/font8x8.h"

namespace {

using MessageDialogTest = DialogTest;

// The order matters: actionName uses the value as an index into its name list, so a new action
// needs its name at the same position there and a case of its own in perform.
enum class Action { Enter, Escape, CloseBox, Left, Centre, Right };

const char* actionName(Action a) {
  const char* names[] = {"Enter", "Escape", "close box", "left", "centre", "right"};
  return names[static_cast<int>(a)];
}

// Turns an action into script events. Keys are sent as they are; clicks take their coordinates
// from the layout in p, so p must be built from the same texts and kind as the dialog that will
// receive them.
std::vector<ScriptEvent> perform(Action a, const DialogPoints& p) {
  switch (a) {
    case Action::Enter:
      return {key(KeyEnter)};
    case Action::Escape:
      return {key(KeyEscape)};
    case Action::CloseBox:
      return click(p.closeX(), p.barY());
    case Action::Left:
      return click(p.leftX(), p.buttonY());
    case Action::Centre:
      return click(p.centreX(), p.buttonY());
    case Action::Right:
      return click(p.rightX(), p.buttonY());
  }
  // Reached only by a value outside the enumerators, since each case above returns; the script is
  // then empty.
  return {};
}

// What ends the dialog, by kind. A click where the kind has no button does nothing; Enter
// then ends the dialog, so such a case comes out confirmed.
TEST_F(MessageDialogTest, ButtonsKeysAndCloseBoxByKind) {
  struct Case {
    int kind;
    Action action;
    bool ignored;  // nothing there: Enter ends the dialog afterwards
    // The expected confirmed value; in an ignored case it is what the Enter sent afterwards brings
    // about.
    bool result;
  } cases[] = {
      {1, Action::Enter, false, true},     {1, Action::Escape, false, false},  {1, Action::CloseBox, false, false},
      {1, Action::Centre, false, true},    {1, Action::Left, true, true},      {1, Action::Right, true, true},
      {2, Action::Left, false, true},      {2, Action::Right, false, false},   {2, Action::Centre, true, true},
      {2, Action::CloseBox, false, false}, {3, Action::Left, false, true},     {3, Action::Right, false, false},
      {3, Action::Centre, true, true},     {3, Action::Escape, false, false},  {11, Action::Centre, false, true},
      {11, Action::Left, true, true},      {11, Action::Escape, false, false}, {11, Action::CloseBox, false, false},
      {12, Action::Left, false, true},     {12, Action::Right, false, false},  {12, Action::Enter, false, true},
      {12, Action::Centre, true, true},    {13, Action::Left, false, true},    {13, Action::Right, false, false},
      {112, Action::Left, false, true},    {112, Action::Right, false, false}, {112, Action::CloseBox, false, false},
      {113, Action::Left, false, true},    {113, Action::Right, false, false}, {113, Action::Enter, false, true},
      {7, Action::Enter, false, true},     {7, Action::Escape, false, false},  {7, Action::CloseBox, false, false},
      {7, Action::Left, true, true},       {7, Action::Centre, true, true},    {7, Action::Right, true, true},
  };
  for (const Case& c : cases) {
    DialogKind kind = dialogKindNumbered(c.kind);
    // Laid out with the very texts and kind that askForText gets below. If the two calls drift
    // apart, the clicks land beside the buttons and the table proves nothing.
    DialogPoints p{layoutMessageDialog("Frage", "Ein Text", "", kind)};
    bool field = kind.withInput;
    // Kinds with a field get "Hi" typed before the action, so the same case also shows whether the
    // text is handed back or dropped. Kinds without one get no letters, which would beep and break
    // the check for silence.
    std::vector<ScriptEvent> script = field ? typeText("Hi") : std::vector<ScriptEvent>{};
    for (const ScriptEvent& e : perform(c.action, p)) script.push_back(e);
    if (c.ignored) script.push_back(key(KeyEnter, 200));
    start(script);
    // Starts as the opposite of the expected result, with a text no case expects, so an answer
    // that was never assigned fails both checks.
    DialogAnswer answer{!c.result, "unset"};
    std::vector<uint8_t> shot;
    RunResult r = run([&] {
      answer = askForText("Frage", "Ein Text", "", kind, "");
      // Taken after askForText has returned but still inside the run: it shows the screen the
      // closed dialog leaves behind, which must have no changed pixel.
      shot = screenWithoutCursor();
    });
    std::string what = std::to_string(c.kind) + " " + actionName(c.action);
    ASSERT_FALSE(r.ended) << what << " " << r.errorText;
    ASSERT_FALSE(r.scriptExhausted) << what;
    EXPECT_EQ(answer.confirmed, c.result) << what;
    // Text comes back only from a confirmed dialog with a field: kind 112 with Left gives "Hi",
    // with Right an empty text, and kind 1 with Enter an empty text too. Kind 12 with Centre gives
    // "Hi", because the click is ignored and the added Enter confirms.
    EXPECT_EQ(answer.text, field && c.result ? "Hi" : "") << what;
    EXPECT_EQ(mouseState().mouseButtons, 0) << what;  // as the closing poll found them: released
    EXPECT_EQ(changedPixels(shot), 0) << what;
    // Clicks where no button stands are ignored silently, unlike refused keys, which beep.
    EXPECT_TRUE(r.tones.empty()) << what;
  }
}

// Runs with the settings DialogTest provides. TextFieldTest switches settings.classic off and
// expects a start text of 60 characters to come back whole, where this table expects it cut to 37.
TEST_F(MessageDialogTest, StartTextAndTheAnswerAfterClosing) {
  const std::string block(1, '\xDB');
  struct Case {
    const char* what;
    std::string startText;
    DialogKind kind;
    std::vector<ScriptEvent> script;
    bool result;
    // The text expected in the answer, not what the field last showed: cancelling "abc" gives an
    // empty text. Two Backspaces and an X turn "abc" into "aX".
    std::string after;
  } cases[] = {
      {"prefilled and confirmed", "abc", DialogOkCancelInput, {key(KeyEnter)}, true, "abc"},
      {"prefilled, typed on", "abc", DialogOkCancelInput, typeText("d\r"), true, "abcd"},
      {"prefilled, erased and typed", "abc", DialogOkCancelInput, typeText("\b\bX\r"), true, "aX"},
      {"any character is text, the field's own block too",
       "a" + block + "b" + block,
       DialogOkCancelInput,
       {key(KeyEnter)},
       true,
       "a" + block + "b" + block},
      {"prefilled and cancelled", "abc", DialogOkCancelInput, {key(KeyEscape)}, false, ""},
      {"prefilled, closed by Abbrechen", "abc", DialogOkCancelInput, click(423, 272), false, ""},
      {"a kind without a field ignores the start text", "abc", DialogOk, {key(KeyEnter)}, true, ""},
      {"a question without a field answers no text", "abc", DialogYesNo, {key(KeyEnter)}, true, ""},
      {"confirmed with an empty field", "", DialogOkCancelInput, {key(KeyEnter)}, true, ""},
      {"a long start text is cut to the field",
       std::string(60, 'x'),
       DialogOkCancelInput,
       {key(KeyEnter)},
       true,
       std::string(37, 'x')},
  };
  for (const Case& c : cases) {
    start(c.script);
    DialogAnswer answer{!c.result, "unset"};
    // Title and text are fixed because the table depends on the window they produce: the click at
    // (423, 272) must hit its button, and the cut at 37 characters is the width of this small
    // dialog.
    RunResult r = run([&] { answer = askForText("Name", "x", "", c.kind, c.startText); });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    EXPECT_EQ(answer.confirmed, c.result) << c.what;
    EXPECT_EQ(answer.text, c.after) << c.what;
  }
}

// Each named sum has its buttons and add-ons; every other number has neither buttons nor a field.
TEST_F(MessageDialogTest, KindsByTheirNumbers) {
  using B = DialogButtons;
  struct Case {
    int number;
    // The sums are built from 1, 2 or 3 for the buttons, 10 for the field and 100 for the search:
    // 112 is 2 + 10 + 100. Not every sum counts, though: 102 has the search without a field and
    // 111 has it with the single button, and both come out as None.
    DialogKind kind;
  } cases[] = {
      {1, {B::Ok, false, false}},       {2, {B::OkCancel, false, false}}, {3, {B::YesNo, false, false}},
      {11, {B::Ok, true, false}},       {12, {B::OkCancel, true, false}}, {13, {B::YesNo, true, false}},
      {112, {B::OkCancel, true, true}}, {113, {B::YesNo, true, true}},    {0, {B::None, false, false}},
      {4, {B::None, false, false}},     {7, {B::None, false, false}},     {10, {B::None, false, false}},
      {14, {B::None, false, false}},    {21, {B::None, false, false}},    {101, {B::None, false, false}},
      {102, {B::None, false, false}},   {110, {B::None, false, false}},   {111, {B::None, false, false}},
      {122, {B::None, false, false}},   {212, {B::None, false, false}},   {-1, {B::None, false, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(dialogKindNumbered(c.number), c.kind) << c.number;
  // Ties the named constants to their numbers, since some tests here pass the constant and others
  // the number for the same kind.
  EXPECT_EQ(dialogKindNumbered(1), DialogOk);
  EXPECT_EQ(dialogKindNumbered(2), DialogOkCancel);
  EXPECT_EQ(dialogKindNumbered(3), DialogYesNo);
  EXPECT_EQ(dialogKindNumbered(12), DialogOkCancelInput);
  EXPECT_EQ(dialogKindNumbered(112), DialogOkCancelInputSearch);
}

TEST_F(MessageDialogTest, FieldTakesWhatFitsAndDropsTheRestSilently) {
  struct Case {
    const char* what;
    std::string title, text1;
    // In the two middle cases the field holds one character less than the longest line: 51
    // characters give 50, and 60 give 59. The short texts show the lower bound of 37, and 82
    // characters, which would give 81, show the upper bound of 80.
    std::size_t typed, kept;
  } cases[] = {
      {"kind 12 at its smallest holds 37", "Name", "x", 40, 37},
      {"the rename dialog holds 50", "Den Namen von Anselm ändern"_cp,
       "Geben Sie den neuen Namen ein (max. 11 Buchstaben):", 55, 50},
      {"a 60-character line gives room for 59", "T", std::string(60, 'x'), 62, 59},
      {"never more than 80", "T", std::string(82, 'x'), 85, 80},
  };
  for (const Case& c : cases) {
    std::string typed;
    // Cycling through the alphabet makes neighbouring characters differ, so keeping the wrong part
    // of the text is noticed. Of 40 typed characters the last one kept, at index 36, is a 'k' (36
    // % 26 = 10).
    for (std::size_t i = 0; i < c.typed; ++i) typed += static_cast<char>('a' + i % 26);
    // The Enter comes after the surplus characters, so it also shows that a full field can still
    // be confirmed.
    start(typeText(typed + "\r"));
    std::string title = c.title, text1 = c.text1;
    DialogAnswer answer{};
    RunResult r = run([&] { answer = askForText(title, text1, "", DialogOkCancelInput, ""); });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    EXPECT_TRUE(answer.confirmed) << c.what;
    EXPECT_EQ(answer.text, typed.substr(0, c.kept)) << c.what;
    // A full field drops characters without a beep; the beep belongs to keys that are refused as
    // such.
    EXPECT_TRUE(r.tones.empty()) << c.what;
  }
}

TEST_F(MessageDialogTest, RefusedKeysBeepAndBackspaceNeverDoes) {
  struct Case {
    const char* what;
    int kind;
    std::vector<ScriptEvent> script;  // Enter follows
    // An extended key arrives as two codes, a zero and then the scan code, which for the up arrow
    // equals the letter H. With a field the zero beeps and the H is typed, so one beep; without a
    // field both are refused, so two.
    int beeps;
    std::string after;
  } cases[] = {
      {"a control code in a field", 12, {key(1)}, 1, ""},
      {"a letter where there is no field", 1, {key('a')}, 1, ""},
      {"Tab moves the focus, without a beep", 3, {key(KeyTab)}, 0, ""},
      {"the up arrow in a field types H", 12, {extendedKey(ScanUp)}, 1, "H"},
      {"the up arrow without a field", 2, {extendedKey(ScanUp)}, 2, ""},
      {"code 127 and above are typed", 12, {key(127), key(0x84)}, 0, "\x7F\x84"},
      {"Backspace in an empty field", 12, {key(KeyBackspace), key(KeyBackspace), key('z')}, 0, "z"},
      {"Backspace without a field", 1, {key(KeyBackspace)}, 0, ""},
      {"Backspace takes the last character", 12, typeText("abc\b\bd"), 0, "ad"},
      {"Backspace past the start", 12, typeText("ab\b\b\b\bx"), 0, "x"},
  };
  for (const Case& c : cases) {
    std::vector<ScriptEvent> script = c.script;
    script.push_back(key(KeyEnter));
    start(script);
    DialogKind kind = dialogKindNumbered(c.kind);
    DialogAnswer answer{};
    RunResult r = run([&] { answer = askForText("T", "x", "", kind, ""); });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    EXPECT_EQ(countTones(r, 500, 30), c.beeps) << c.what;
    // The total must match as well, so a tone of another pitch or length cannot slip past the
    // count above.
    EXPECT_EQ(r.tones.size(), static_cast<std::size_t>(c.beeps)) << c.what;
    EXPECT_EQ(answer.text, c.after) << c.what;
  }
}

// Window (162,193)-(478,287): the field's text starts at (169, 239) and is 48 on 24.
TEST_F(MessageDialogTest, TypedAndErasedCharactersOnTheScreen) {
  // Counts the pixels of an 8x8 cell that differ from the glyph drawn in 48 on 24, so 0 means an
  // exact match. The highest bit of each glyph row is the leftmost pixel, hence the shift by 7 -
  // col.
  auto glyphAt = [&](const std::vector<uint8_t>& s, uint8_t code, int x, int y) {
    const uint8_t* glyph = fontGlyph(code);
    int wrong = 0;
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col) wrong += at(s, x + col, y + row) != (((glyph[row] >> (7 - col)) & 1) ? 48 : 24);
    return wrong;
  };

  // Three prefilled letters put the next one at x1 + 31.
  start({key('d'), captureNow()});
  RunResult r = run([] { askForText("Name", "x", "", DialogOkCancelInput, "abc"); });
  // The capture ends the run while the dialog is still open, so here ended must be true, where the
  // tests that read an answer require it to be false.
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(glyphAt(capturedScreen, 'a', 169, 239), 0);
  EXPECT_EQ(glyphAt(capturedScreen, 'c', 185, 239), 0);
  // Cells are 8 pixels wide: the fourth character starts at 169 + 3 * 8 = 193.
  EXPECT_EQ(glyphAt(capturedScreen, 'd', 193, 239), 0);

  // Backspace paints the last cell over in the field colour; the one before stays.
  start({key(KeyBackspace), captureNow()});
  r = run([] { askForText("Name", "x", "", DialogOkCancelInput, "abcd"); });
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(glyphAt(capturedScreen, 'c', 185, 239), 0);
  // Covers the full height of the field and one column beyond the erased cell (193 to 200), so a
  // remnant above, below or just right of the letter is found too.
  for (int y = 238; y <= 255; ++y)
    for (int x = 193; x <= 201; ++x) EXPECT_EQ(at(capturedScreen, x, y), 24) << x << "," << y;
}

// The field is drawn after the buttons, which put the cursor back; a cursor standing on the
// field then must not leave a hole in it when it moves away.
TEST_F(MessageDialogTest, CursorOverTheFieldLeavesItWhole) {
  // The first move puts the mouse on the field's place before the dialog opens, and the loop below
  // waits for it to arrive. The second takes it away once the dialog is up, and only then is the
  // screen captured.
  start({moveMouse(300, 240, 1), moveMouse(600, 20, 100), captureNow()});
  RunResult r = run([] {
    while (mouseState().mouseX != 300) pollMouse();
    // Shown only after the mouse has arrived, so the dialog is drawn with a visible cursor already
    // standing where the field will be.
    showCursor();
    messageDialog("Name", "x", "", DialogOkCancelInput);
  });
  ASSERT_TRUE(r.ended);
  // The field is empty, so all of its 305 by 18 pixels must have the field colour. ASSERT stops at
  // the first wrong one instead of reporting thousands.
  for (int y = 238; y <= 255; ++y)
    for (int x = 168; x <= 472; ++x) ASSERT_EQ(at(capturedScreen, x, y), 24) << x << "," << y;
}

}  // namespace
