// title.cpp -- the title strip, the information dialogs, the main screen's frame and the greeting.
#include "shell/title.h"

#include <string>

#include "dialogs/messagedialog.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "lang/translate.h"
#include "party/party.h"
#include "platform/files/cp437.h"
#include "platform/settings/settings.h"
#include "platform/video/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/pictures.h"
#include "shell/autosave.h"
#include "shell/commandbar.h"
#include "shell/credits.h"
#include "shell/mainloop.h"

namespace {

// The greeting in the middle of a full log line, which ends in the separator character.
std::string centredGreeting(const std::string& greeting) {
  std::size_t left = greeting.size() < 50 ? (50 - greeting.size()) / 2 : 0;
  std::size_t right = greeting.size() + left < 50 ? 50 - greeting.size() - left : 0;
  return std::string(left, ' ') + greeting + std::string(right, ' ') + LogSeparator;
}

void setStandardText() {
  setTextSize(2);
  setColour(96);
}

}  // namespace

void showTitleScreens() {
  setStandardText();
  drawTisPicture({0, 0, 639, 20}, "title");
  messageDialog(tr("tarvosk informations"), infoText1(), infoText2(), DialogOk);
  messageDialog(tr("the tarvosk aim"), tr("to win the game, search the right key to pick"),
                tr("the lock on the western wall. good luck!"), DialogOk);
  drawWelcomeScreen();
  // --continue shows the saved game as the first one, never a new party before it.
  const bool continuing = settings.continueGame && !settings.classic;
  if (!continuing) restartGame();
  messageDialog(tr("note"), tr("tarvosk does not run with windows 95 and 98!"), "", DialogOk);
  if (continuing) continueLastGame(restartGame);
}

void drawWelcomeScreen() {
  setStandardText();
  {
    CursorHidden hidden;
    drawLine(0, 20, 639, 20);
    drawLine(0, 350, 639, 350);
    setFill(40);
    drawBar(0, 351, 639, 479);
  }
  drawCommandBar();
  clearMessageLog();
  // "Willkomen" is the greeting as the game has always spelled it.
  appendMessage(centredGreeting(tr("Willkomen zu Vurmhal")));
  appendMessage(germanCreditLine());
  appendMessage("");
  appendMessage(copyrightLine());
  appendMessage(rightsLine());
  appendMessage("");
}
