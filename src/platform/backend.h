// backend.h -- what a backend (real window or headless) supplies to the platform core.
// Only the platform's own files include this; what the core offers the backends in return is
// declared by each of its owners under platform/core/.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Display: opened by openGraphics once the driver file checked out; closed by closeGraphics,
// after which a window shows the text screen (displayFrame) until the program ends.
bool backendOpenDisplay();
void backendCloseDisplay();
// Takes host events: keys go to keyboardPush*, the mouse to mouseSetState.
// Called at every keyboard test and mouse poll; a backend may yield the CPU here when
// nothing happened.
void backendPoll();
// The game controller moved the pointer to game pixel x, y: the host's pointer follows, at once
// when it came to rest there (a jump, the stick let go), or whenever it suits the backend while
// the stick still moves it.
void backendPointerMoved(int x, int y, bool resting);
// During a long read, with no poll for a while: notes a request to end (the window closed)
// without taking any other event, so the game can leave the read.
void backendCheckQuit();
// Shows the newest frame, then waits.
void backendWait(uint32_t milliseconds);
uint32_t backendClock();
void backendSpeakerOn(uint16_t frequency);
void backendSpeakerOff();
// The player changed the speaker's model, volume or mute (settings): heard from the next sample.
void backendSoundChanged();
// The window: fullscreen as Alt+Enter switches it, the whole factor of its enlargement, the
// largest factor that fits its screen (0 where the host sizes the picture), a new factor.
bool backendFullscreen();
void backendSetFullscreen(bool on);
int backendWindowScale();
int backendLargestWindowScale();
void backendSetWindowScale(int factor);
// The terminal: UTF-8 text as the player sees it.
void backendConsoleWrite(const std::string& utf8);
void backendConsoleClear();
[[noreturn]] void backendExit(int code);
// SIGINT, SIGTERM and SIGHUP become requestQuit (where the host has signals).
void backendCatchQuitSignals();
// A fatal message in a box on the display, closed by the player; returns when it is closed
// (at once when no display can show it).
void backendShowMessageBox(const std::string& utf8);
// Whether the game's messages reach a terminal or a page; without one (a Windows program started
// from the desktop) a fatal message also goes into a box, as --message-box asks.
bool backendHasTerminal();
// Seed for randomize(): the time of day in hundredths of seconds.
uint32_t backendTimeOfDaySeed();
// A file of the player's (a save) was written or removed; the browser keeps its copy of the
// folder in step. Nothing to do where the file system is the disk itself.
void backendPlayerFileWritten(const std::string& hostPath);
// The settings file: put in place from the host's own storage before it is read, and handed to
// that storage after every write. The browser keeps it in the page's storage; where the file
// system is the disk itself there is nothing to do.
void backendRestoreSettings(const std::string& hostPath);
void backendKeepSettings(const std::string& hostPath);
// Initial current directory, as a host path.
std::string backendStartDirectory();
// The folders the start directory shows without holding them: a Windows run's own folder holds
// only its TEMPORY and shows the game's GRAPH and PIC where they are. None where the start
// directory holds its folders itself.
struct ShownFolder {
  std::string name;        // as the directory shows it ("GRAPH")
  std::string hostFolder;  // where it is
};
std::vector<ShownFolder> backendShownFolders();

// The host's pointer carrying the game's cursor picture over the game's screen. Whether the host
// can at all; the picture from now on (ARGB row by row, alpha 0 where it is transparent, the hot
// spot its top-left corner), false when the host refused it; and whether it is shown or hidden,
// as the game's own cursor is. A backend may apply the last two when it next polls or presents.
bool backendHasPointerPicture();
bool backendSetPointerPicture(const uint32_t* argb, int width, int height);
void backendShowPointerPicture(bool shown);

// Speech: a text in words (UTF-8) in its language ("de", "en"). interrupt: what is being said
// stops first, else it follows. voiced: speech is on, so the speech service says it; a page's
// live region shows every text, voiced or not.
struct SpokenText {
  std::string utf8;
  std::string language;
  bool interrupt = true;
  bool voiced = false;
};
void backendSpeak(const SpokenText& text);
// A key press cut what is being said.
void backendStopSpeaking();
// Speech was switched on or off, or its rate changed (settings.speech, settings.speechRate):
// a service is connected only once speech is on, and never waited for.
void backendSpeechChanged();
// The program ends: returns once the service has been handed every text, or after a second.
void backendFinishSpeaking();
// The desktop says a screen reader runs; asked once, where neither the settings file nor the
// command line chose speech. Answers at once, false where it cannot tell.
bool backendScreenReaderRunning();

// The text screen is on the display after graphics closed (a window stays until the program
// ends); false where only the terminal shows it.
bool backendShowsTextScreen();
