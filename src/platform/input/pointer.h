// pointer.h -- the host's own pointer carrying the game's cursor picture, where the host has one.
//
// The pointer then follows the hand at the display's own rate and no frame is drawn for a move.
// Not in the classic game, not with cursor=drawn in the settings, and not where the host
// refuses a picture: the game then draws its cursor into the screen itself.
#pragma once

#include <cstdint>

// The host's pointer may carry the cursor picture now.
bool systemPointerAvailable();
// From now on the host's pointer shows this picture over the game's screen (palette indexes row
// by row, pixels of the colour `transparent` left out), its top-left corner where the pointer
// is. False when the host refused it: systemPointerAvailable is false from then on.
bool showSystemPointer(const uint8_t* indexes, int width, int height, uint8_t transparent);
// The game took its cursor off the screen: the host's pointer is hidden over the screen too.
void hideSystemPointer();
