// gamelock.h -- the game directory's lock as the platform's reset lets it go.
#pragma once

void gameLockReset();
