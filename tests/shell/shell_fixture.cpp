// shell_fixture.cpp -- whole runs of the game, screen text read back through the font, snapshots.
#include "shell_fixture.h"

#include <filesystem>

#include "platform/input/keys.h"
#include "platform/video/font8x8.h"
#include "platform/video/graphics.h"
#include "shell/game.h"

const BarButton SearchButton{"Suchen", 482, 352, 538, 368};
const BarButton RestButton{"Rasten", 482, 370, 538, 386};
const BarButton InfoButton{"Info", 0, 350, 119, 367};
const BarButton LoadButton{"Laden", 0, 367, 119, 384};
const BarButton SaveButton{"Speichern", 0, 384, 119, 401};
const BarButton SettingsButton{"Einstellungen", 0, 401, 119, 418};
const BarButton EndButton{"Ende", 0, 462, 119, 479};

RunResult ShellTest::play(const std::vector<ScriptEvent>& script) { return play(dir.setup(script)); }

RunResult ShellTest::play(HarnessSetup setup) {
  harnessStart(setup);
  return runInGameDir(dir, [] { runGame(); });
}

std::vector<ScriptEvent> ShellTest::throughTitle() {
  // The keys wait in the keyboard buffer until each dialog reads its own; the pointer comes
  // long after the closing note, so that no dialog swallows a mouse event meant for the bar.
  return {key(KeyEnter), key(KeyEnter), key(KeyEnter), moveMouse(RestX, RestY, 3000)};
}

// In the default game the right button asks the question of "Ende" once it is let go; Enter says
// "Ja". The classic game has ended before either.
std::vector<ScriptEvent> ShellTest::rightButtonEnd() {
  return {moveMouse(RestX, RestY, 200), buttons(2, 200), buttons(0, 100), key(KeyEnter, 300)};
}

std::vector<ScriptEvent> ShellTest::session(const std::vector<std::vector<ScriptEvent>>& pieces) {
  std::vector<std::vector<ScriptEvent>> all = {throughTitle()};
  all.insert(all.end(), pieces.begin(), pieces.end());
  all.push_back(rightButtonEnd());
  return join(all);
}

std::string ShellTest::normalEndReport(int32_t nowFree, int32_t nowLargest, int32_t startFree, int32_t startLargest) {
  return "Speicher: " + std::to_string(nowFree) + "/" + std::to_string(nowLargest) + " von " +
         std::to_string(startFree) + "/" + std::to_string(startLargest) + "\n\ntarvosk wurde normal beendet.\n";
}

std::string screenText(int x, int y, std::size_t count, uint8_t colour) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    uint8_t cell[8] = {};
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 8; ++col)
        if (pixel(x + 8 * static_cast<int>(i) + col, y + row) == colour) cell[row] |= static_cast<uint8_t>(0x80 >> col);
    char found = '?';
    bool blank = true;
    for (uint8_t b : cell) blank = blank && b == 0;
    if (blank) {
      found = ' ';
    } else {
      for (int code = 1; code < 256; ++code) {
        const uint8_t* glyph = fontGlyph(static_cast<uint8_t>(code));
        bool same = true;
        for (int row = 0; row < 8 && same; ++row) same = glyph[row] == cell[row];
        if (same) {
          found = static_cast<char>(code);
          break;
        }
      }
    }
    text += found;
  }
  return text;
}

ShownDialog shownDialog(const ScreenRect& window, const std::vector<std::size_t>& lineLengths,
                        std::size_t titleLength) {
  ShownDialog shown;
  // The title bar's label starts 4 pixels inside the bar; the texts at (x1 + 5, y1 + 25), 14 apart,
  // 4 pixels further in for the default game's margin.
  shown.title = screenText(window.x1 + 6, window.y1 + 4, titleLength, 96);
  const int textLeft = window.x1 + 5 + (settings.classic ? 0 : 4);
  for (std::size_t k = 0; k < lineLengths.size(); ++k)
    shown.lines.push_back(screenText(textLeft, window.y1 + 25 + 14 * static_cast<int>(k), lineLengths[k], 80));
  return shown;
}

void snapshot(const std::string& name) { harnessWritePng(testOutputPath(name)); }
