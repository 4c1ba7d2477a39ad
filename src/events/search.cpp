// search.cpp -- the "Suchen" button: stones, boulder, chest and the two items to find.
#include "events/search.h"

#include "dialogs/messagedialog.h"
#include "events/maprewrite.h"
#include "events/storyflags.h"
#include "labyrinth/position.h"
#include "lang/translate.h"
#include "party/catalogue.h"
#include "party/inventory.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"

namespace {

struct SearchSpot {
  uint8_t row, column;
  Facing facing;
  uint8_t StoryFlags::*usedUp;  // nullptr: the spot never wears out
  void (*action)();
};

void takeSpell() {
  if (pickUpItem(ItemFireballSpell)) storyFlags.spellScrollFound = 1;
}

void pushFirstStone() {
  openMapSquare(11, 23);
  storyFlags.firstStoneMoved = 1;
  appendMessage(LogSeparator);
  appendMessage(tr("Ihr verschiebt alle zusammen den Stein."));
}

void pushSecondStone() {
  openMapSquare(11, 24);
  storyFlags.secondStoneMoved = 1;
  appendMessage(LogSeparator);
  appendMessage(tr("Ihr verschiebt alle zusammen auch diesen Stein."));
}

void tryChest() {
  appendMessage(tr("Alle Versuche mißlingen die Kiste von ihrem Stand-"));
  appendMessage(tr("ort zu rücken, oder sie gar zu öffnen."));
}

void shiftBoulder() {
  openMapSquare(13, 18);
  storyFlags.boulderMoved = 1;
  appendMessage(LogSeparator);
  appendMessage(tr("Als ihr langsam den riesigen Stein um ein paar"));
  appendMessage(tr("Zentimeter verschiebt, es reicht gerade, um durch-"));
  appendMessage(tr("zuschlüpfen, seht ihr zum ersten Mal wieder das"));
  appendMessage(tr("Tageslicht. Es ist gerade Dämmerung draußen und"));
  appendMessage(tr("ihr hört noch ein paar Vögel singen, sonst ist es"));
  waitForKeyPrompt();
  appendMessage(tr("völlig still. Vor euch könnt ihr einen regelrechten"));
  appendMessage(tr("Urwald ausmachen, der so riesig und komplex er-"));
  appendMessage(tr("scheint, er vielmehr, so überkommen euch eure Ge-"));
  appendMessage(tr("danken, riesig groß und kaum überwindbar sein muß."));
}

void takeKey() {
  appendMessage(LogSeparator);
  appendMessage(tr("Als ihr einen kleinen Steinhaufen durchwühlt,"));
  appendMessage(tr("könnt ihr einen kleinen Schlüssel ausmachen und"));
  appendMessage(tr("nehmt ihn."));
  // A refused key stays in the heap; the next search tells the lines again.
  if (pickUpItem(ItemSmallKey)) storyFlags.keyFound = 1;
}

const SearchSpot Spots[] = {
    {11, 7, Facing::North, &StoryFlags::spellScrollFound, takeSpell},
    {11, 22, Facing::East, &StoryFlags::firstStoneMoved, pushFirstStone},
    {10, 23, Facing::South, &StoryFlags::firstStoneMoved, pushFirstStone},
    {11, 23, Facing::East, &StoryFlags::secondStoneMoved, pushSecondStone},
    {11, 25, Facing::South, nullptr, tryChest},
    {12, 18, Facing::South, &StoryFlags::boulderMoved, shiftBoulder},
    {25, 19, Facing::South, &StoryFlags::keyFound, takeKey},
};

}  // namespace

void searchSquare() {
  for (const SearchSpot& spot : Spots) {
    if (spot.row != labPosition.row || spot.column != labPosition.column || spot.facing != labPosition.facing) continue;
    if (spot.usedUp != nullptr && storyFlags.*spot.usedUp) continue;
    spot.action();
    return;
  }
  appendMessage(tr("Ihr könnt nichts entdecken."));
}

bool pickUpItem(uint8_t item) {
  appendMessage(LogSeparator);
  if (cursorItem == "000") {
    setCursorItem(item);
    appendMessage(fill(tr("%1 aufgenommen."), {itemName(item)}));
    return true;
  }
  // "Gegenstang" is the game's own spelling.
  messageDialog(tr("Hinweis"), tr("Bevor ihr etwas aufnehmen könnt, müßt ihr den"),
                tr("als Cursor aktiven Gegenstang ablegen."), DialogOk);
  return false;
}
