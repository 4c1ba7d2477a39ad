// ending.h -- the winning square: last lines, the report with the score, the end.
#pragma once

[[noreturn]] void finishGame();
