// view_renderer.h -- the small perspective renderer that draws the first-person view tiles.
#pragma once

#include <vector>

#include "view_colours.h"
#include "view_textures.h"

constexpr int ViewWidth = 439;  // the view area of the screen, (101,21)-(539,349)
constexpr int ViewHeight = 329;

// The five squares a view tile stands for; true where the square is open.
struct ViewSquares {
  bool ahead = false;
  bool left = false;
  bool aheadLeft = false;
  bool right = false;
  bool aheadRight = false;
};

// The view from the back of the party's square, row by row, ViewWidth * ViewHeight colours.
// Squares beyond the five are open and lie past the reach of the lamp, so that they fade
// into darkness whatever the map holds there.
std::vector<ColourF> renderView(const ViewSquares& open);

// One face of a closed square, by the square (i across, -1 left of the party, 1 right; j
// forward, 0 beside the party, 1 ahead) and whether it is the side facing the party's
// corridor (side) or the front facing the party.
struct FaceRef {
  int cellI;
  int cellJ;
  bool side;
};

// A ray that reached a face, in the face's own frame: u across the face from left to right
// as the party sees it, v from the floor (0) to the vault (1), w from the face (0) into the
// square (1) and beyond; the frame keeps the world's units.
struct FaceRay {
  float u, v;                    // where the ray meets the face
  float du, dv, dw;              // its direction, not normalised; dw > 0
  float cu, cv, cw;              // the camera, which carries the lamp
  ColourF plain;                 // what the plain tile shows there, lit
  float ox, oz, ax, az, ix, iz;  // the frame on the ground plan, for faceToWorld
};

struct KindSample {
  ColourF colour;  // lit
  Material material;
};
using KindShader = KindSample (*)(const FaceRay& ray);

struct FacePixel {
  ColourF colour;        // the four samples mixed, those off the face as the tile has them
  Material material;     // of the face's samples
  bool covered = false;  // a sample of the pixel lies on the face
};

// The rectangle (x0, y0, width, height) of the view with the face drawn by shader; squares
// open and closed as given.
std::vector<FacePixel> renderFace(const ViewSquares& open, const FaceRef& face, KindShader shader, int x0, int y0,
                                  int width, int height);

// Whether the ray through the view point (sx, sy) meets the face.
bool sampleOnFace(const ViewSquares& open, const FaceRef& face, float sx, float sy);

// Lit the way the tiles light their surfaces: the lamp's colour at the point's distance from
// the camera, and how squarely the surface (normal n) faces it.
ColourF litFaceSample(const FaceRay& ray, ColourF albedo, float pu, float pv, float pw, float nu, float nv, float nw);
// The ground-plan position of the frame point (u, w).
void faceToWorld(const FaceRay& ray, float u, float w, float& x, float& z);
