// text.cpp -- text that stops at the right screen edge, framed button labels and their clicks.
#include "screen/text.h"

#include "screen/places.h"

#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "platform/video/console.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"

namespace {

struct LabelOffset {
  GameText label;
  int16_t dx, dy;
};

// The dialogs' 101-pixel buttons centre these labels; every other label starts 4 pixels in.
// The German places are the game's own; a translation is centred by its length, and only on
// a dialog's button: "Suche" and "Suchen" are both "Search" in English.
constexpr int DialogButtonWidth = 101;
constexpr LabelOffset CentredLabels[] = {
    {"OK", 41, 3}, {"Ja", 41, 3}, {"Nein", 35, 3}, {"Suche", 30, 3}, {"Abbrechen", 15, 3},
};

}  // namespace

void drawText(int16_t x, int16_t y, const std::string& text) {
  moveTo(x, y);
  for (char c : text) {
    // A character left out does not advance, so everything after it is left out too.
    if (textX() + 8 > 639) break;
    outText(std::string(1, c));
  }
}

void drawButtonFace(const ScreenRect& face, const std::string& label, bool pressed) {
  CursorHidden hidden;
  setColour(pressed ? 80 : 96);
  drawRectangle(face.x1, face.y1, face.x2, face.y2);
  setFill(pressed ? 40 : 56);
  drawBar(at(face.x1 + 1), at(face.y1 + 1), at(face.x2 - 1), at(face.y2 - 1));
  int16_t dx = 4;
  int16_t dy = 2;
  const bool german = currentLanguage() == Language::German;
  for (const LabelOffset& offset : CentredLabels) {
    if (label == tr(offset.label) && (german || face.width() == DialogButtonWidth)) {
      dx = german ? offset.dx : static_cast<int16_t>((DialogButtonWidth - 8 * label.size()) / 2);
      dy = offset.dy;
    }
  }
  drawText(at(face.x1 + dx), at(face.y1 + dy), label);
}

bool buttonClicked(const ScreenRect& face, const std::string& label) {
  notePlace(face, buttonWords(label));
  if (!mouseIn(face) || mouseState().mouseButtons == 0) return false;
  pollMouse();
  drawButtonFace(face, label, true);
  for (;;) {
    pollMouse();
    // A key ends the wait but stays in the buffer for whoever reads the keyboard next.
    if (mouseState().mouseButtons == 0 || !mouseIn(face) || keyPressed()) break;
  }
  drawButtonFace(face, label, false);
  bool result = mouseIn(face);
  pollMouse();
  return result;
}

void ringBell() { consoleWrite(std::string(1, '\a')); }

SmallText::SmallText() : before(textSize()) { setTextSize(0); }

SmallText::~SmallText() { setTextSize(before); }
