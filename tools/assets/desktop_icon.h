// desktop_icon.h -- the desktop icon for installing.
#pragma once

#include <string>

// The desktop icon for installing, an RGBA PNG of size x size pixels, and the same drawn as SVG;
// false when it cannot be written.
bool writeDesktopIcon(const std::string& path, int size);
bool writeScalableDesktopIcon(const std::string& path);
