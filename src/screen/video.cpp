// video.cpp -- switching the 640x480 mode on and off, the palette file and the speaker's wait.
#include "screen/video.h"

#include <string>

#include "lang/translate.h"
#include "platform/files/hostfailure.h"
#include "platform/files/textfile.h"
#include "platform/machine/machine.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/exitcodes.h"
#include "screen/fatal.h"
#include "screen/gamefiles.h"

namespace {

constexpr int GraphicsMode640x480x256 = 2;

// A field of at most two characters: optional leading blanks, an optional sign, digits.
// Anything else (a digit followed by a blank, a lone sign) is no number and reads as 0.
int paletteField(const std::string& line, std::size_t start) {
  std::string field = line.substr(std::min(start, line.size()), 2);
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size()) return 0;
  bool negative = false;
  if (field[i] == '+' || field[i] == '-') {
    negative = field[i] == '-';
    ++i;
  }
  if (i == field.size()) return 0;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return 0;
    value = value * 10 + (field[i] - '0');
  }
  return negative ? -value : value;
}

}  // namespace

void startGraphics() {
  int driver = installDriver("VGAVESA");
  if (openGraphics(driver, GraphicsMode640x480x256, "GRAPH") != 0) {
    endWithLines({tr("Der Grafikmodus konnte nicht eingeschaltet werden.") + "\a",
                  tr("Wahrscheinlich ist ihre Grafikkarte nicht VESA-kompatibel."),
                  tr("Laden Sie vorher den Treiber UNIVBE.EXE in diesem Verzeichnis.")},
                 ExitNoGraphics, lastHostFailure());
  }
}

void loadPalette() {
  TextFile file;
  if (!textOpenRead(file, graphPath("PALETTE.POF"))) {
    endWithLines({tr("Die Grafikpalette PALETTE.POF im Verz. GRAPH konnte nicht geladen werden.") + "\a"},
                 ExitNoPalette, lastHostFailure());
  }
  for (int index = 0; index < 256; ++index) {
    std::string line = textReadLine(file);
    // The fields are green, blue, red -- in this order, not the usual one.
    auto green = static_cast<int8_t>(paletteField(line, 0));
    auto blue = static_cast<int8_t>(paletteField(line, 3));
    auto red = static_cast<int8_t>(paletteField(line, 6));
    setDacColour(static_cast<uint8_t>(index), red, green, blue);
  }
  textClose(file);
}

void setDacColour(uint8_t index, int8_t red, int8_t green, int8_t blue) {
  auto clamp = [](int8_t v) { return static_cast<uint8_t>(v < 0 ? 0 : v > 63 ? 63 : v); };
  writeDacRegister(index, clamp(red), clamp(green), clamp(blue));
}

void biosWait(uint16_t milliseconds) { waitMilliseconds(milliseconds); }

void playTone(uint16_t frequency, uint16_t milliseconds) {
  speakerOn(frequency);
  biosWait(milliseconds);
  speakerOff();
}

void closeScreen() {
  // Left off for good: the cursor goes with the graphics mode.
  hideCursor();
  closeGraphics();
}
