// view.cpp -- pending.
#include "labyrinth/view.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

std::string viewTileName() { return {}; }
void drawView() {}
void redrawLabyrinth() {}
