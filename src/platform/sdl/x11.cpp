// x11.cpp -- what SDL does not tell about the game's X11 window: its real size, and that it is gone.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdlib>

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
  sdlWindow.realWidth = sdlWindow.realHeight = 0;
}

bool handleX11Event(const SDL_SysWMmsg* message) {
  if (x11.display == nullptr || message == nullptr || message->subsystem != SDL_SYSWM_X11) return false;
  const XEvent& e = message->msg.x11.event;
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
