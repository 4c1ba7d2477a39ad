// panelinput.h -- clicks on the side panels and in the all-characters view.
#pragma once

extern bool allCharactersViewOpen;
// A click outside the cells asked the open view to close; its loop ends at the end of the pass.
extern bool allCharactersViewClosing;

void handlePartyPanel();
void openAllCharactersView();
// The view opens at the next handlePartyPanel, as if a portrait had been clicked (a loaded game had it open).
void requestAllCharactersView();
// No view asked for: a new game.
void resetPanelInput();
