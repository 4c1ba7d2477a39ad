// graphics.h -- what the framebuffer's owner offers the rest of the platform: its reset.
#pragma once

void graphicsReset();
