// text_test.cpp -- text at the right edge, button faces and the click test of a button.
#include "screen/text.h"

#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "screen_fixture.h"

namespace {

using TextTest = ScreenTest;

TEST_F(TextTest, TextStopsBeforeTheRightEdge) {
  struct Case {
    int x;
    std::size_t length;
    int endX;  // text position after drawing
  } cases[] = {
      {500, 20, 636},  // 17 of 20 characters, the last one from x 628
      {631, 3, 639},   // one character fits, from 631 to 638
      {632, 3, 632},   // none fits
      {0, 5, 40},
  };
  for (const Case& c : cases) {
    int16_t endX = 0;
    int x = c.x;
    std::size_t length = c.length;
    run([&] {
      fillScreen(3);
      setColour(96);
      drawText(static_cast<int16_t>(x), 10, std::string(length, '\xDB'));  // full blocks
      endX = textX();
    });
    EXPECT_EQ(endX, c.endX) << c.x;
    EXPECT_EQ(pixel(639, 12), 3) << c.x;  // column 639 is never written
  }
}

TEST_F(TextTest, ButtonFaceColoursAndLabelPositions) {
  struct Case {
    const char* label;
    int dx, dy;
  } cases[] = {
      {"OK", 41, 3},        {"Ja", 41, 3},           {"Nein", 35, 3}, {"Suche", 30, 3},
      {"Abbrechen", 15, 3}, {"Einstellungen", 4, 2}, {"ok", 4, 2},    {"", 4, 2},
  };
  for (const Case& c : cases) {
    std::string label = c.label;
    int16_t endX = 0;
    int16_t endY = 0;
    run([&] {
      fillScreen(3);
      drawButtonFace({100, 200, 200, 220}, label, false);
      endX = textX();
      endY = textY();
    });
    EXPECT_EQ(endX, 100 + c.dx + 8 * static_cast<int>(label.size())) << c.label;
    EXPECT_EQ(endY, 200 + c.dy) << c.label;
  }
  run([] { drawButtonFace({100, 200, 200, 220}, "", false); });
  EXPECT_EQ(pixel(100, 200), 96);
  EXPECT_EQ(pixel(200, 220), 96);
  EXPECT_EQ(pixel(150, 219), 56);
  run([] { drawButtonFace({100, 200, 200, 220}, "", true); });
  EXPECT_EQ(pixel(100, 220), 80);
  EXPECT_EQ(pixel(101, 201), 40);
  // The label takes the frame's colour; a full block shows it on every pixel of its cell.
  for (bool pressed : {false, true}) {
    run([pressed] { drawButtonFace({100, 200, 200, 220}, "\xDB", pressed); });
    EXPECT_EQ(countColour(104, 202, 111, 209, pressed ? 80 : 96), 64) << pressed;
  }
}

// Every button of the game with its label, drawn in each language: nothing of the label may
// land outside the button's frame, where it would run into its neighbour.
TEST_F(TextTest, EveryLabelStaysInsideItsButtonInEitherLanguage) {
  struct Button {
    int16_t x1, y1, x2, y2;
    GameText label;
  };
  const Button buttons[] = {
      {0, 350, 119, 367, "Info"},          {0, 367, 119, 384, "Laden"},         {0, 384, 119, 401, "Speichern"},
      {0, 401, 119, 418, "Einstellungen"}, {0, 462, 119, 479, "Ende"},          {482, 352, 538, 368, "Suchen"},
      {482, 370, 538, 386, "Rasten"},      {141, 369, 219, 386, "Knacken"},     {221, 369, 299, 386, "Gewalt"},
      {301, 369, 379, 386, "Schlüssel"},   {102, 69, 179, 79, "Benutzen"},      {102, 81, 179, 91, "Prüfen"},
      {102, 93, 179, 103, "Wegwerfen"},    {100, 200, 200, 220, "OK"},          {100, 200, 200, 220, "Suche"},
      {100, 200, 200, 220, "Abbrechen"},   {100, 200, 200, 220, "Ja"},          {100, 200, 200, 220, "Nein"},
      {2, 42, 126, 61, "Dateien"},         {154, 42, 278, 61, "Verzeichnisse"},
  };
  for (Language lang : {Language::German, Language::English}) {
    for (const Button& b : buttons) {
      std::string label = trKey(b.label);
      setLanguage(lang);
      run([&] {
        fillScreen(3);
        drawButtonFace({b.x1, b.y1, b.x2, b.y2}, tr(b.label), false);
        hideCursor();  // the mouse cursor is no part of the button
      });
      setLanguage(Language::German);
      SCOPED_TRACE(cp437::toUtf8(label) + (lang == Language::English ? " in English" : " in German"));
      int outside = 0;
      for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
          if (pixel(x, y) != 3 && (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2)) ++outside;
      EXPECT_EQ(outside, 0);
      // The label stands inside the frame, off its lines.
      EXPECT_GT(countColour(b.x1 + 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, 96), 0);
      EXPECT_EQ(countColour(b.x2 - 1, b.y1 + 1, b.x2 - 1, b.y2 - 1, 96), 0) << "the label touches the right edge";
    }
  }
}

// The mouse goes to the button's rectangle (100,200)-(200,220) or elsewhere as scripted;
// the test waits for the first press, then asks the button.
struct ClickCase {
  const char* what;
  std::vector<ScriptEvent> script;
  bool clicked;
  bool keyLeft;
};

TEST_F(TextTest, ButtonClickedFollowsTheMouseUntilRelease) {
  ClickCase cases[] = {
      {"press and release inside", {moveMouse(150, 210), buttons(1), buttons(0)}, true, false},
      {"drag out and release outside",
       {moveMouse(150, 210), buttons(1), moveMouse(300, 300), buttons(0)},
       false,
       false},
      {"press outside, move in, release inside",
       {moveMouse(50, 50), buttons(1), moveMouse(150, 210), buttons(0)},
       true,
       false},
      {"the right button", {moveMouse(150, 210), buttons(2), buttons(0)}, true, false},
      {"a key while held", {moveMouse(150, 210), buttons(1), key('a', 30)}, true, true},
  };
  for (ClickCase& c : cases) {
    c.script.push_back(moveMouse(400, 400, 500));
    start(c.script);
    bool result = false;
    bool keyLeft = false;
    run([&] {
      do {
        pollMouse();
      } while (mouseState().mouseButtons == 0 || mouseState().mouseX != 150);
      result = buttonClicked({100, 200, 200, 220}, "OK");
      keyLeft = keyPressed();
    });
    EXPECT_EQ(result, c.clicked) << c.what;
    EXPECT_EQ(keyLeft, c.keyLeft) << c.what;
  }
}

TEST_F(TextTest, ButtonClickedIgnoresAMouseOutsideOrUp) {
  start({moveMouse(150, 210)});
  run([] {
    pollUntilAt(150, 210);
    uint32_t version = screenVersion();
    uint32_t clock = harnessClock();
    EXPECT_FALSE(buttonClicked({100, 200, 200, 220}, "OK"));  // no button down
    EXPECT_FALSE(buttonClicked({0, 0, 10, 10}, "OK"));
    EXPECT_EQ(screenVersion(), version);
    EXPECT_EQ(harnessClock(), clock);  // not even a poll
  });
}

TEST_F(TextTest, ButtonFaceIsDrawnWithTheCursorOffTheScreen) {
  start({moveMouse(150, 205, 1)});
  run([] {
    fillScreen(3);
    pollUntilAt(150, 205);
    drawButtonFace({100, 200, 200, 220}, "Info", false);
  });
  EXPECT_TRUE(cursorShown());
  EXPECT_EQ(pixel(151, 206), 15);
  run([] { hideCursor(); });
  EXPECT_EQ(pixel(151, 206), 56);  // what the cursor hid is the new face
}

// The window is closed while the mouse button is still down, which ends the run there:
// the screen shows the look of the button at that moment.
TEST_F(TextTest, ButtonLooksPressedWhileHeldInsideOnly) {
  struct Case {
    const char* what;
    std::vector<ScriptEvent> script;
    uint8_t frame, face;
  } cases[] = {
      {"held inside", {moveMouse(150, 210), buttons(1), closeWindow(50)}, 80, 40},
      {"held after leaving", {moveMouse(150, 210), buttons(1), moveMouse(300, 300), closeWindow(50)}, 96, 56},
  };
  for (const Case& c : cases) {
    start(c.script);
    RunResult r = run([] {
      fillScreen(3);
      while (mouseState().mouseButtons == 0) pollMouse();
      buttonClicked({100, 200, 200, 220}, "Info");
      for (;;) pollMouse();
    });
    EXPECT_TRUE(r.ended) << c.what;
    EXPECT_EQ(pixel(100, 200), c.frame) << c.what;
    EXPECT_EQ(pixel(190, 215), c.face) << c.what;
  }
}

}  // namespace
