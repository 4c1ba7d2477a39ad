// panelinput.h -- clicks on the side panels and in the all-characters view.
#pragma once

// The all-characters view lies over the labyrinth: its cells take the clicks.
bool allCharactersViewOpen();
void handlePartyPanel();
void openAllCharactersView();
// The view opens at the next handlePartyPanel, as if a portrait had been clicked (a loaded game had it open).
void requestAllCharactersView();
// The view closed and none asked for, as at the start of a run.
void resetPanelInput();
