// view_kind_pieces.cpp -- the pieces the shaders of the special squares share.
#include "view_kind_pieces.h"

#include <algorithm>
#include <cmath>
#include <limits>

// Traces what a ray meets at an arched opening: shaders test a face point against the arch, then
// follow rays that pass through to the corridor's floor, vault or side walls.
ColourF litAt(const FaceRay& ray, ColourF albedo, Point3 p, Point3 n) {
  return litFaceSample(ray, albedo, p.u, p.v, p.w, n.u, n.v, n.w);
}

bool insideArch(float u, float v, float halfWidth, float springing) {
  float du = std::fabs(u - 0.5f);
  if (du >= halfWidth || v < 0) return false;
  if (v <= springing) return true;
  float dv = v - springing;
  // Above the springing the opening is a half circle, so half width 0.36 and springing 0.56 put
  // its top at 0.92.
  return du * du + dv * dv < halfWidth * halfWidth;
}

ColourF corridorBeyond(const FaceRay& ray, float fromS) {
  const float Inf = std::numeric_limits<float>::infinity();
  Point3 start = along(ray, fromS);
  float sFloor = ray.dv < 0 ? (0 - start.v) / ray.dv : Inf;
  float sVault = ray.dv > 0 ? (1 - start.v) / ray.dv : Inf;
  float sLeft = ray.du < 0 ? (0 - start.u) / ray.du : Inf;
  float sRight = ray.du > 0 ? (1 - start.u) / ray.du : Inf;
  float s = std::min(std::min(sFloor, sVault), std::min(sLeft, sRight));
  // Negated so that infinity, from a ray running straight ahead, also ends in the dark.
  if (!(s < 6.0f)) return {};
  Point3 p = along(ray, fromS + s);
  float x, z;
  faceToWorld(ray, p.u, p.w, x, z);
  // Exact comparison works because std::min returns one of the four distances unchanged.
  if (s == sFloor) return litAt(ray, floorAlbedo(x, z), p, {0, 1, 0});
  if (s == sVault) return litAt(ray, ceilingAlbedo(x, z), p, {0, -1, 0});
  float side = s == sLeft ? 1.0f : -1.0f;
  ColourF stone = wallAlbedo(p.w, p.v, s == sLeft ? 3101u : 3102u);
  return litAt(ray, stone, p, {side, 0, 0});
}
