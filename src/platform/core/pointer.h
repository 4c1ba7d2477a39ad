// pointer.h -- the reset of the host pointer's picture, for the platform's reset.
#pragma once

void pointerReset();
