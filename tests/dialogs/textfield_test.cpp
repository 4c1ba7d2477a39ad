// textfield_test.cpp -- the default game's text field: a prefilled text selected and replaced,
// Backspace and Delete, the text cursor's moves, a text longer than the field, and the field
// as the screen shows it.
#include "dialogs/textfield.h"
#include "dialogs_fixture.h"
#include "platform/files/dos.h"
#include "platform/input/keys.h"
#include "platform/video/font8x8.h"

namespace {

class TextFieldTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    settings.classic = false;
  }
};

ScriptEvent scan(uint8_t code) { return extendedKey(code); }

TEST_F(TextFieldTest, KeysEditTheFieldAsInAnyTextField) {
  struct Case {
    const char* what;
    std::string startText;
    std::vector<ScriptEvent> keys;
    std::string answer;
  } cases[] = {
      {"the first character replaces the offered text", "TEST1", typeText("ZWEI"), "ZWEI"},
      {"Backspace empties the offered text", "TEST1", {key(8)}, ""},
      {"Delete empties the offered text", "TEST1", {scan(ScanDelete)}, ""},
      {"End keeps it and Backspace erases its last letter", "TEST1", join({{scan(ScanEnd), key(8)}, typeText("2")}),
       "TEST2"},
      {"Home, then a letter in front", "TEST1", join({{scan(ScanHome)}, typeText("X")}), "XTEST1"},
      {"Home, Delete", "TEST1", {scan(ScanHome), scan(ScanDelete)}, "EST1"},
      {"Left twice, a letter inserted", "TEST1", join({{scan(ScanLeft), scan(ScanLeft)}, typeText("_")}), "TES_T1"},
      {"Left past the start stays at the start", "AB", join({{scan(ScanHome), scan(ScanLeft)}, typeText("x")}), "xAB"},
      {"Right past the end stays at the end", "AB", join({{scan(ScanRight), scan(ScanRight)}, typeText("x")}), "ABx"},
      {"Backspace at the start erases nothing", "AB", {scan(ScanHome), key(8)}, "AB"},
      {"Delete at the end erases nothing", "AB", {scan(ScanEnd), scan(ScanDelete)}, "AB"},
      {"an empty field types at its start", "", typeText("neu"), "neu"},
      {"a text longer than the field is kept whole", std::string(60, 'x'), {scan(ScanEnd)}, std::string(60, 'x')},
  };
  for (const Case& c : cases) {
    start(join({c.keys, {key(13)}}));
    DialogAnswer answer{false, "unset"};
    RunResult r = run([&] { answer = askForText("Name", "x", "", DialogOkCancelInput, c.startText); });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    EXPECT_TRUE(answer.confirmed) << c.what;
    EXPECT_EQ(answer.text, c.answer) << c.what;
    EXPECT_TRUE(r.tones.empty()) << c.what << ": every key here is the field's";
  }
}

// The model's own edges: the shown part follows the cursor and the capacity holds.
TEST(TextFieldModel, TheShownPartFollowsTheCursor) {
  TextField f = textFieldWith(std::string(50, 'a') + "NAME.SAV", 37, true);
  EXPECT_EQ(shownText(f), std::string(50, 'a').substr(22) + "NAME.SAV") << "the end of a long text, the name in it";
  EXPECT_EQ(f.cursor - f.first, 36u) << "the cursor in the last cell";
  moveCursor(f, FieldMove::Home);
  EXPECT_EQ(f.first, 0u);
  EXPECT_EQ(shownText(f), std::string(37, 'a'));
  moveCursor(f, FieldMove::End);
  while (f.text.size() > 10) eraseBefore(f);
  EXPECT_EQ(f.first, 0u) << "no empty cells while text is hidden";
  EXPECT_EQ(shownText(f), std::string(10, 'a'));

  TextField full = textFieldWith(std::string(300, 'b'), 37, false);
  EXPECT_EQ(full.text.size(), TextFieldCapacity);
  EXPECT_FALSE(typeInto(full, 'c'));
  EXPECT_EQ(full.text.size(), TextFieldCapacity);
}

// Window (162,193)-(478,287): the text starts at (169, 239). The offered text is drawn the
// other way round (24 on 48); once a move ends the selection it is 48 on 24 with a one-pixel
// text cursor just before the character it stands before.
TEST_F(TextFieldTest, TheSelectionAndTheTextCursorOnTheScreen) {
  auto glyphAt = [&](uint8_t code, int x, int y, uint8_t ink, uint8_t paper) {
    const uint8_t* glyph = fontGlyph(code);
    int wrong = 0;
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        wrong += at(capturedScreen, x + col, y + row) != (((glyph[row] >> (7 - col)) & 1) ? ink : paper);
    return wrong;
  };
  start({captureNow()});
  RunResult r = run([] { askForText("Name", "x", "", DialogOkCancelInput, "abc"); });
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(glyphAt('a', 169, 239, 24, 48), 0);
  EXPECT_EQ(glyphAt('c', 185, 239, 24, 48), 0);
  EXPECT_EQ(at(capturedScreen, 193, 240), 24) << "the selection ends with the text";

  start({scan(ScanLeft), captureNow()});
  r = run([] { askForText("Name", "x", "", DialogOkCancelInput, "abc"); });
  ASSERT_TRUE(r.ended);
  EXPECT_EQ(glyphAt('a', 169, 239, 48, 24), 0);
  EXPECT_EQ(glyphAt('c', 185, 239, 48, 24), 0) << "the cursor stands before c, outside its cell";
  for (int y = 238; y <= 247; ++y) EXPECT_EQ(at(capturedScreen, 184, y), 48) << y;
  EXPECT_EQ(at(capturedScreen, 184, 250), 24);
  EXPECT_EQ(at(capturedScreen, 192, 242), 24) << "no second cursor at the end";
}

// A path chosen by "Suche" stays whole in the field and shows its end, with the file's name.
TEST_F(TextFieldTest, AChosenPathIsKeptWhole) {
  dir->write("BROWSE/A RATHER LONG FOLDER NAME/AND ANOTHER ONE/NAME.SAV", "x");
  start(join({click(320, 272), click(408, 340), {key(13, 100)}}));
  DialogAnswer answer{};
  const std::string folder = (dir->path / "BROWSE" / "A RATHER LONG FOLDER NAME" / "AND ANOTHER ONE").string();
  RunResult r = run([&] {
    answer = askForText("Ein Spiel laden", "geht nicht..", "", DialogOkCancelInputSearch, "abc",
                        MessageDialogBackgroundFile, dosPathOf(folder));
  });
  ASSERT_FALSE(r.ended) << r.errorText;
  ASSERT_TRUE(answer.confirmed);
  EXPECT_GT(answer.text.size(), 37u);
  EXPECT_EQ(answer.text, fileDialogState().currentDir + "\\NAME.SAV");
  EXPECT_EQ(answer.text.rfind(gameDir(), 0), 0u) << answer.text;
}

}  // namespace
