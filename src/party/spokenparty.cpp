// spokenparty.cpp -- the party in words, as its panels and the cursor show it.
#include "party/spokenparty.h"

#include <string>

#include "lang/translate.h"
#include "party/catalogue.h"
#include "party/party.h"
#include "party/placewords.h"
#include "platform/speech/speech.h"
#include "screen/cursor.h"

// Joins a sentence for each character, in number order, with one for the item on the cursor, and
// speaks them as a single text.
void sayTheParty() {
  std::string words;
  for (int number = 1; number <= 6; ++number) {
    words += fill(tr("%1, %2, %3 %4, %5 %6."), {character(number).name, healthWords(number), handName(1),
                                                heldWords(number, 1), handName(2), heldWords(number, 2)}) +
             " ";
  }
  // The cursor gives its item as a picture name, so it is turned back into an item code; 0 means
  // nothing is carried.
  uint8_t carried = itemFromPictureName(cursorItem());
  words += carried == 0 ? tr("Nichts am Mauszeiger.") : fill(tr("Am Mauszeiger: %1."), {itemName(carried)});
  speak(words);
}
