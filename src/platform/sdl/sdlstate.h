// sdlstate.h -- the window backend's shared state; only the files of this folder include it.
#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/graphics.h"

struct SdlWindowState {
  SDL_Window* window = nullptr;         // the game's one window, null while no display is open
  SDL_Renderer* renderer = nullptr;     // draws the texture, letterboxed
  SDL_Texture* texture = nullptr;       // 640x480 ARGB, refilled from the indexes at each present
  bool directSurface = false;           // no renderer: drawn into the window's surface, drawn areas only
  DacColour shownDac[256]{};            // the colours of the frame on the display
  int shownWidth = 0, shownHeight = 0;  // the surface size it was drawn for
  bool vsync = false;                   // present blocks until the display's next frame
  uint32_t frameInterval = 16;          // milliseconds of one display frame
  uint32_t presentedVersion = 0;        // displayFrame().version of the frame on the display
  bool presentPending = true;           // the window needs a whole present whatever the version says
  bool pictureShown = false;            // a present since the display opened
  uint32_t lastPresent = 0;             // backendClock() of the last present
  bool fullscreen = false;              // borderless desktop fullscreen after Alt+Enter
  SDL_Rect windowedBounds{};            // place and size to return to from fullscreen
  bool pointerShown = true;             // host pointer visible (over the letterbox)
  int realWidth = 0, realHeight = 0;    // the window's size on the X server; 0 where unknown
  bool opening = false;                 // from SDL's start until the game knows its X window
  bool hostGone = false;                // window or display lost to another program: SDL is not ended
};
extern SdlWindowState sdlWindow;

struct SdlInputState {
  int windowX = 0, windowY = 0;  // last pointer position in window coordinates
  uint16_t buttons = 0;          // bit 0 left, 1 right, 2 middle
  uint32_t lastQuitCheck = 0;    // SDL ticks of the last look for a close during a read
  bool signalsCaught = false;    // the signal handlers are in place
};
extern SdlInputState sdlInput;

// Test programs may watch input and presents to measure the time between them; the game never
// sets these.
struct SdlProbe {
  void (*inputRead)() = nullptr;  // a key, text, pointer or button event was taken from the host
  void (*presented)() = nullptr;  // a changed frame has just been presented
  // The audio thread rendered `count` samples from sample `first` of the device's clock, in a
  // callback that began at `callbackNanoseconds` of the steady clock.
  void (*audioRendered)(const float* samples, int count, uint64_t first, uint64_t callbackNanoseconds) = nullptr;
};
extern SdlProbe sdlProbe;

// window.cpp
// Shows the newest frame if it changed (or force); without vsync at most once per frame
// interval unless force. True when it presented.
bool presentFrame(bool force);
// Milliseconds at least between two presents without vsync.
uint32_t presentInterval();
void toggleFullscreen();
// Closes the window for good, at the program's end.
void destroyWindow();
// Draws the texture into the renderer's output: whole factor, centred, black letterbox.
void drawPicture(SDL_Renderer* renderer, SDL_Texture* texture);
// Fills the texture from the framebuffer and DAC.
void uploadFrame(SDL_Texture* texture, const uint8_t* indexes, const DacColour* dac);
// Size in pixels of what the picture is drawn into (larger than the window on HiDPI screens),
// as far as the window really shows it.
void drawableSize(int* width, int* height);
// The window's size in window coordinates, as it really is on the screen.
void windowSize(int* width, int* height);

// x11.cpp
// Learns the X11 window's real size and watches for its end; nothing off X11.
void watchX11Window();
// Before SDL opens the display: errors about the window the game closed itself do not end it.
void guardX11Errors();
// The game takes its window down itself: late errors about it from then on are harmless, and a
// keyboard the window held goes back to the display.
void closingX11Window();
void forgetX11Window();
// An event of the X server: true when it changed what the game shows (a new size) or ends it.
// (SDL_syswm.h brings Xlib's macros along; only x11.cpp includes it.)
bool handleX11Event(const struct SDL_SysWMmsg* message);

// input.cpp
void installSignalHandlers();
// Updates the pointer's game position and the host pointer's visibility.
void refreshPointer();

// wakeup.cpp
// An event of no meaning that only ends the main thread's wait.
constexpr Uint32 WakeupEvent = SDL_USEREVENT;
// Opens the pipe that turns signals into wake-ups; before the signal handlers are installed.
void startWakeups();
// Readable after a signal, for a wait of the main thread outside SDL's (the box of a fatal
// message); -1 without one. The drain takes what it holds.
int wakeupQuitFd();
void drainWakeupQuitFd();
// Starts the thread that reads that pipe; before the main thread first sleeps in SDL's wait.
void startWakeupThread();
// Wakes the main thread's wait; safe in a signal handler.
void wakeFromSignal();
// Posting needs SDL's event queue: on while the display is open.
void setWakeupQueueOpen(bool open);

// audio.cpp
// Opens the audio device for the window; the first speaker switch calls it.
void openAudio();
void closeAudio();
// Milliseconds until the audio device may sleep after a silence, -1 while it needs no wake-up for it.
int audioNapDue();
// Lets the audio device sleep once it has been silent long enough; the next switch wakes it.
void napAudioIfDue();
