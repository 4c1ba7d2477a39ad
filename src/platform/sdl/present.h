// present.h -- the frame sent to the window: what changed, converted and scaled.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/video/graphics.h"

// Shows the newest frame if it changed (or force); without vsync at most once per frame
// interval unless force. True when it presented.
bool presentFrame(bool force);
// Milliseconds at least between two presents without vsync.
uint32_t presentInterval();
// Draws the texture into the renderer's output: whole factor, centred, black letterbox.
void drawPicture(SDL_Renderer* renderer, SDL_Texture* texture);
// Fills the texture from the framebuffer and DAC.
void uploadFrame(SDL_Texture* texture, const uint8_t* indexes, const DacColour* dac);
