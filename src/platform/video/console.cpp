// console.cpp -- the text console: code page 437 text to the terminal, the bell as a beep.
#include "platform/video/console.h"

#include "platform/backend.h"
#include "platform/core/console.h"
#include "platform/core/textscreen.h"
#include "platform/files/cp437.h"
#include "platform/machine/machine.h"
#include "platform/video/graphics.h"

namespace {
constexpr char Bell = 7;
constexpr uint16_t BellFrequency = 880;
constexpr uint32_t BellMilliseconds = 100;
// What the text screen shows since its last clear, for the box of a fatal message.
std::string screenText;
void (*consoleObserver)(const std::string& cp437Text) = nullptr;

}  // namespace

void setConsoleObserver(void (*observer)(const std::string& cp437Text)) { consoleObserver = observer; }

void consoleInit() {}

void consoleReset() { screenText.clear(); }

void consoleClear() {
  textScreenClear();
  screenText.clear();
  backendConsoleClear();
}

std::string consoleScreenText() { return screenText; }

void consoleWrite(const std::string& text) {
  if (consoleObserver) consoleObserver(text);
  textScreenWrite(text);
  std::string run;
  for (char c : text) {
    if (c != Bell) {
      run += c;
      continue;
    }
    if (!run.empty()) {
      backendConsoleWrite(cp437::toUtf8(run));
      screenText += cp437::toUtf8(run);
    }
    run.clear();
    // The terminal cannot beep while the window shows the graphics screen.
    if (graphicsOpen()) {
      speakerOn(BellFrequency);
      backendWait(BellMilliseconds);
      speakerOff();
    } else {
      backendConsoleWrite("\a");
    }
  }
  if (!run.empty()) {
    backendConsoleWrite(cp437::toUtf8(run));
    screenText += cp437::toUtf8(run);
  }
}

void consoleLineEnd() {
  if (consoleObserver) consoleObserver("\n");
  textScreenLineEnd();
  backendConsoleWrite("\n");
  screenText += "\n";
}
