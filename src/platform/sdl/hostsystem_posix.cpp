// hostsystem_posix.cpp -- what the window backend asks of a Linux desktop itself: the display systems
// worth trying and the sound driver to ask first.
#include <SDL.h>
#include <unistd.h>

#include "platform/sdl/hostsystem.h"

std::vector<const char*> videoDrivers() { return {"x11", "wayland", "kmsdrm"}; }

void chooseAudioDriver() {
  // Without a sound card the ALSA library fills the terminal with complaints before it
  // gives up; the sound servers are still worth asking. A driver the player names wins.
  if (SDL_GetHint(SDL_HINT_AUDIODRIVER) == nullptr && ::access("/dev/snd", F_OK) != 0)
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
}
