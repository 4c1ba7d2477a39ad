// pictures.cpp -- pending.
#include "screen/pictures.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

std::string pictureFileName(const std::string& name, const std::string& defaultExtension) { return {}; }
void drawPofPicture(int16_t x, int16_t y, const std::string& name, uint8_t mode) {}
void drawTisPicture(int16_t x1, int16_t y1, int16_t x2, int16_t y2, const std::string& name) {}
