// view_kinds.h -- what the special squares of the labyrinth look like in the view: one shader per kind.
#pragma once

#include <vector>

#include "view_renderer.h"

// A kind of closed square, by the three letters that begin the names of its face pictures.
struct ViewKind {
  const char* code;
  const char* label;  // for the contact sheets
  KindShader shader;
};
const std::vector<ViewKind>& viewKinds();

// The shaders, each working in the face's frame (view_renderer.h).
KindSample ironGate(const FaceRay& ray);
KindSample latticeGateToTheWoods(const FaceRay& ray);
KindSample latticeGateToTheDark(const FaceRay& ray);
KindSample roundStone(const FaceRay& ray);
KindSample boulder(const FaceRay& ray);
KindSample smallChest(const FaceRay& ray);
KindSample paintedWall(const FaceRay& ray);
KindSample rubble(const FaceRay& ray);
KindSample forest(const FaceRay& ray);
KindSample water(const FaceRay& ray);

// Shared pieces of the shaders.
struct Point3 {
  float u, v, w;
};
inline Point3 along(const FaceRay& ray, float s) { return {ray.u + s * ray.du, ray.v + s * ray.dv, s * ray.dw}; }
ColourF litAt(const FaceRay& ray, ColourF albedo, Point3 p, Point3 normal);
// Inside the arched opening of a gate or a niche: half width, the height where the arch
// begins, and the face point (u, v).
bool insideArch(float u, float v, float halfWidth, float springing);
// The squares behind an opening as a corridor of the square's width going on into the
// dark: flagstones, vault and walls, lit by the lamp.
ColourF corridorBeyond(const FaceRay& ray, float fromS);
// The painted plaster of the little room (shared by its walls and the chest's niche).
KindSample paintedPlaster(const FaceRay& ray, float u, float v);
