// displaymode.cpp -- fullscreen and the window's enlargement, changed by the backend and remembered.
#include "platform/video/displaymode.h"

#include "platform/backend.h"
#include "platform/settings.h"

bool displayFullscreen() { return backendFullscreen(); }

void setDisplayFullscreen(bool on) {
  if (on != backendFullscreen()) backendSetFullscreen(on);
  rememberFullscreen(backendFullscreen());
}

// A window manager takes its time to resize: the size chosen last is the one to show.
int displayScale() {
  const int largest = backendLargestWindowScale();
  if (settings.scale > 0 && largest > 0 && !backendFullscreen())
    return settings.scale < largest ? settings.scale : largest;
  return backendWindowScale();
}

int largestDisplayScale() { return backendFullscreen() ? 0 : backendLargestWindowScale(); }

void setDisplayScale(int factor) {
  const int largest = largestDisplayScale();
  if (largest == 0) return;
  factor = factor < 1 ? 1 : factor > largest ? largest : factor;
  backendSetWindowScale(factor);
  rememberScale(factor);
}
