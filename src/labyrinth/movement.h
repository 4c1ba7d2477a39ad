// movement.h -- stepping and turning.
#pragma once

#include <cstdint>

enum class Move : uint8_t { Forward, Back, TurnLeft, TurnRight };

// Steps or turns, or beeps at a wall, then redraws the labyrinth; the caller runs the square events.
void moveParty(Move move);
