// dialogbox.cpp -- the modal notice, question and text-input box with its own input loop.
#include "dialogs/dialogbox.h"

#include <algorithm>

#include "dialogs/dialogwindow.h"
#include "dialogs/textfield.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/spoken.h"
#include "screen/text.h"
#include "screen/video.h"

namespace {

// The field's width normally stops the text earlier. In the narrowest input window, x 162 to 478,
// the first cell is at 169 and the 37th at 457; a 38th would start at 465, and 465 + 8 is not
// below 471.
constexpr std::size_t InputCapacity = 80;

// The default game keeps a text this many pixels further off the frame on either side; the
// classic text starts 3 pixels inside the frame and its longest line ends at it.
int textMargin() { return settings.classic ? 0 : 4; }
// The longest line that still fits the screen with its margins; the default game breaks a longer
// one, the classic game cuts it at the screen's edge.
std::size_t widestLine() { return static_cast<std::size_t>((630 - 2 * textMargin()) / 8); }

// A text with every line longer than the screen takes broken at its last space that fits (or
// within a word that does not), in the default game; the classic text as it is.
std::string brokenToFit(const std::string& text) {
  if (settings.classic) return text;
  const std::size_t room = widestLine();
  std::string out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('\r', start), text.size());
    std::string line = text.substr(start, end - start);
    while (line.size() > room) {
      std::size_t cut = line.rfind(' ', room);
      if (cut == std::string::npos || cut == 0) {
        out += line.substr(0, room) + "\r";
        line.erase(0, room);
      } else {
        out += line.substr(0, cut) + "\r";
        line.erase(0, cut + 1);
      }
    }
    out += line;
    if (end == text.size()) break;
    out += "\r";
    start = end + 1;
  }
  return out;
}

// Everything one open dialog needs; nested dialogs each have their own.
struct MessageDialog {
  std::string title;
  std::string text1;
  std::string text2;
  DialogKind kind;
  DialogWindow box;
  std::string inputText;  // the classic field's text, cut where the field ends
  int16_t inputX;
  SearchAction search;
  bool editable;    // the default game's field: it scrolls, has a text cursor and a selection
  TextField field;  // the editable field's text, however long
};

// The pair of buttons at the foot of a window w.
ScreenRect leftButton(const ScreenRect& w) { return rectOf(w.x1 + 5, w.y2 - 25, w.x1 + 105, w.y2 - 5); }
ScreenRect rightButton(const ScreenRect& w) { return rectOf(w.x2 - 105, w.y2 - 25, w.x2 - 5, w.y2 - 5); }

// "Suche" takes the centre OK's place.
bool hasSearch(const MessageDialog& d) { return d.kind.withInput && d.kind.withSearch && d.search.choose != nullptr; }
bool hasCentreOk(const MessageDialog& d) { return d.kind.buttons == DialogButtons::Ok && !hasSearch(d); }
// A pair confirms on the left and cancels on the right.
bool hasPair(DialogKind kind) {
  return kind.buttons == DialogButtons::OkCancel || kind.buttons == DialogButtons::YesNo;
}
std::string confirmLabel(DialogKind kind) { return kind.buttons == DialogButtons::YesNo ? tr("Ja") : tr("OK"); }
std::string cancelLabel(DialogKind kind) { return kind.buttons == DialogButtons::YesNo ? tr("Nein") : tr("Abbrechen"); }

bool fitsInField(const MessageDialog& d) {
  return d.inputX + 8 < d.box.area.x2 - 7 && d.inputText.size() < InputCapacity;
}

// The field's character cells: as many as the classic field takes before it is full.
std::size_t fieldRoom(const ScreenRect& w) { return static_cast<std::size_t>((w.x2 - w.x1 - 23) / 8 + 1); }

// Copies characters into the empty field until the first one that does not fit; the editable
// field keeps the whole text, selected, and shows its end.
void fillField(MessageDialog& d, const std::string& text) {
  if (d.editable) {
    d.field = textFieldWith(text, fieldRoom(d.box.area), true);
    return;
  }
  d.inputText.clear();
  d.inputX = static_cast<int16_t>(d.box.area.x1 + 7);
  for (char c : text) {
    if (!fitsInField(d)) break;
    d.inputText += c;
    d.inputX = static_cast<int16_t>(d.inputX + 8);
  }
}

// One text of the body: a carriage return starts the next line; characters that would pass
// the right screen edge are left out.
void drawBodyText(int16_t x, const std::string& text) {
  for (char c : text) {
    if (c == '\r') {
      moveTo(x, static_cast<int16_t>(textY() + 14));
    } else if (textX() + 8 <= 639) {
      outText(std::string(1, c));
    }
  }
}

void drawMessageDialog(MessageDialog& d) {
  const ScreenRect& w = d.box.area;
  drawDialogWindow(w);

  setColour(80);
  int16_t textLeft = at(w.x1 + 5 + textMargin());
  moveTo(textLeft, at(w.y1 + 25));
  drawBodyText(textLeft, d.text1);
  moveTo(textLeft, at(textY() + 14));
  drawBodyText(textLeft, d.text2);

  drawButtonFace(windowCloseBox(w), "x", false);
  drawButtonFace(windowTitleBar(w), d.title, false);

  if (hasCentreOk(d)) drawButtonFace(windowCentreButton(w), tr("OK"), false);
  if (hasSearch(d)) drawButtonFace(windowCentreButton(w), tr("Suche"), false);
  if (hasPair(d.kind)) {
    drawButtonFace(leftButton(w), confirmLabel(d.kind), false);
    drawButtonFace(rightButton(w), cancelLabel(d.kind), false);
  }

  if (d.kind.withInput) {
    // The faces above put the cursor back; the field must not be painted under it. Left off on
    // purpose: every caller draws the dialog inside a CursorHidden, whose end puts it back.
    hideCursor();
    setFill(24);
    setColour(48);
    drawBar3d(at(w.x1 + 5), at(w.y2 - 50), at(w.x2 - 5), at(w.y2 - 31));
    if (d.editable) {
      drawTextField(d.field, at(w.x1 + 7), at(w.y2 - 48));
      return;
    }
    setColour(48);
    drawText(at(w.x1 + 7), at(w.y2 - 48), d.inputText);
    d.inputX = at(w.x1 + 7 + 8 * static_cast<int>(d.inputText.size()));
  }
}

// The editable field drawn afresh after an edit.
void redrawField(const MessageDialog& d) {
  const ScreenRect& w = d.box.area;
  CursorHidden hidden;
  setFill(24);
  setColour(48);
  drawBar3d(at(w.x1 + 5), at(w.y2 - 50), at(w.x2 - 5), at(w.y2 - 31));
  drawTextField(d.field, at(w.x1 + 7), at(w.y2 - 48));
}

// Keys of the editable field; false for a key it has no use for.
bool editField(MessageDialog& d, uint8_t code) {
  bool changed = false;
  if (code == KeyBackspace) {
    changed = eraseBefore(d.field);  // never beeps, as the classic field
  } else if (code > 31) {
    changed = typeInto(d.field, static_cast<char>(code));  // a full field drops it without a sound
  } else if (code == ExtendedPrefix) {
    const uint8_t scan = readKey();
    if (scan == ScanLeft)
      changed = moveCursor(d.field, FieldMove::Left);
    else if (scan == ScanRight)
      changed = moveCursor(d.field, FieldMove::Right);
    else if (scan == ScanHome)
      changed = moveCursor(d.field, FieldMove::Home);
    else if (scan == ScanEnd)
      changed = moveCursor(d.field, FieldMove::End);
    else if (scan == ScanDelete)
      changed = eraseAt(d.field);
    else
      return false;
  } else {
    return false;
  }
  if (changed) redrawField(d);
  return true;
}

void redrawDialog(MessageDialog& d) {
  CursorHidden hidden;
  drawMessageDialog(d);
}

void typeCharacter(MessageDialog& d, char c) {
  if (!fitsInField(d)) return;  // a full field drops the character without a sound
  CursorHidden hidden;
  setColour(48);
  drawText(d.inputX, static_cast<int16_t>(d.box.area.y2 - 48), std::string(1, c));
  d.inputText += c;
  d.inputX = static_cast<int16_t>(d.inputX + 8);
}

void eraseCharacter(MessageDialog& d) {
  const ScreenRect& w = d.box.area;
  if (d.inputText.empty() || d.inputX - 8 < w.x1 + 7) return;
  CursorHidden hidden;
  d.inputX = at(d.inputX - 8);
  d.inputText.pop_back();
  setFill(24);
  drawBar(d.inputX, at(w.y2 - 49), at(d.inputX + 8), at(w.y2 - 32));
}

bool handleKey(MessageDialog& d, uint8_t code) {
  if (code == KeyEnter) {
    d.box.outcome = DialogOutcome::Confirmed;
  } else if (code == KeyEscape) {
    d.box.outcome = DialogOutcome::Cancelled;
  } else if (d.editable) {
    return editField(d, code);
  } else if (code == KeyBackspace) {
    eraseCharacter(d);  // never beeps, not even in an empty field
  } else if (d.kind.withInput && code > 31) {
    typeCharacter(d, static_cast<char>(code));
  } else {
    return false;
  }
  return true;
}

void sayOpenedDialog(const MessageDialog& d) {
  SpokenDialog spoken{
      d.title, d.text1, d.text2, d.kind.withInput, d.editable ? d.field.text : d.inputText, {}, confirmLabel(d.kind)};
  // In reading order: the left button, the centre one, the right one.
  if (hasPair(d.kind)) spoken.buttons.push_back(confirmLabel(d.kind));
  if (hasCentreOk(d)) spoken.buttons.push_back(tr("OK"));
  if (hasSearch(d)) spoken.buttons.push_back(tr("Suche"));
  if (hasPair(d.kind)) spoken.buttons.push_back(cancelLabel(d.kind));
  sayDialog(spoken);
}

void handleClicks(MessageDialog& d) {
  const ScreenRect& w = d.box.area;
  DialogOutcome& outcome = d.box.outcome;
  if (hasCentreOk(d) && buttonClicked(windowCentreButton(w), tr("OK"))) outcome = DialogOutcome::Confirmed;
  if (hasSearch(d) && buttonClicked(windowCentreButton(w), tr("Suche"))) {
    std::string path = d.search.choose(d.search.startFolder);
    if (!path.empty()) {
      fillField(d, path);
      redrawDialog(d);
    }
  }
  if (hasPair(d.kind)) {
    if (buttonClicked(leftButton(w), confirmLabel(d.kind))) outcome = DialogOutcome::Confirmed;
    if (buttonClicked(rightButton(w), cancelLabel(d.kind))) outcome = DialogOutcome::Cancelled;
  }
  if (buttonClicked(windowCloseBox(w), "x")) outcome = DialogOutcome::Cancelled;
}

std::vector<DialogControl> controlsOf(const MessageDialog& d) {
  const ScreenRect& w = d.box.area;
  std::vector<DialogControl> controls;
  if (d.kind.withInput)
    controls.push_back({rectOf(w.x1 + 5, w.y2 - 50, w.x2 - 5, w.y2 - 31), d.editable ? d.field.text : d.inputText,
                        DialogControlKind::Field});
  if (hasCentreOk(d)) controls.push_back({windowCentreButton(w), tr("OK")});
  if (hasSearch(d)) controls.push_back({windowCentreButton(w), tr("Suche")});
  if (hasPair(d.kind)) {
    controls.push_back({leftButton(w), confirmLabel(d.kind)});
    controls.push_back({rightButton(w), cancelLabel(d.kind)});
  }
  controls.push_back({windowCloseBox(w), "x"});
  return controls;
}

}  // namespace

ScreenRect layoutMessageDialog(const std::string& title, const std::string& shownText1, const std::string& shownText2,
                               DialogKind kind) {
  const std::string text1 = brokenToFit(shownText1), text2 = brokenToFit(shownText2);
  int w = 8 * static_cast<int>(title.size()) + 48;
  const int margins = 2 * textMargin();
  int returns = 0;
  for (const std::string* text : {&text1, &text2}) {
    int count = 0;
    for (char c : *text) {
      if (c == '\r') {
        w = std::max(w, 8 * count + margins);
        count = 0;
        ++returns;
      } else {
        ++count;
      }
    }
    w = std::max(w, 8 * count + margins);
  }
  int lines = returns + (text1.empty() ? 0 : 2);
  int h = 14 * lines + (text2.empty() ? 35 : 50);
  int r = (h + 1) / 2;
  int x1 = 320 - w / 2 - 4;
  int x2 = 320 + w / 2 + 4;
  int y1 = 240 - r - 2;
  int y2 = 240 + r + 2;
  x1 = std::min(x1, 210);
  x2 = std::max(x2, 430);
  if (kind.withInput) {
    y1 -= 13;
    y2 += 13;
    x1 = std::min(x1, 162);
    x2 = std::max(x2, 478);
  }
  return rectOf(x1, y1, x2, y2);
}

DialogAnswer runDialogBox(const std::string& title, const std::string& text1, const std::string& text2, DialogKind kind,
                          const std::string& startText, const std::string& backgroundFile, const SearchAction& search) {
  const ScreenRect area = layoutMessageDialog(title, text1, text2, kind);
  MessageDialog d{title,
                  brokenToFit(text1),
                  brokenToFit(text2),
                  kind,
                  dialogWindowAt(area, backgroundFile, title, windowTitleBar),
                  {},
                  0,
                  search,
                  kind.withInput && !settings.classic,
                  {}};
  bool result = false;
  {
    DialogWindowScope scope(d.box);
    if (!scope.opened()) return {false, {}};
    d.inputText.clear();
    d.inputX = static_cast<int16_t>(area.x1 + 7);
    if (kind.withInput) fillField(d, startText);
    redrawDialog(d);
    runDialogLoop(d.box, {[&] { drawMessageDialog(d); }, [&] { handleClicks(d); },
                          [&](uint8_t code) { return handleKey(d, code); }, [&] { return controlsOf(d); },
                          [&] { sayOpenedDialog(d); }});
    result = d.box.outcome == DialogOutcome::Confirmed;
  }
  pollMouse();
  if (!kind.withInput || !result) return {result, {}};
  return {true, d.editable ? d.field.text : d.inputText};
}
