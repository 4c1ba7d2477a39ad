// display.h -- the canvas: the frame presented on it, and the end page.
#pragma once

#include <cstdint>

// Shows the newest frame on the canvas if it changed (or force); unless forced at most once per
// PresentInterval. True when it presented.
constexpr uint32_t PresentInterval = 8;
bool presentFrame(bool force);
// A changed frame is waiting for its turn.
bool framePending();
// The last picture on the canvas, the text screen's text on the page and the end of the game there.
void showEndPage(int code);
