// pof.h -- POF pictures (text rows of colour codes) read from PIC and drawn as they are.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr uint8_t TransparentColour = 254;

// The name with its default extension when it carries none (fourth-last character not '.').
std::string pictureFileName(const std::string& name, const std::string& defaultExtension);
// Ends the game with the message that the picture's file (name and extension) is missing.
[[noreturn]] void pictureNotFound(const std::string& name, const std::string& extension);
// The POF drawn straight onto the screen, whatever the cursor covers: the cursor draws its own
// picture so, every other drawing takes the cursor off first (drawPofPicture).
void drawPofAsIs(int16_t x, int16_t y, const std::string& name);

// The cursor picture as the host's pointer carries it: the POF's rows as palette indexes, as
// wide as its longest row, TransparentColour wherever a row leaves the screen as it is. Paints
// the top-left screen pixel as every POF drawing does, where that changes it.
struct PointerPicture {
  int width = 1, height = 1;
  std::vector<uint8_t> indexes{TransparentColour};
};
PointerPicture pointerPicture(const std::string& name);
// The top-left screen pixel in the fill colour, as a POF drawing leaves it, where it is not so.
void paintPofCorner();
