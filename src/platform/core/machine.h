// machine.h -- the host's request to end the program as the platform serves it, and the reset.
#pragma once

// The host wants the program to end; safe to call from a signal handler.
void requestQuit();
// A request is waiting to be served; a backend must not sleep then.
bool quitRequested();
// Runs the quit handler when the host asked the program to end; called at every poll,
// key test and wait.
void serviceQuitRequest();
// The host is about to put the program away (the page hidden or closed): the keep handler runs
// at the next key test or mouse poll, where the game waits for the player, and the game goes on.
void requestKeep();
void serviceKeepRequest();
void machineReset();
