// wakeup.h -- signals that end the game, and the wake-ups that end the main thread's sleep for them.
#pragma once

#include <SDL.h>

// Asks the core to end the game at SIGINT, SIGTERM and SIGHUP; opens the wake-up pipe first.
void installSignalHandlers();
// An event of no meaning that only ends the main thread's wait.
constexpr Uint32 WakeupEvent = SDL_USEREVENT;
// Opens the pipe that turns signals into wake-ups; before the signal handlers are installed.
void startWakeups();
// Starts the thread that reads that pipe; before the main thread first sleeps in SDL's wait.
void startWakeupThread();
// Wakes the main thread's wait; safe in a signal handler.
void wakeFromSignal();
// Posting needs SDL's event queue: on while the display is open.
void setWakeupQueueOpen(bool open);
// Readable after a signal, for a wait of the main thread outside SDL's (the box of a fatal
// message); -1 without one. The drain takes what it holds.
int wakeupQuitFd();
void drainWakeupQuitFd();
