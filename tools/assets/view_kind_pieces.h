// view_kind_pieces.h -- the pieces the shaders of the special squares share: a point along the ray, the
// lamp's light, the arch of an opening, the corridor behind it.
#pragma once

#include "view_renderer.h"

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
