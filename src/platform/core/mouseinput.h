// mouseinput.h -- the pointer and buttons the host and the pad report, until the driver reads them.
#pragma once

#include <cstdint>

// Every change of the buttons, press and release alike: the next poll sees a press even when
// it was released again before.
void mouseSetState(int x, int y, uint16_t buttons);
// The pointer as the game sees it, and a pointer moved by the game controller (the backend is
// told, so the host's pointer goes along); the controller's own button bits, held beside the
// host mouse's.
void mousePosition(int* x, int* y);
void mouseMoveTo(int x, int y, bool resting);
void mouseSetPadButtons(uint16_t buttons);
// A press and release of the left button at (x, y), as the next two polls see a tap: the
// keyboard's click on the focused place. The pointer goes there as the pad's jumps take it.
void mouseTap(int x, int y);
// Counts the pointer's moves by the host or the pad's stick (not the game's own jumps): the
// keyboard's focus frame goes with the next one.
uint32_t mouseMoves();
// The buttons one poll of the driver reports, which also makes it the poll that came after.
uint16_t takeMouseButtons();
void mouseInputReset();
