// panelinput.h -- clicks on the side panels and in the all-characters view.
#pragma once

// The all-characters view lies over the labyrinth: its cells take the clicks.
bool allCharactersViewOpen();
// The view closed, as at the start of a run.
void resetPanelInput();

void handlePartyPanel();
void openAllCharactersView();
