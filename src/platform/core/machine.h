// machine.h -- the host's request to end the program as the platform serves it, and the reset.
#pragma once

// The host wants the program to end; safe to call from a signal handler.
void requestQuit();
// A request is waiting to be served; a backend must not sleep then.
bool quitRequested();
// Runs the quit handler when the host asked the program to end; called at every poll,
// key test and wait.
void serviceQuitRequest();
void machineReset();
