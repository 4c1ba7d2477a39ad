// helpdialog.cpp -- F1's window in the look of the game's dialogs, and the same lines as words.
#include "dialogs/helpdialog.h"

#include <algorithm>

#include "dialogs/background.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/settings/settings.h"
#include "platform/speech/speech.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/text.h"

namespace {

// A new key is a line here; the window grows by a line's height.
const std::array<HelpLine, HelpLineCount> Lines = {{
    {trKey("Pfeil hoch, runter"), trKey("einen Schritt vor, einen zurück")},
    {trKey("Pfeil links, rechts"), trKey("nach links, nach rechts drehen")},
    {trKey("Linke Maustaste"), trKey("Knöpfe, Hände, Namen, Werte, Porträts, Rucksäcke")},
    {trKey("Rechte Maustaste"), trKey("beendet das Spiel")},
    {trKey("Tab, Umschalt+Tab"), trKey("zum nächsten, zum vorigen Bedienelement")},
    {trKey("Enter, Leertaste"), trKey("wie ein Klick auf das Bedienelement")},
    {trKey("Esc"), trKey("schließt ein Fenster")},
    {trKey("S"), trKey("neue Gruppe, neuer Anfang")},
    {trKey("F1"), trKey("diese Hilfe")},
    {trKey("F2"), trKey("Sprachausgabe an und aus")},
    {trKey("F3"), trKey("das zuletzt Gesagte noch einmal")},
    {trKey("F4"), trKey("die Gruppe vorlesen")},
    {trKey("F5, F9"), trKey("schnell speichern, schnell laden")},
    {trKey("F6"), trKey("wo die Gruppe steht, was vor ihr liegt")},
    {trKey("Alt+Enter"), trKey("Vollbild an und aus")},
    {trKey("[Taste]"), trKey("weiter mit einer Taste")},
}};

constexpr int Width = 600;
constexpr int FirstLineDy = 32;
constexpr int LinePitch = 14;
// The lines, a gap, then the OK button's 25 pixels and the frame under it.
constexpr int Height = FirstLineDy + HelpLineCount * LinePitch + 8 + 31;
constexpr int KeysDx = 12;
constexpr int ActionDx = KeysDx + 8 * (HelpKeysRoom + 1);
static_assert(ActionDx + 8 * HelpActionRoom <= Width - 12);

// The screen under the window is larger than one saved block may be: it is kept in bands of rows,
// each in a file of its own. The window stays where it opens.
constexpr int BandRows = 96;
constexpr int Bands = 4;
const std::string BandFiles[Bands] = {"HILFE1.TMP", "HILFE2.TMP", "HILFE3.TMP", "HILFE4.TMP"};

struct HelpDialog {
  ScreenRect window;
  SavedBackground background[Bands];
  bool open = true;
};

ScreenRect band(const ScreenRect& w, int b) {
  return rectOf(w.x1, w.y1 + b * BandRows, w.x2, std::min<int>(w.y2, w.y1 + (b + 1) * BandRows - 1));
}
static_assert(BandRows * Bands >= Height, "the bands cover the window");

void drawDialog(const HelpDialog& d) {
  CursorHidden hidden;
  const ScreenRect& w = d.window;
  drawDialogWindow(w);
  drawButtonFace(windowCloseBox(w), "x", false);
  drawButtonFace(windowTitleBar(w), tr("Hilfe: Tasten und Maus"), false);
  {
    CursorHidden again;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
      const int y = w.y1 + FirstLineDy + static_cast<int>(i) * LinePitch;
      setColour(96);
      drawText(at(w.x1 + KeysDx), at(y), trText(Lines[i].keys));
      setColour(80);
      drawText(at(w.x1 + ActionDx), at(y), trText(Lines[i].action));
    }
  }
  drawButtonFace(windowCentreButton(w), tr("OK"), false);
}

void runPass(HelpDialog& d) {
  pollMouse();
  if (buttonClicked(windowCentreButton(d.window), tr("OK"))) d.open = false;
  if (buttonClicked(windowCloseBox(d.window), "x")) d.open = false;
  if (keyPressed()) {
    const uint8_t code = readKey();
    if (code == ExtendedPrefix) readKey();
    if (code == KeyEnter || code == KeyEscape) d.open = false;
  }
}

}  // namespace

const std::array<HelpLine, HelpLineCount>& helpLines() { return Lines; }

std::string helpWords() {
  std::string words = tr("Hilfe: Tasten und Maus") + ".";
  for (const HelpLine& line : Lines) words += " " + fill(tr("%1: %2."), {trText(line.keys), trText(line.action)});
  return words;
}

ScreenRect helpDialogWindow() {
  return rectOf(320 - Width / 2, 240 - Height / 2, 320 + Width / 2 - 1, 240 - Height / 2 + Height - 1);
}

void helpDialog() {
  HelpDialog d{helpDialogWindow(), {}, true};
  for (int b = 0; b < Bands; ++b)
    if (!backgroundFitsHeap(band(d.window, b))) {
      ringBell();
      return;
    }
  {
    CursorHidden hidden;
    for (int b = 0; b < Bands; ++b) saveWindowBackground(band(d.window, b), BandFiles[b], d.background[b]);
  }
  drawDialog(d);
  while (d.open) runPass(d);
  {
    CursorHidden hidden;
    for (int b = Bands - 1; b >= 0; --b) restoreWindowBackground(band(d.window, b), BandFiles[b], d.background[b]);
  }
  pollMouse();
}

void showHelp() {
  // Heard in both games; the window is the default game's.
  speak(helpWords());
  if (!settings.classic) helpDialog();
}
