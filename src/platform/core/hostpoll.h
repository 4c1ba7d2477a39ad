// hostpoll.h -- the one poll of the host behind the game's key and mouse reads.
#pragma once

// Who polls the host: the game reading the player by a key test or read, or by the mouse
// driver's position call; None outside such a read (a wait, a present, the console).
enum class HostPollReader { None, Keyboard, Mouse };

// Polls the backend for this reader, ticks the pad, then serves a quit request the poll brought.
void pollHost(HostPollReader reader);
// Who is polling right now. A reader means the game is reading the player, so the window backend
// may sleep in the poll until the player acts; the headless backend hands out one scripted mouse
// change per mouse poll.
HostPollReader hostPollReader();
void hostPollReset();
