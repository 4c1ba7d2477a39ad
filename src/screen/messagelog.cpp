// messagelog.cpp -- the six-line message log at the bottom of the screen and its sounds.
#include "screen/messagelog.h"

#include "lang/translate.h"
#include "platform/input/keyboard.h"
#include "platform/input/keys.h"
#include "platform/machine/machine.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/places.h"
#include "screen/spoken.h"
#include "screen/text.h"
#include "screen/video.h"

const std::string LogSeparator(1, '\xFF');

namespace {

LogLines logLines{};

constexpr std::size_t LineLength = 51;

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The sound of a message, judged on the line as stored; the first rule that applies wins.
void playMessageSound(const std::string& line) {
  if (!line.empty() && static_cast<uint8_t>(line.front()) == 255) {
    playTone(300, 20);
  } else if (!line.empty() && line.back() == ' ') {
    playTone(10000, 40);
    playTone(5000, 30);
  } else if (endsWith(line, tr("Schaden."))) {
    playTone(600, 80);
  } else if (line != tr("Bewegt.")) {
    playTone(100, 10);
  }
}

}  // namespace

const LogLines& messageLog() { return logLines; }

void setMessageLog(const LogLines& lines) { logLines = lines; }

void appendMessage(const std::string& text) {
  CursorHidden hidden;
  setColour(96);
  setFill(48);
  drawBar3d(121, 388, 538, 479);
  for (std::size_t k = 0; k + 1 < logLines.size(); ++k) logLines[k] = logLines[k + 1];
  logLines[5] = text.substr(0, LineLength);
  for (int k = 1; k <= 6; ++k) drawText(127, static_cast<int16_t>(378 + 14 * k), logLines[k - 1]);
  // Handed over before the tone, which holds the game for its length.
  sayLogLine(logLines[5]);
  playMessageSound(logLines[5]);
}

std::string newestMessage() { return logLines[5]; }

void clearMessageLog() {
  for (std::string& line : logLines) line.clear();
}

void waitForKeyPrompt() {
  appendMessage(tr("[Taste]"));
  // Any key goes on here, Enter and Space too: no place of the screen under it takes them.
  forgetPlaces();
  for (;;) {
    pollMouse();
    if (mouseState().mouseButtons != 0 || keyPressed()) break;
  }
  if (keyPressed()) {
    // An extended key goes with both of its codes.
    if (readKey() == ExtendedPrefix) readKey();
  }
  // The prompt stays on the screen; the next message scrolls it up as an empty line.
  logLines[5].clear();
}
