// pointer.h -- the window's pointer carrying the game's cursor picture; only this folder includes it.
#pragma once

// The window's size or the pointer's place changed: the pointer's picture may need another scale,
// or the arrow over the letterbox.
void pointerWindowChanged();
// Gives the window's pointer the picture, the arrow or nothing, as the game and the place ask;
// at every poll and before every present, so the many hides and shows within one drawing never
// reach the host.
void applyPointer();
// The window's pointer shows the game's cursor picture now.
bool pointerCarriesPicture();
// The window goes: every cursor made for it too.
void forgetPointer();
