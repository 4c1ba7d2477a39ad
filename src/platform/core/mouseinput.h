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
// The buttons one poll of the driver reports, which also makes it the poll that came after.
uint16_t takeMouseButtons();
void mouseInputReset();
