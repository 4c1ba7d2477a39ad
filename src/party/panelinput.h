// panelinput.h -- clicks on the side panels, the all-characters view and the sheets.
#pragma once

extern bool allCharactersViewOpen;
// A click outside the cells asked the open view to close; its loop ends at the end of the pass.
extern bool allCharactersViewClosing;

void handlePartyPanel();
void openAllCharactersView();
