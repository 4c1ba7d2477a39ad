// gamepad.h -- the reset of the game controllers' state, for the platform's reset.
#pragma once

void gamepadReset();
