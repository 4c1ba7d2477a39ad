// settingsdialog.cpp -- the settings window: one row per setting, changed by keys or clicks, each change kept at once.
#include "dialogs/settingsdialog.h"

#include <string>

#include "dialogs/background.h"
#include "dialogs/dialogwindow.h"
#include "dialogs/windowframe.h"
#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/machine/machine.h"
#include "platform/settings.h"
#include "platform/video/displaymode.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/text.h"
#include "screen/video.h"

namespace {

// A new setting is a row here, its name below, its value in valueText and its steps in
// stepValue; the window grows by a row's height.
enum class Row : uint8_t { Language, Display, WindowSize, Sound, Volume, Speaker };
constexpr int RowCount = 6;

// The rows' names, in their order on the screen.
const std::string RowNames[RowCount] = {trKey("Sprache"), trKey("Anzeige"),    trKey("Fenstergröße"),
                                        trKey("Ton"),     trKey("Lautstärke"), trKey("Lautsprecher")};

// The window's figures: the rows start under the title bar, the values stand right of the names.
constexpr int Width = 336;
constexpr int FirstRowDy = 28;
constexpr int RowPitch = 20;
// The rows, then the OK button's 25 pixels and the frame under it.
constexpr int Height = FirstRowDy + RowCount * RowPitch + 31;
constexpr int RowHeight = 17;
constexpr int ValueDx = 128;
constexpr int VolumeCells = 10;
constexpr int FigureDx = 134;  // the volume's figure, from the value's left edge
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

// A window is offered its sizes only where the game sizes it, and not while fullscreen.
bool offered(int row) { return static_cast<Row>(row) != Row::WindowSize || largestDisplayScale() > 0; }

std::string valueText(int row) {
  switch (static_cast<Row>(row)) {
    case Row::Language:
      return currentLanguage() == Language::English ? tr("English") : tr("Deutsch");
    case Row::Display:
      return displayFullscreen() ? tr("Vollbild") : tr("Fenster");
    case Row::WindowSize:
      return offered(row) ? fill(tr("%1x"), {std::to_string(displayScale())}) : "-";
    case Row::Sound:
      return settings.mute ? tr("aus") : tr("an");
    case Row::Volume:
      return fill(tr("%1 %"), {std::to_string(settings.volume)});
    case Row::Speaker:
      return settings.softSpeaker ? tr("weich") : tr("original");
  }
  return {};
}

void drawRow(const SettingsDialog& d, int row) {
  CursorHidden hidden;
  const ScreenRect& w = d.box.area;
  const ScreenRect area = rowArea(w, row);
  const ScreenRect value = valueFace(w, row);
  const bool chosen = row == d.selected;
  setFill(32);
  drawBar(area.x1, area.y1, at(value.x1 - 1), area.y2);
  setColour(chosen ? 96 : 80);
  drawText(at(w.x1 + 8), at(area.y1 + 5), (chosen ? ">" : " ") + trText(RowNames[row]));
  // The chosen row's value looks like a field to type into; the others like buttons.
  const uint8_t ink = chosen ? 48 : 96;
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
  const int y = value.y1 + 5;
  if (offered(row)) {
    drawText(at(value.x1 + 4), at(y), "<");
    drawText(at(value.x2 - 11), at(y), ">");
  }
  const std::string text = valueText(row);
  if (static_cast<Row>(row) == Row::Volume) {
    // A bar of ten cells, one for every ten per cent, and the figure beside it.
    for (int cell = 0; cell < VolumeCells; ++cell) {
      const int x = value.x1 + 18 + cell * 11;
      setFill(cell * 10 < settings.volume ? ink : (chosen ? 24 : 56));
      setColour(ink);
      drawBar3d(at(x), at(value.y1 + 4), at(x + 8), at(value.y2 - 4));
    }
    setColour(ink);
    drawText(at(value.x1 + FigureDx), at(y), text);
  } else {
    const int left = value.x1 + (value.x2 - value.x1 + 1 - 8 * static_cast<int>(text.size())) / 2;
    drawText(at(left), at(y), text);
  }
}

void drawDialog(const SettingsDialog& d) {
  CursorHidden hidden;
  const ScreenRect& w = d.box.area;
  drawDialogWindow(w);
  drawButtonFace(windowCloseBox(w), "x", false);
  drawButtonFace(windowTitleBar(w), tr("Einstellungen"), false);
  for (int row = 0; row < RowCount; ++row) drawRow(d, row);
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

// A speaker setting is remembered and heard from the next tone on.
template <typename Value>
void speakerChanged(std::optional<Value> SettingsChoice::*field, Value value) {
  SettingsChoice change;
  change.*field = value;
  rememberSettings(change);
  speakerSettingsChanged();
}

// The row shows its new value before the sample tone lets the player hear it.
void playSample(const SettingsDialog& d, int row) {
  drawRow(d, row);
  playTone(SampleFrequency, SampleMilliseconds);
}

// One step of a row's value, back (-1) or forward (+1); false when it was already at its end.
bool stepValue(SettingsDialog& d, int row, int direction) {
  switch (static_cast<Row>(row)) {
    case Row::Language: {
      const bool english = currentLanguage() != Language::English;
      setLanguage(english ? Language::English : Language::German);
      settings.language = english ? "en" : "de";
      SettingsChoice change;
      change.language = settings.language;
      rememberSettings(change);
      redrawBehind(d);
      return true;
    }
    case Row::Display:
      setDisplayFullscreen(!displayFullscreen());
      // The window size is offered in a window only.
      drawRow(d, static_cast<int>(Row::WindowSize));
      return true;
    case Row::WindowSize: {
      const int now = displayScale();
      const int next = now + direction;
      if (!offered(row) || next < 1 || next > largestDisplayScale()) return false;
      setDisplayScale(next);
      return true;
    }
    case Row::Sound: {
      settings.mute = !settings.mute;
      speakerChanged(&SettingsChoice::mute, settings.mute);
      return true;
    }
    case Row::Volume: {
      const int next = settings.volume + 10 * direction;
      if (next < 0 || next > 100) return false;
      settings.volume = next;
      speakerChanged(&SettingsChoice::volume, next);
      playSample(d, row);
      return true;
    }
    case Row::Speaker: {
      settings.softSpeaker = !settings.softSpeaker;
      speakerChanged(&SettingsChoice::softSpeaker, settings.softSpeaker);
      playSample(d, row);
      return true;
    }
  }
  return false;
}

void change(SettingsDialog& d, int row, int direction) {
  if (!offered(row)) return;
  if (stepValue(d, row, direction)) {
    d.changed = true;
    drawRow(d, row);
  }
}

// Up and down pass over a row that is not offered.
void select(SettingsDialog& d, int direction) {
  int row = d.selected;
  do {
    row = (row + direction + RowCount) % RowCount;
  } while (!offered(row));
  const int before = d.selected;
  d.selected = row;
  drawRow(d, before);
  drawRow(d, row);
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
  for (int row = 0; row < RowCount; ++row) {
    if (!mouseIn(rowArea(d.box.area, row)) || !offered(row)) continue;
    if (row != d.selected) {
      const int before = d.selected;
      d.selected = row;
      drawRow(d, before);
      drawRow(d, row);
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
  for (int row = 0; row < RowCount; ++row)
    if (offered(row)) list.push_back({valueFace(w, row), trText(RowNames[row]) + " " + valueText(row)});
  list.push_back({windowCentreButton(w), tr("OK")});
  list.push_back({windowCloseBox(w), "x"});
  return list;
}

}  // namespace

ScreenRect settingsDialogWindow() {
  return rectOf(320 - Width / 2, 240 - Height / 2, 320 + Width / 2 - 1, 240 - Height / 2 + Height - 1);
}

bool settingsDialog(void (*redrawBehindWindow)()) {
  SettingsDialog d{
      dialogWindowAt(settingsDialogWindow(), MessageDialogBackgroundFile, tr("Einstellungen"), windowTitleBar), 0,
      false, redrawBehindWindow};
  {
    DialogWindowScope scope(d.box);
    if (!scope.opened()) return false;
    drawDialog(d);
    runDialogLoop(d.box, {[&] { drawDialog(d); }, [&] { handleClicks(d); },
                          [&](uint8_t code) { return handleKey(d, code); }, [&] { return controls(d); }});
  }
  pollMouse();
  return d.changed;
}
