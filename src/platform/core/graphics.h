// graphics.h -- what the framebuffer's owner offers the rest of the platform: its reset.
#pragma once

void graphicsReset();
// Something laid over the framebuffer changed there (the focus frame): the backends send that
// area again at their next present, though no pixel of the game changed.
void markDisplayArea(int x1, int y1, int x2, int y2);
