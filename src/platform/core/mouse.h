// mouse.h -- what the mouse driver tells the rest of the platform, and its reset.
#pragma once

// True while the mouse driver's position call polls the backend; the headless backend
// hands out one scripted mouse change per such poll.
bool mousePollActive();
void mouseReset();
