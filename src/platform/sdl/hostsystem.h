// hostsystem.h -- what the window backend asks of the desktop's own system before SDL's parts start:
// hostsystem_posix.cpp on Linux, hostsystem_windows.cpp on Windows.
#pragma once

#include <vector>

// SDL's video drivers worth trying, in order; an offscreen one is never among them.
std::vector<const char*> videoDrivers();
// Before SDL's sound starts: the driver to ask first, where the system's default would complain.
void chooseAudioDriver();
