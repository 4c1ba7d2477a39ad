// palette.h -- where the game's colours live in the 256-entry palette.
//
// The interface colours sit at the indexes the game's code uses; the pictures use the
// ramps, each running from its darkest (base) to its brightest (base + RampLength - 1).
// Pictures never use 13, 26 or 254 (text-file codes and transparency) and POF rows never
// start with 10.
#pragma once

#include <cstdint>

#include "asset_paths.h"

namespace colour {

// Interface colours, fixed by the game code.
constexpr uint8_t Black = 0;   // dialog frames
constexpr uint8_t White = 15;  // the drag outline
constexpr uint8_t InputField = 24;
constexpr uint8_t MapBackground = 32;  // mini-map and dialog bodies
constexpr uint8_t HealthBack = 34;
constexpr uint8_t StaminaBack = 37;
constexpr uint8_t PressedFace = 40;  // also the bottom panel
constexpr uint8_t MagicBack = 41;
constexpr uint8_t LogBack = 48;       // the message log and the sheets
constexpr uint8_t ButtonFace = 56;    // also the slot boxes
constexpr uint8_t PressedFrame = 80;  // also names and dialog texts
constexpr uint8_t HealthFill = 82;
constexpr uint8_t StaminaFill = 85;
constexpr uint8_t PathText = 89;
constexpr uint8_t Frame = 96;  // frames, outlines and normal text
constexpr uint8_t MagicFill = 105;
constexpr uint8_t Transparent = 254;

// A neutral grey ramp 1..12 (1 near black, 12 near white); 14 a light grey.
constexpr uint8_t GreyBase = 1;
constexpr uint8_t GreyLength = 12;
constexpr uint8_t LightGrey = 14;

// Ramps of twelve shades each, darkest first.
constexpr uint8_t RampLength = 12;
constexpr uint8_t Stone = 106;    // cold grey-blue stone of the dungeon walls
constexpr uint8_t Earth = 118;    // brown earth, sand, floor
constexpr uint8_t Wood = 130;     // wood, leather
constexpr uint8_t Skin = 142;     // skin tones
constexpr uint8_t Hair = 154;     // dark brown to blond
constexpr uint8_t Metal = 166;    // steel, iron
constexpr uint8_t Gold = 178;     // gold, brass, lamp light
constexpr uint8_t Foliage = 190;  // greens of plants and the forest
constexpr uint8_t Water = 202;    // blues of water, gems
constexpr uint8_t Fire = 214;     // dark red to yellow-white flame
constexpr uint8_t Sky = 226;      // dusk sky, light blue
constexpr uint8_t Cloth = 238;    // deep red cloth, blood, potions
// 250..253: spare (purple accents for magic), free for any picture.
constexpr uint8_t Magic = 250;
constexpr uint8_t MagicLength = 4;

// Free single entries between the interface colours (16..23, 25, 27..31, 33, 35, 36,
// 38, 39, 42..47, 49..55, 57..79, 81, 83, 84, 86..88, 90..95, 97..104) hold a second
// set of ramps the palette defines in palette.cpp: see the constants below.
constexpr uint8_t Violet = 57;  // 57..68, twelve violets (robes, spells)
constexpr uint8_t Teal = 69;    // 69..79, eleven teals (elf cloth, glass)
constexpr uint8_t Dark = 16;    // 16..23, eight near-black browns for the far darkness

constexpr uint8_t shade(uint8_t base, int level) {  // level clamped to 0..RampLength-1
  return static_cast<uint8_t>(base + (level < 0 ? 0 : level > RampLength - 1 ? RampLength - 1 : level));
}

}  // namespace colour

// The colours themselves, 6-bit intensities as the colour registers take them.
struct PaletteColour {
  uint8_t red;    // 0..63
  uint8_t green;  // 0..63
  uint8_t blue;   // 0..63
};
PaletteColour paletteColour(uint8_t index);

// GRAPH/PALETTE: the 256 colours.
void writePalette(const AssetPaths& paths);
