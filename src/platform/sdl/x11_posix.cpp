// x11_posix.cpp -- what SDL does not tell about the game's X11 window: its real size, that it is gone,
// and where the pointer was pressed; and the pointer's plain moves asked for only while needed.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>

#include <cstdlib>
#include <vector>

#include "platform/core/machine.h"
#include "platform/sdl/windowstate.h"
#include "platform/sdl/x11.h"

namespace {

struct X11Window {
  Display* display = nullptr;                // SDL's connection, null off X11
  Window window = 0;                         // the game's window
  Window closedWindow = 0;                   // the window the game took down itself
  XErrorHandler xlibErrorHandler = nullptr;  // Xlib's own, under SDL's
  XErrorHandler sdlErrorHandler = nullptr;   // the handler before ours, for every other error
  bool inputTwo = false;                     // the server has the second input extension SDL uses
  bool plainMotion = true;                   // the server sends the window every move of the pointer
  bool sdlMotionTwo = false;                 // ... which SDL took from the second input extension
  long sdlMotionCore = 0;                    // ... and the core moves SDL asked for
  bool pressPlaced = false;                  // a button event's place waits for SDL's own event of it
  int pressX = 0, pressY = 0;                // ... in window coordinates
};

X11Window x11;

// SDL's own end would take the window down once more, and its errors then reach the handler
// SDL puts back first, which ends the process with code 1.
void windowGone() {
  sdlWindow.hostGone = true;
  requestQuit();
}

bool aboutAGoneWindow(const XErrorEvent* error) {
  return error->error_code == BadWindow || error->error_code == BadDrawable;
}

// An error that says this window no longer exists.
bool windowIsGone(const XErrorEvent* error, Window window) {
  return aboutAGoneWindow(error) && window != 0 && error->resourceid == window;
}

// Another program destroyed the window: every request on it fails from now on. Xlib calls
// this in the middle of SDL's own calls, so it only asks for the normal end.
int onXError(Display* display, XErrorEvent* error) {
  if (windowIsGone(error, x11.window)) {
    windowGone();
    return 0;
  }
  return x11.sdlErrorHandler != nullptr ? x11.sdlErrorHandler(display, error) : 0;
}

// The connection to the X server is gone (the window's client was killed). Xlib ends the
// process when this returns, so the normal end runs right here, without touching X again.
int onXIoError(Display*) {
  sdlWindow.hostGone = true;
  requestQuit();
  serviceQuitRequest();
  // The end was already under way when the connection went.
  std::exit(0);
}

// Under SDL's handler, and the one SDL puts back before it closes its connections. SDL wakes
// its waits by sending an event to the window over a second connection; the server may take
// that after the game's own request took the window down, and the error only comes back as
// SDL closes that connection. The end is then already under way, so it tells nothing.
//
// While the window opens, before the game knows its id, another program may already destroy it
// (it has its name and is shown well before SDL returns it), and SDL's next request on it fails.
// The only window SDL asks about then is the game's (and the root, which never goes). SDL may
// be waiting for the window to show, which it now never will: the normal end runs right here,
// as for a lost connection, without touching X again.
int onXErrorUnderSdl(Display* display, XErrorEvent* error) {
  if (windowIsGone(error, x11.closedWindow)) return 0;
  if (sdlWindow.opening && aboutAGoneWindow(error)) {
    windowGone();
    serviceQuitRequest();
    std::exit(0);
  }
  return x11.xlibErrorHandler != nullptr ? x11.xlibErrorHandler(display, error) : 0;
}

// Sets or clears one event in this client's selection of the second input extension's events
// from the master devices on a window; every other device's selection stays as it was. True
// when the event was selected before.
bool selectMasterEvent(Window window, int event, bool on) {
  int count = 0;
  XIEventMask* selected = XIGetSelectedEvents(x11.display, window, &count);
  std::vector<XIEventMask> masks;
  std::vector<std::vector<unsigned char>> bits;
  bool master = false;
  for (int i = 0; i < count; ++i) {
    masks.push_back(selected[i]);
    bits.emplace_back(selected[i].mask, selected[i].mask + selected[i].mask_len);
    master |= selected[i].deviceid == XIAllMasterDevices;
  }
  if (selected != nullptr) XFree(selected);
  if (!master) {
    if (!on) return false;
    masks.push_back(XIEventMask{XIAllMasterDevices, 0, nullptr});
    bits.emplace_back();
  }
  bool was = false;
  for (std::size_t i = 0; i < masks.size(); ++i) {
    if (masks[i].deviceid != XIAllMasterDevices) continue;
    const auto byte = static_cast<std::size_t>(event >> 3);
    if (bits[i].size() <= byte) bits[i].resize(byte + 1, 0);
    const auto bit = static_cast<unsigned char>(1u << (event & 7));
    was = (bits[i][byte] & bit) != 0;
    bits[i][byte] = static_cast<unsigned char>(on ? bits[i][byte] | bit : bits[i][byte] & ~bit);
  }
  for (std::size_t i = 0; i < masks.size(); ++i) {
    masks[i].mask = bits[i].data();
    masks[i].mask_len = static_cast<int>(bits[i].size());
  }
  XISelectEvents(x11.display, window, masks.data(), static_cast<int>(masks.size()));
  return was;
}

}  // namespace

void guardX11Errors() {
  XErrorHandler previous = XSetErrorHandler(onXErrorUnderSdl);
  if (previous != onXErrorUnderSdl) x11.xlibErrorHandler = previous;
}

void watchX11Window() {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(sdlWindow.window, &info) || info.subsystem != SDL_SYSWM_X11) return;
  x11.display = info.info.x11.display;
  x11.window = info.info.x11.window;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x11.display, x11.window, &attributes) != 0) {
    sdlWindow.realWidth = attributes.width;
    sdlWindow.realHeight = attributes.height;
  }
  // SDL puts its own handlers back when it closes the display, and sets them again at the next.
  XErrorHandler error = XSetErrorHandler(onXError);
  if (error != onXError) x11.sdlErrorHandler = error;
  XSetIOErrorHandler(onXIoError);
  // The X server's own events on the window come through as SDL_SYSWMEVENT.
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  x11.plainMotion = true;
  x11.sdlMotionCore = PointerMotionMask;
  x11.pressPlaced = false;
  int opcode = 0, firstEvent = 0, firstError = 0;
  x11.inputTwo = XQueryExtension(x11.display, "XInputExtension", &opcode, &firstEvent, &firstError) != 0;
  // SDL asks for the raw moves of every pointer on the whole display, for a relative mode the
  // game never uses: each of them would wake the game, wherever the pointer is.
  if (x11.inputTwo) selectMasterEvent(DefaultRootWindow(x11.display), XI_RawMotion, false);
}

void followPointerMotion(bool wanted) {
  if (x11.display == nullptr || x11.window == 0 || sdlWindow.hostGone || wanted == x11.plainMotion) return;
  x11.plainMotion = wanted;
  // SDL takes the moves from the second input extension where it has it, and the server then
  // sends those instead of the core ones; without plain moves the core events still report a
  // move with a button held. What SDL asked for comes back as it was.
  if (x11.inputTwo) {
    if (!wanted)
      x11.sdlMotionTwo = selectMasterEvent(x11.window, XI_Motion, false);
    else if (x11.sdlMotionTwo)
      selectMasterEvent(x11.window, XI_Motion, true);
  }
  constexpr long Motion = PointerMotionMask | ButtonMotionMask;
  XWindowAttributes attributes;
  if (XGetWindowAttributes(x11.display, x11.window, &attributes) != 0) {
    if (!wanted) x11.sdlMotionCore = attributes.your_event_mask & Motion;
    XSelectInput(x11.display, x11.window,
                 (attributes.your_event_mask & ~Motion) | (wanted ? x11.sdlMotionCore : ButtonMotionMask));
  }
  if (!wanted) {
    XFlush(x11.display);
    return;
  }
  // The moves come again from the next one on; the place the pointer has now comes as a move,
  // for whatever asks for the place before that.
  Window root = 0, child = 0;
  int rootX = 0, rootY = 0, x = 0, y = 0;
  unsigned int buttons = 0;
  if (XQueryPointer(x11.display, x11.window, &root, &child, &rootX, &rootY, &x, &y, &buttons) == 0) return;
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.timestamp = SDL_GetTicks();
  move.motion.windowID = SDL_GetWindowID(sdlWindow.window);
  move.motion.x = x;
  move.motion.y = y;
  SDL_PushEvent(&move);
}

bool x11PressPlace(int* x, int* y) {
  if (!x11.pressPlaced) return false;
  x11.pressPlaced = false;
  *x = x11.pressX;
  *y = x11.pressY;
  return true;
}

void closingX11Window() {
  x11.closedWindow = x11.window;
  if (x11.display == nullptr || x11.window == 0 || sdlWindow.hostGone) return;
  // Without a window manager SDL gives the window the keyboard itself, to fall back to no window
  // at all once it goes: the keyboard would then reach nothing, neither the box of a fatal
  // message nor the terminal the game was started from. It goes back to the window under the
  // pointer, as on a display without a window manager before the game came.
  Window focus = 0;
  int revertTo = 0;
  XGetInputFocus(x11.display, &focus, &revertTo);
  if (focus == x11.window && revertTo == RevertToNone)
    XSetInputFocus(x11.display, PointerRoot, RevertToPointerRoot, CurrentTime);
}

void forgetX11Window() {
  x11.display = nullptr;
  x11.window = 0;
  x11.plainMotion = true;
  x11.pressPlaced = false;
  sdlWindow.realWidth = sdlWindow.realHeight = 0;
}

bool handleX11Event(const SDL_SysWMmsg* message) {
  if (x11.display == nullptr || message == nullptr || message->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = message->msg.x11.event;
  // SDL comes with its own event of a press right after this one, at the place of the last move
  // it saw; with no plain moves asked for, that may lie anywhere. Buttons 4 to 7 are the wheel.
  if ((e.type == ButtonPress || e.type == ButtonRelease) && e.xbutton.window == x11.window &&
      (e.xbutton.button < 4 || e.xbutton.button > 7)) {
    x11.pressPlaced = true;
    x11.pressX = e.xbutton.x;
    x11.pressY = e.xbutton.y;
    return false;
  }
  if (e.type == ConfigureNotify && e.xconfigure.window == x11.window) {
    sdlWindow.realWidth = e.xconfigure.width;
    sdlWindow.realHeight = e.xconfigure.height;
    sdlWindow.presentPending = true;
    return true;
  }
  if (e.type == DestroyNotify && e.xdestroywindow.window == x11.window) {
    windowGone();
    return true;
  }
  return false;
}
