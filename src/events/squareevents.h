// squareevents.h -- story texts, the ceiling trap, the gates and the winning square.
#pragma once

void runSquareEvents();
