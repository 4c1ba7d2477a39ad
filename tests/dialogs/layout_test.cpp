// layout_test.cpp -- where a message dialog opens, how it is drawn, and when it refuses to open.
#include "dialogs/dialogbox.h"
#include "dialogs_fixture.h"
#include "platform/files/cp437.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "platform/video/font8x8.h"

namespace {

// The returns stand between the lines and none follows the last, since a trailing one would count
// as a further line: lines(3, 2) is "ww\rww\rww".
std::string lines(int count, int length) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? "\r" : "") + std::string(static_cast<std::size_t>(length), 'w');
  return text;
}

TEST(DialogLayout, WindowCornersFollowTheTexts) {
  struct Case {
    const char* what;
    std::string title, text1, text2;
    DialogKind kind;
    ScreenRect window;
  } cases[] = {
      {"the exit question", "end tarvosk", "really exit tarvosk?", "", DialogYesNo, {210, 206, 430, 274}},
      {"a title of 20 characters, no texts", std::string(20, 'T'), "", "", DialogOk, {210, 220, 430, 260}},
      {"a title of 26 characters widens the window", std::string(26, 'T'), "", "", DialogOk, {188, 220, 452, 260}},
      {"a line of 60 characters", "T", std::string(60, 'x'), "", DialogOk, {76, 206, 564, 274}},
      {"two one-character lines", "T", "a\rb", "", DialogOk, {210, 199, 430, 281}},
      {"a second text adds 15 pixels", "T", "a", "b", DialogOk, {210, 199, 430, 281}},
      {"a return in the second text is a line", "T", "a", "b\rc", DialogOk, {210, 192, 430, 288}},
      {"only a second text", "T", "", "b", DialogOk, {210, 213, 430, 267}},
      {"the longest line counts, wherever it is",
       "T",
       "ab\r" + std::string(40, 'x') + "\rc",
       "",
       DialogOk,
       {156, 192, 484, 288}},
      {"a long last line of the second text", "T", "a", "b\r" + std::string(50, 'x'), DialogOk, {116, 192, 524, 288}},
      {"kind 2 with short texts", "Name", "x", "", DialogOkCancel, {210, 206, 430, 274}},
      {"kind 12 is wider and 26 pixels taller", "Name", "x", "", dialogKindNumbered(12), {162, 193, 478, 287}},
      {"kinds 11, 13, 112 and 113 have the field too", "Name", "x", "", dialogKindNumbered(113), {162, 193, 478, 287}},
      {"an unknown kind has no field", "Name", "x", "", dialogKindNumbered(14), {210, 206, 430, 274}},
      {"the rename dialog",
       "Den Namen von Anselm ändern"_cp,
       "Geben Sie den neuen Namen ein (max. 11 Buchstaben):",
       "",
       DialogOkCancelInput,
       {112, 193, 528, 287}},
  };
  // The classic game's corners, to the pixel.
  settings.classic = true;
  for (const Case& c : cases) {
    ScreenRect w = layoutMessageDialog(c.title, c.text1, c.text2, c.kind);
    EXPECT_EQ(w.x1, c.window.x1) << c.what;
    EXPECT_EQ(w.y1, c.window.y1) << c.what;
    EXPECT_EQ(w.x2, c.window.x2) << c.what;
    EXPECT_EQ(w.y2, c.window.y2) << c.what;
    EXPECT_EQ((w.x2 - w.x1) % 2, 0) << c.what;
  }
  settings.classic = false;
}

// The default game keeps every text 4 pixels further off the frame on either side: a window its
// text makes wide grows by 8 pixels, one its title or the least width makes wide stays. A line
// wider than the screen is broken at a space.
TEST(DialogLayout, TheDefaultGameKeepsTheTextsOffTheFrame) {
  struct Case {
    const char* what;
    std::string title, text1, text2;
    DialogKind kind;
    ScreenRect window;
  } cases[] = {
      {"the exit question: the least width",
       "end tarvosk",
       "really exit tarvosk?",
       "",
       DialogYesNo,
       {210, 206, 430, 274}},
      {"a title of 26 characters", std::string(26, 'T'), "x", "", DialogOk, {188, 206, 452, 274}},
      {"a line of 60 characters", "T", std::string(60, 'x'), "", DialogOk, {72, 206, 568, 274}},
      {"a long last line of the second text", "T", "a", "b\r" + std::string(50, 'x'), DialogOk, {112, 192, 528, 288}},
      {"the widest line that fits", "T", std::string(77, 'x'), "", DialogOk, {4, 206, 636, 274}},
      {"a line of 100 characters is two",
       "T",
       std::string(60, 'x') + " " + std::string(39, 'y'),
       "",
       DialogOk,
       {72, 199, 568, 281}},
      {"a word wider than the screen is cut", "T", std::string(90, 'x'), "", DialogOk, {4, 199, 636, 281}},
  };
  for (const Case& c : cases) {
    ScreenRect w = layoutMessageDialog(c.title, c.text1, c.text2, c.kind);
    EXPECT_EQ(w.x1, c.window.x1) << c.what;
    EXPECT_EQ(w.y1, c.window.y1) << c.what;
    EXPECT_EQ(w.x2, c.window.x2) << c.what;
    EXPECT_EQ(w.y2, c.window.y2) << c.what;
  }
}

using DialogDrawing = DialogTest;

// In the default game the widest line keeps 7 pixels of the body to the frame on its left and 6
// on its right; the classic line keeps 3 and 2, which a glyph's blank last column is all of.
TEST_F(DialogDrawing, TheDefaultGamesTextStandsOffTheFrame) {
  // Full cells: the block glyph fills all eight columns, so a text that runs to the frame shows.
  const std::string line(40, static_cast<char>(219));
  for (bool classic : {true, false}) {
    SCOPED_TRACE(classic ? "classic" : "default");
    settings.classic = classic;
    start({captureNow()});
    settings.classic = classic;
    RunResult r = run([&] { messageDialog("T", line, "", DialogOk); });
    ASSERT_TRUE(r.ended);
    ASSERT_FALSE(capturedScreen.empty());
    const ScreenRect w = layoutMessageDialog("T", line, "", DialogOk);
    const int first = w.x1 + (classic ? 5 : 9), last = first + 8 * 40 - 1;
    const int y = w.y1 + 28;
    EXPECT_EQ(at(capturedScreen, first, y), 80);
    EXPECT_EQ(at(capturedScreen, last, y), 80);
    for (int x = w.x1 + 2; x < first; ++x) EXPECT_EQ(at(capturedScreen, x, y), 32) << "left " << x;
    for (int x = last + 1; x <= w.x2 - 2; ++x) EXPECT_EQ(at(capturedScreen, x, y), 32) << "right " << x;
    EXPECT_EQ(w.x2 - 2 - last, classic ? 2 : 6) << "the body's columns right of the text";
  }
}

// The exit question as it stands on the screen: frame, body, title bar, close box, both
// buttons and the first text line exactly where the layout puts them.
TEST_F(DialogDrawing, ExitQuestionStandsWhereTheLayoutSaysExactly) {
  start({captureNow()});
  RunResult r = run([] { messageDialog("end tarvosk", "really exit tarvosk?", "", DialogYesNo); });
  ASSERT_TRUE(r.ended);
  ASSERT_FALSE(capturedScreen.empty());
  const auto& s = capturedScreen;
  struct Probe {
    const char* what;
    int x, y;
    uint8_t colour;
  } probes[] = {
      {"outer frame, top left", 210, 206, 0},
      {"outer frame, bottom right", 430, 274, 0},
      {"inner frame", 211, 207, 0},
      {"inner frame, bottom right", 429, 273, 0},
      {"body, top left", 212, 228, 32},
      {"body, bottom right", 428, 272, 32},
      {"title bar frame", 212, 208, 96},
      {"title bar frame, bottom right", 408, 227, 96},
      {"title bar face", 213, 209, 56},
      {"close box frame", 409, 208, 96},
      {"close box frame, bottom right", 428, 227, 96},
      {"Ja frame", 215, 249, 96},
      {"Ja frame, bottom right", 315, 269, 96},
      {"Ja face", 216, 250, 56},
      {"between the buttons", 320, 259, 32},
      {"Nein frame", 325, 249, 96},
      {"Nein frame, bottom right", 425, 269, 96},
      {"below the buttons", 320, 270, 32},
      {"left of the Ja button", 214, 259, 32},
      {"outside the window", 209, 240, at(pattern, 209, 240)},
      {"outside the window, below", 320, 275, at(pattern, 320, 275)},
  };
  for (const Probe& p : probes) EXPECT_EQ(at(s, p.x, p.y), p.colour) << p.what;

  // The first line starts at (215, 231): the glyph of "r" in colour 80 on the body.
  const uint8_t* glyph = fontGlyph('r');
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 8; ++col) {
      // The highest bit of a glyph byte is its leftmost pixel, hence 7 - col. Unset bits must show
      // the body's 32, as the text is drawn without a background of its own.
      bool set = (glyph[row] >> (7 - col)) & 1;
      EXPECT_EQ(at(s, 215 + col, 231 + row), set ? 80 : 32) << "r at " << col << "," << row;
    }
  // Nothing of the text lies above or left of that cell.
  for (int x = 212; x <= 428; ++x) EXPECT_EQ(at(s, x, 230), 32) << x;
  // Rows 228 to 245 lie between the title bar, which ends at 227, and the buttons, which start at
  // 249.
  for (int y = 228; y <= 245; ++y) EXPECT_EQ(at(s, 214, y), 32) << y;
}

TEST_F(DialogDrawing, InputFieldIsAFlatBoxAboveTheButtons) {
  start({captureNow()});
  RunResult r = run([] { messageDialog("Name", "x", "", DialogOkCancelInput); });
  ASSERT_TRUE(r.ended);
  // Window (162,193)-(478,287): field (167,237)-(473,256), buttons from y 262.
  const auto& s = capturedScreen;
  // The field has a frame of 48, one pixel wide, around a fill of 24, so each corner is probed
  // together with its diagonal neighbour inside.
  EXPECT_EQ(at(s, 167, 237), 48);
  EXPECT_EQ(at(s, 473, 256), 48);
  EXPECT_EQ(at(s, 168, 238), 24);
  EXPECT_EQ(at(s, 472, 255), 24);
  EXPECT_EQ(at(s, 166, 240), 32);
  EXPECT_EQ(at(s, 320, 257), 32);
  EXPECT_EQ(at(s, 167, 262), 96);  // the OK button's frame
  EXPECT_EQ(at(s, 373, 262), 96);  // the Abbrechen button's frame
}

// A text that passes the right screen edge is cut there and does not wrap.
TEST_F(DialogDrawing, TextBeyondTheRightEdgeIsLeftOut) {
  // The window is far wider than the screen, so this also covers drawing a dialog that hangs over
  // both side edges.
  start({captureNow()});
  // 82 characters: the window reaches from x -12 to 652.
  RunResult r = run([] { messageDialog("T", std::string(82, '\xDB'), "", DialogOk); });
  ASSERT_TRUE(r.ended);
  const auto& s = capturedScreen;
  // The text starts at x -7; the last block that fits starts at x 625.
  EXPECT_EQ(at(s, 0, 231), 80);
  // The characters stand at x -7 + 8k. The 80th starts at 625 and ends at 632; the next would need
  // 633 to 640 and is dropped whole, so 633 shows the body. The first is drawn although just its
  // last column, x 0, is visible.
  EXPECT_EQ(at(s, 632, 231), 80);
  EXPECT_EQ(at(s, 633, 231), 32);
  EXPECT_EQ(at(s, 639, 231), 32);
  EXPECT_EQ(at(s, 20, 245), 32);  // no second line
}

TEST_F(DialogDrawing, RefusesWindowsTooBigForItsBlockOrTheHeap) {
  struct Case {
    const char* what;
    std::string text1;
    uint32_t heapSize;
    bool opens;
  } cases[] = {
      {"65131 bytes open", lines(5, 64), 560000, true},
      {"65347 bytes are too many", lines(9, 44), 560000, false},
      {"above 65535 bytes the size is 0", lines(20, 80), 560000, false},
      {"the exit question on a heap 7 bytes short", "really exit tarvosk?", 15248, false},
      {"the exit question on a heap just big enough", "really exit tarvosk?", 15256, true},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir->path / "TEMPORY" / "FENSTER.TMP");
    start({key(KeyEscape, 100)}, c.heapSize);
    bool result = true;
    std::string text1 = c.text1;
    std::vector<uint8_t> shot;
    RunResult r = run([&] {
      result = messageDialog("T", text1, "", DialogOk);
      shot = screenWithoutCursor();
    });
    ASSERT_FALSE(r.ended) << c.what << r.errorText;
    EXPECT_FALSE(result) << c.what;
    EXPECT_EQ(bells(r), c.opens ? 0 : 1) << c.what;
    EXPECT_EQ(changedPixels(shot), 0) << c.what;
    EXPECT_EQ(dir->read("TEMPORY/FENSTER.TMP").empty(), !c.opens) << c.what;
  }
}

}  // namespace
