// hostsystem_windows.cpp -- what the window backend asks of Windows itself: its display and sound are
// SDL's defaults there.
#include "platform/sdl/hostsystem.h"

std::vector<const char*> videoDrivers() { return {"windows"}; }

void chooseAudioDriver() {}
