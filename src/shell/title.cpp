// title.cpp -- the title strip, the information dialogs, the main screen's frame and the greeting.
#include "shell/title.h"

#include "dialogs/messagedialog.h"
#include "labyrinth/position.h"
#include "labyrinth/view.h"
#include "party/party.h"
#include "platform/cp437.h"
#include "platform/graphics.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"
#include "screen/pictures.h"
#include "screen/text.h"
#include "shell/mainloop.h"

namespace {

const std::string GameName = "tarvosk";
const std::string CreditLine = "a role-playing game by the tarvosk developers";
const std::string GermanCreditLine = "- ein Rollenspiel der tarvosk-Entwickler -";
const std::string CopyrightLine = "Copyright (c) 2026 the tarvosk developers";
const std::string RightsLine = "All rights reserved.";

void setStandardText() {
  setTextSize(2);
  setColour(96);
}

}  // namespace

std::string infoText1() {
  return GameName + "\r" + CreditLine + "\r";
}
std::string infoText2() {
  return CopyrightLine + "\r" + RightsLine;
}

void showTitleScreens() {
  setStandardText();
  drawTisPicture(0, 0, 639, 20, "title");
  messageDialog("tarvosk informations", infoText1(), infoText2(), DialogOk);
  messageDialog("the tarvosk aim", "to win the game, search the right key to pick",
                "the lock on the western wall. good luck!", DialogOk);
  drawWelcomeScreen();
  restartGame();
  messageDialog("note", "tarvosk does not run with windows 95 and 98!", "", DialogOk);
}

void drawWelcomeScreen() {
  setStandardText();
  hideCursor();
  drawLine(0, 20, 639, 20);
  drawLine(0, 350, 639, 350);
  setFill(40);
  drawBar(0, 351, 639, 479);
  showCursor();
  drawButtonFace(0, 350, 119, 367, "Info", false);
  drawButtonFace(0, 367, 119, 384, "Laden", false);
  drawButtonFace(0, 384, 119, 401, "Speichern", false);
  drawButtonFace(0, 401, 119, 418, "Einstellungen", false);
  drawButtonFace(0, 462, 119, 479, "Ende", false);
  drawButtonFace(482, 352, 538, 368, "Suchen", false);
  drawButtonFace(482, 370, 538, 386, "Rasten", false);
  clearMessageLog();
  // "Willkomen" is the greeting as the game has always spelled it.
  appendMessage(std::string(15, ' ') + "Willkomen zu Vurmhal" + std::string(15, ' ') + LogSeparator);
  appendMessage(GermanCreditLine);
  appendMessage("");
  appendMessage(CopyrightLine);
  appendMessage(RightsLine);
  appendMessage("");
}
