// search.cpp -- the "Suchen" button: stones, boulder, chest and the two items to find.
#include "events/search.h"

#include "dialogs/messagedialog.h"
#include "events/maprewrite.h"
#include "events/openedsquares.h"
#include "events/storyflags.h"
#include "events/storytexts.h"
#include "labyrinth/position.h"
#include "lang/translate.h"
#include "party/catalogue.h"
#include "party/inventory.h"
#include "screen/cursor.h"
#include "screen/messagelog.h"

namespace {

// Searching looks up the party's square and facing in a fixed table and runs the first row that is
// not used up. The stone and boulder actions open a map square, set a story flag and tell their
// text; the item actions go through pickUpItem and set their flag only when it succeeds. A set
// flag makes searchSquare pass over the row, so the search ends in the message that nothing was
// found.
struct SearchSpot {
  uint8_t row, column;
  Facing facing;
  uint8_t StoryFlags::*usedUp;  // nullptr: the spot never wears out
  void (*action)();
};

void takeSpell() {
  // finishGame reads this flag for the score: 100 points with it, 80 without.
  if (pickUpItem(ItemFireballSpell)) setStoryFlag(&StoryFlags::spellScrollFound, 1);
}

void pushFirstStone() {
  // Comes before the flag because openMapSquare ends the program when the map cannot be rewritten.
  openMapSquare(FirstStoneSquare.row, FirstStoneSquare.column);
  setStoryFlag(&StoryFlags::firstStoneMoved, 1);
  tellStory(firstStoneText());
}

void pushSecondStone() {
  openMapSquare(SecondStoneSquare.row, SecondStoneSquare.column);
  setStoryFlag(&StoryFlags::secondStoneMoved, 1);
  tellStory(secondStoneText());
}

void tryChest() { tellLines(chestText()); }

void shiftBoulder() {
  openMapSquare(BoulderSquare.row, BoulderSquare.column);
  setStoryFlag(&StoryFlags::boulderMoved, 1);
  tellStory(boulderShiftedText());
}

void takeKey() {
  tellStory(smallKeyText());
  // A refused key stays in the heap; the next search tells the lines again.
  if (pickUpItem(ItemSmallKey)) setStoryFlag(&StoryFlags::keyFound, 1);
}

// The stone on row 11, column 23 can be pushed from the west or from the north; both rows share
// one flag, so either push uses up both.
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
    if (spot.row != labPosition().row || spot.column != labPosition().column || spot.facing != labPosition().facing)
      continue;
    if (spot.usedUp != nullptr && storyFlags().*spot.usedUp) continue;
    spot.action();
    return;
  }
  appendMessage(tr("Ihr könnt nichts entdecken."));
}

// "000" stands for an empty cursor. On false the cursor keeps its item, and the caller must leave
// its flag unset.
bool pickUpItem(uint8_t item) {
  appendMessage(LogSeparator);
  if (cursorItem() == "000") {
    setCursorItem(item);
    appendMessage(fill(tr("%1 aufgenommen."), {itemName(item)}));
    return true;
  }
  // "Gegenstang" is the game's own spelling.
  messageDialog(tr("Hinweis"), tr("Bevor ihr etwas aufnehmen könnt, müßt ihr den"),
                tr("als Cursor aktiven Gegenstang ablegen."), DialogOk);
  return false;
}
