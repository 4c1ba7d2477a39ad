// fatal.cpp -- the text-mode lines the game writes, and its ending when it cannot go on.
#include "screen/fatal.h"

#include "platform/machine/failure.h"
#include "platform/speech/speech.h"
#include "platform/video/console.h"
#include "platform/video/graphics.h"

void writeLine(const std::string& text) {
  consoleWrite(text);
  consoleLineEnd();
}

void endWithLines(const std::vector<std::string>& lines, int code, const std::string& cause) {
  closeGraphics();
  for (const std::string& line : lines) {
    writeLine(line);
    speakQueued(line);
  }
  // The program ends at once: what was said must reach the speech service first.
  finishSpeaking();
  endWithFailure(code, cause);
}
