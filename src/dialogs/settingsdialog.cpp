// settingsdialog.cpp -- the settings window: one row per setting, changed by keys or clicks, each change kept at once.
#include "dialogs/settingsdialog.h"

#include <string>
#include <vector>

#include "dialogs/background.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/machine/machine.h"
#include "platform/settings/settingtable.h"
#include "platform/settings/settle.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/spoken.h"
#include "screen/text.h"
#include "screen/video.h"

namespace {

// The rows are the settings of the table that have a name, in its order; the window grows by a
// row's height for each.
const std::vector<const Setting*>& rows() {
  static const std::vector<const Setting*> named = [] {
    std::vector<const Setting*> list;
    for (const Setting& setting : settingTable())
      if (!setting.name.empty()) list.push_back(&setting);
    return list;
  }();
  return named;
}
int rowCount() { return static_cast<int>(rows().size()); }
const Setting& rowSetting(int row) { return *rows()[static_cast<std::size_t>(row)]; }

// The window's figures: the rows start under the title bar, the values stand right of the names.
constexpr int Width = 336;
constexpr int FirstRowDy = 28;
// Eight rows at this pitch keep the window's background within the one block a window may take
// (65300 bytes: 336 x 187); a row is 3 pixels shorter than the pitch.
constexpr int RowPitch = 16;
// The rows, then the OK button's 25 pixels and the frame under it.
int height() { return FirstRowDy + rowCount() * RowPitch + 31; }
constexpr int RowHeight = RowPitch - 3;
constexpr int ValueDx = 128;
constexpr int VolumeCells = 10;
constexpr uint8_t OffInk = 26;  // grey: a row that another setting makes moot
constexpr int FigureDx = 134;   // the volume's figure, from the value's left edge
constexpr int ValueWidth = Width - 8 - ValueDx;

// A name starts 8 pixels in, after the mark of the chosen row, and ends before the value.
static_assert(8 + 8 * (1 + SettingsNameRoom) <= ValueDx - 2);
// A value is centred between the arrows, 12 pixels in from either side.
static_assert(8 * SettingsValueRoom <= ValueWidth - 2 * 14);
static_assert(FigureDx + 8 * SettingsFigureRoom <= ValueWidth - 12);
// The title's face runs from 2 to 22 pixels before the right edge; its label starts 4 pixels in.
static_assert(4 + 8 * SettingsTitleRoom <= Width - 24 - 1);

// The sample the volume and the speaker are heard with: the wall's beep.
constexpr uint16_t SampleFrequency = 440;
constexpr uint16_t SampleMilliseconds = 80;

struct SettingsDialog {
  DialogWindow box;
  int selected = 0;
  bool changed = false;
  void (*redrawBehind)();
};

ScreenRect rowArea(const ScreenRect& w, int row) {
  const int top = w.y1 + FirstRowDy + row * RowPitch;
  return rectOf(w.x1 + 5, top, w.x2 - 8, top + RowHeight);
}
ScreenRect valueFace(const ScreenRect& w, int row) {
  const ScreenRect r = rowArea(w, row);
  return rectOf(w.x1 + ValueDx, r.y1, r.x2, r.y2);
}

// A row is offered where the host lets it change (the window's size not in fullscreen, nor
// where the host sizes the picture itself).
bool offered(int row) {
  const Setting& setting = rowSetting(row);
  return setting.hostHighest == nullptr || setting.hostHighest() > 0;
}
// And it can be changed while no other setting makes it moot (the volume while the sound is off).
bool active(int row) {
  const Setting& setting = rowSetting(row);
  return offered(row) && (setting.inactive == nullptr || !setting.inactive());
}

int rowValue(int row) {
  const Setting& setting = rowSetting(row);
  return setting.hostValue != nullptr ? setting.hostValue() : settingValue(setting);
}

int rowHighest(int row) {
  const Setting& setting = rowSetting(row);
  return setting.hostHighest != nullptr ? setting.hostHighest() : setting.highest;
}

std::string valueText(int row) {
  const Setting& setting = rowSetting(row);
  if (!offered(row)) return "-";
  if (!active(row)) return tr("aus");
  if (setting.figure) return fill(trText(setting.shownAs.front()), {std::to_string(rowValue(row))});
  return trText(setting.shownAs[static_cast<std::size_t>(rowValue(row))]);
}

void drawRow(const SettingsDialog& d, int row) {
  CursorHidden hidden;
  const ScreenRect& w = d.box.area;
  const ScreenRect area = rowArea(w, row);
  const ScreenRect value = valueFace(w, row);
  const bool chosen = row == d.selected;
  const bool off = offered(row) && !active(row);
  setFill(32);
  drawBar(area.x1, area.y1, at(value.x1 - 1), area.y2);
  setColour(off ? OffInk : chosen ? 96 : 80);
  drawText(at(w.x1 + 8), at(area.y1 + 3), (chosen ? ">" : " ") + trText(rowSetting(row).name));
  // The chosen row's value looks like a field to type into; the others like buttons, and one
  // that is off like a button without its arrows, in a faint ink.
  const uint8_t ink = off ? OffInk : chosen ? 48 : 96;
  if (chosen) {
    setFill(24);
    setColour(48);
    drawBar3d(value.x1, value.y1, value.x2, value.y2);
  } else {
    drawButtonFace(value, "", false);
  }
  // The face put the cursor back; it is off again for the value, and back before the row's end.
  CursorHidden again;
  setColour(ink);
  const int y = value.y1 + 3;
  if (active(row)) {
    drawText(at(value.x1 + 4), at(y), "<");
    drawText(at(value.x2 - 11), at(y), ">");
  }
  const std::string text = valueText(row);
  if (rowSetting(row).bar) {
    // A bar of ten cells, one for every ten per cent, and the figure beside it.
    for (int cell = 0; cell < VolumeCells; ++cell) {
      const int x = value.x1 + 18 + cell * 11;
      setFill(!off && cell * 10 < rowValue(row) ? ink : (chosen ? 24 : 56));
      setColour(ink);
      drawBar3d(at(x), at(value.y1 + 3), at(x + 8), at(value.y2 - 3));
    }
    setColour(ink);
    drawText(at(value.x1 + FigureDx), at(y), text);
  } else {
    const int left = value.x1 + (value.x2 - value.x1 + 1 - 8 * static_cast<int>(text.size())) / 2;
    drawText(at(left), at(y), text);
  }
}

// A row as it is said: its name and its value.
std::string spokenRow(int row) { return trText(rowSetting(row).name) + ": " + valueText(row); }

void sayRow(int row) { sayShown(spokenRow(row)); }

void saySettings(const SettingsDialog& d) {
  std::string words = tr("Einstellungen") + ".";
  for (int row = 0; row < rowCount(); ++row)
    if (offered(row)) words += " " + spokenRow(row) + ".";
  words += " " + fill(tr("Gewählt: %1."), {trText(rowSetting(d.selected).name)});
  sayNext(words);
}

void drawDialog(const SettingsDialog& d) {
  CursorHidden hidden;
  const ScreenRect& w = d.box.area;
  drawDialogWindow(w);
  drawButtonFace(windowCloseBox(w), "x", false);
  drawButtonFace(windowTitleBar(w), tr("Einstellungen"), false);
  for (int row = 0; row < rowCount(); ++row) drawRow(d, row);
  drawButtonFace(windowCentreButton(w), tr("OK"), false);
}

// The screen under the window drawn anew: the window leaves it, it is drawn, the window returns.
void redrawBehind(SettingsDialog& d) {
  {
    CursorHidden hidden;
    restoreWindowBackground(d.box.area, d.box.backgroundFile, d.box.background);
  }
  d.redrawBehind();
  d.box.title = tr("Einstellungen");
  CursorHidden hidden;
  saveWindowBackground(d.box.area, d.box.backgroundFile, d.box.background);
  drawDialog(d);
}

// The row shows its new value before the sample tone lets the player hear it.
void playSample(const SettingsDialog& d, int row) {
  drawRow(d, row);
  playTone(SampleFrequency, SampleMilliseconds);
}

// One step of a row's value, back (-1) or forward (+1): words go round, a figure stops at its
// ends. False when it was already there.
bool stepValue(SettingsDialog& d, int row, int direction) {
  const Setting& setting = rowSetting(row);
  const int now = rowValue(row);
  int next = 0;
  if (setting.figure) {
    next = now + setting.step * direction;
    if (next < setting.lowest || next > rowHighest(row)) return false;
  } else {
    next = (now + direction + wordCount(setting)) % wordCount(setting);
  }
  changeSetting(setting, next);
  if (setting.texts) {
    followSettingsLanguage();
    redrawBehind(d);
  }
  // A change may change what the other rows offer (the display the window's size).
  for (int other = 0; other < rowCount(); ++other)
    if (other != row) drawRow(d, other);
  if (setting.heard) playSample(d, row);
  return true;
}

void change(SettingsDialog& d, int row, int direction) {
  if (!active(row)) return;
  if (stepValue(d, row, direction)) {
    d.changed = true;
    drawRow(d, row);
    sayRow(row);
  }
}

// Up and down pass over a row that is not offered or is off.
void select(SettingsDialog& d, int direction) {
  int row = d.selected;
  do {
    row = (row + direction + rowCount()) % rowCount();
  } while (!active(row));
  const int before = d.selected;
  d.selected = row;
  drawRow(d, before);
  drawRow(d, row);
  sayRow(row);
}

bool handleKey(SettingsDialog& d, uint8_t code) {
  if (code == KeyEnter || code == KeyEscape) {
    d.box.outcome = DialogOutcome::Confirmed;
    return true;
  }
  if (code != ExtendedPrefix) return false;
  const uint8_t scan = readKey();
  if (scan == ScanUp)
    select(d, -1);
  else if (scan == ScanDown)
    select(d, 1);
  else if (scan == ScanLeft)
    change(d, d.selected, -1);
  else if (scan == ScanRight)
    change(d, d.selected, 1);
  else
    return false;
  return true;
}

// A press on a row chooses it; on its value's left half it steps back, on the right half forward.
// One press is one step: the rest of it is waited out.
void handleRowPress(SettingsDialog& d) {
  for (int row = 0; row < rowCount(); ++row) {
    if (!mouseIn(rowArea(d.box.area, row)) || !active(row)) continue;
    if (row != d.selected) {
      const int before = d.selected;
      d.selected = row;
      drawRow(d, before);
      drawRow(d, row);
      sayRow(row);
    }
    const ScreenRect value = valueFace(d.box.area, row);
    if (mouseIn(value)) change(d, row, mouseState().mouseX < (value.x1 + value.x2 + 1) / 2 ? -1 : 1);
    while (mouseState().mouseButtons != 0) pollMouse();
    return;
  }
}

void handleClicks(SettingsDialog& d) {
  const ScreenRect& w = d.box.area;
  if (mouseState().mouseButtons == 1) handleRowPress(d);
  if (buttonClicked(windowCentreButton(w), tr("OK"))) d.box.outcome = DialogOutcome::Confirmed;
  if (buttonClicked(windowCloseBox(w), "x")) d.box.outcome = DialogOutcome::Confirmed;
}

std::vector<DialogControl> controls(const SettingsDialog& d) {
  const ScreenRect& w = d.box.area;
  std::vector<DialogControl> list;
  for (int row = 0; row < rowCount(); ++row)
    if (active(row))
      list.push_back(
          {valueFace(w, row), trText(rowSetting(row).name) + " " + valueText(row), DialogControlKind::Setting});
  list.push_back({windowCentreButton(w), tr("OK")});
  list.push_back({windowCloseBox(w), "x"});
  return list;
}

}  // namespace

ScreenRect settingsDialogWindow() {
  const int h = height();
  return rectOf(320 - Width / 2, 240 - h / 2, 320 + Width / 2 - 1, 240 - h / 2 + h - 1);
}

bool settingsDialog(void (*redrawBehindWindow)()) {
  SettingsDialog d{
      dialogWindowAt(settingsDialogWindow(), MessageDialogBackgroundFile, tr("Einstellungen"), windowTitleBar), 0,
      false, redrawBehindWindow};
  {
    DialogWindowScope scope(d.box);
    if (!scope.opened()) return false;
    drawDialog(d);
    runDialogLoop(d.box,
                  {[&] { drawDialog(d); }, [&] { handleClicks(d); }, [&](uint8_t code) { return handleKey(d, code); },
                   [&] { return controls(d); }, [&] { saySettings(d); }});
  }
  pollMouse();
  return d.changed;
}
