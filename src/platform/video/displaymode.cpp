// displaymode.cpp -- fullscreen and the window's enlargement, as the host has them and as the settings change them.
#include "platform/video/displaymode.h"

#include "platform/backend.h"
#include "platform/settings/settings.h"

bool displayFullscreen() { return backendFullscreen(); }

// A window manager takes its time to resize: the size chosen last is the one to show.
int displayScale() {
  const int largest = backendLargestWindowScale();
  if (settings.scale > 0 && largest > 0 && !backendFullscreen())
    return settings.scale < largest ? settings.scale : largest;
  return backendWindowScale();
}

int largestDisplayScale() { return backendFullscreen() ? 0 : backendLargestWindowScale(); }

void fullscreenSettingChanged() {
  if (settings.fullscreen != backendFullscreen()) backendSetFullscreen(settings.fullscreen);
  // A window manager may refuse: what is kept is what the player sees.
  settings.fullscreen = backendFullscreen();
}

void windowScaleSettingChanged() {
  const int largest = largestDisplayScale();
  if (largest == 0) return;
  if (settings.scale > largest) settings.scale = largest;
  backendSetWindowScale(settings.scale);
}
