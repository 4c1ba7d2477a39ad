// view_kinds_things.cpp -- what stands in a square: a great round stone, the boulder, the chest in its niche.
#include "view_kinds_things.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "view_kind_pieces.h"
#include "view_kinds_walls.h"

namespace {

const Material Stone{};
const Material Wood{colour::Wood, colour::Earth};
const Material Iron{colour::Metal, colour::Stone};
const Material Brass{colour::Gold, colour::Earth};
const Material Daylight{colour::Gold, colour::Foliage};

// The nearer meeting of the ray with a sphere of this centre and radius, or -1.
float hitSphere(const FaceRay& ray, Point3 c, float radius) {
  float ou = ray.u - c.u, ov = ray.v - c.v, ow = -c.w;
  float a = ray.du * ray.du + ray.dv * ray.dv + ray.dw * ray.dw;
  float b = 2 * (ou * ray.du + ov * ray.dv + ow * ray.dw);
  float k = ou * ou + ov * ov + ow * ow - radius * radius;
  float disc = b * b - 4 * a * k;
  if (disc < 0) return -1;
  float s = (-b - std::sqrt(disc)) / (2 * a);
  return s >= 0 ? s : -1;
}

// Direction of a point seen from a centre, as two angles for the stone's grain.
void anglesOf(Point3 d, float& around, float& up) {
  around = std::atan2(d.w, d.u);
  up = std::atan2(d.v, std::sqrt(d.u * d.u + d.w * d.w));
}

}  // namespace

// A ball of grey granite as high as the passage, rolled into it; the flagstones and the
// dark of the passage behind show round its edges.
KindSample roundStone(const FaceRay& ray) {
  const Point3 Centre{0.5f, 0.46f, 0.52f};
  const float Radius = 0.47f;
  float s = hitSphere(ray, Centre, Radius);
  if (s < 0) {
    ColourF behind = corridorBeyond(ray, 0);
    // The stone's shadow where it rests on the floor.
    if (ray.dv < 0) {
      Point3 p = along(ray, -ray.v / ray.dv);
      float d = std::hypot(p.u - Centre.u, p.w - Centre.w);
      behind = scaleColour(behind, 0.25f + 0.75f * smoothStepF(Radius * 0.7f, Radius * 1.15f, d));
    }
    return {behind, Stone};
  }
  Point3 p = along(ray, s);
  Point3 n{p.u - Centre.u, p.v - Centre.v, p.w - Centre.w};
  float around, up;
  anglesOf(n, around, up);
  float grain = fractalNoise(around * 5.0f, up * 5.0f, 501, 5);
  float fleck = valueNoise(around * 60.0f, up * 60.0f, 503);
  ColourF granite = mixColour(ColourF{0.36f, 0.36f, 0.37f}, ColourF{0.44f, 0.39f, 0.33f}, grain);
  granite = scaleColour(granite, 0.72f + 0.5f * grain + 0.25f * (fleck - 0.5f));
  if (fleck > 0.86f) granite = scaleColour(granite, 1.3f);
  // Worn smooth where it was rolled, dull and dirty towards the floor.
  granite = scaleColour(granite, 0.7f + 0.3f * smoothStepF(0.0f, 0.3f, p.v));
  return {litAt(ray, granite, p, n), Stone};
}

// A rough block of rock wedged into the passage; round its sides daylight finds a way in.
KindSample boulder(const FaceRay& ray) {
  const Point3 Centre{0.5f, 0.46f, 0.5f};
  auto radiusAt = [&](Point3 d) {
    float around, up;
    anglesOf(d, around, up);
    float lumps = fractalNoise(around * 1.6f + 3.0f, up * 1.6f + 3.0f, 511, 4);
    return 0.50f * (0.86f + 0.3f * lumps);
  };
  auto distance = [&](Point3 p) {
    Point3 d{(p.u - Centre.u) / 0.98f, (p.v - Centre.v) / 1.08f, p.w - Centre.w};
    return std::sqrt(d.u * d.u + d.v * d.v + d.w * d.w) - radiusAt(d);
  };
  float length = std::sqrt(ray.du * ray.du + ray.dv * ray.dv + ray.dw * ray.dw);
  float s = 0, nearest = 1e9f;
  bool hit = false;
  for (int step = 0; step < 90 && s < 1.6f; ++step) {
    float d = distance(along(ray, s));
    nearest = std::min(nearest, d);
    if (d < 0.002f) {
      hit = true;
      break;
    }
    s += std::max(0.004f, 0.6f * d) / length;
  }
  if (!hit) {
    // The passage round the rock, and a thin seam of daylight that creeps past its edge
    // at the sides, none at the vault.
    Point3 p = along(ray, s);
    float side = smoothStepF(0.25f, 0.45f, std::fabs(p.u - 0.5f));
    float glow = std::exp(-nearest * 60.0f) * side * (1.0f - smoothStepF(0.45f, 0.9f, ray.v));
    ColourF behind = scaleColour(corridorBeyond(ray, 0), 0.6f);
    ColourF light = scaleColour(ColourF{0.80f, 0.76f, 0.60f}, 0.55f * glow);
    return {{behind.r + light.r, behind.g + light.g, behind.b + light.b}, glow > 0.3f ? Daylight : Stone};
  }
  Point3 p = along(ray, s);
  const float E = 0.003f;
  Point3 n{distance({p.u + E, p.v, p.w}) - distance({p.u - E, p.v, p.w}),
           distance({p.u, p.v + E, p.w}) - distance({p.u, p.v - E, p.w}),
           distance({p.u, p.v, p.w + E}) - distance({p.u, p.v, p.w - E})};
  float grain = fractalNoise(p.u * 9.0f + p.w * 5.0f, p.v * 9.0f, 517, 5);
  float cracks = std::fabs(fractalNoise(p.u * 4.0f + p.w * 3.0f, p.v * 4.0f, 519, 3) - 0.5f);
  ColourF rock = mixColour(ColourF{0.33f, 0.31f, 0.28f}, ColourF{0.42f, 0.36f, 0.27f}, grain);
  rock = scaleColour(rock, 0.65f + 0.55f * grain);
  if (cracks < 0.025f) rock = scaleColour(rock, 0.35f + 12.0f * cracks);
  ColourF lit = litAt(ray, rock, p, n);
  // The daylight behind catches the rim of the rock at its sides.
  float rim = smoothStepF(0.3f, 0.48f, std::fabs(p.u - 0.5f)) * smoothStepF(0.25f, 0.5f, p.w);
  lit = {lit.r + 0.12f * rim, lit.g + 0.11f * rim, lit.b + 0.07f * rim};
  return {lit, Stone};
}

namespace {

// The chest in the niche: an iron-bound box with a rounded lid; true on a hit, with the
// distance along the ray, the colour and the material.
bool chestAt(const FaceRay& ray, float& sHit, ColourF& colour, Material& material) {
  const float U0 = 0.35f, U1 = 0.65f, V0 = 0.06f, V1 = 0.22f, W0 = 0.10f, W1 = 0.32f;
  const float LidV = 0.22f, LidW = 0.21f, LidRadius = 0.11f;
  float best = 1e9f;
  Point3 n{};
  int part = 0;  // 1 body front, 2 body side, 3 lid
  // The body, as a box of slabs.
  auto slab = [&](float o, float d, float lo, float hi, float& tNear, float& tFar, int& axisHit, int axis) {
    if (std::fabs(d) < 1e-6f) return o >= lo && o <= hi;
    float t0 = (lo - o) / d, t1 = (hi - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    if (t0 > tNear) {
      tNear = t0;
      axisHit = axis;
    }
    tFar = std::min(tFar, t1);
    return tNear <= tFar;
  };
  float tNear = -1e9f, tFar = 1e9f;
  int axis = -1;
  if (slab(ray.u, ray.du, U0, U1, tNear, tFar, axis, 0) && slab(ray.v, ray.dv, V0, V1, tNear, tFar, axis, 1) &&
      slab(0, ray.dw, W0, W1, tNear, tFar, axis, 2) && tNear > 0) {
    best = tNear;
    n = axis == 0 ? Point3{ray.du > 0 ? -1.0f : 1.0f, 0, 0} : axis == 1 ? Point3{0, 1, 0} : Point3{0, 0, -1};
    part = axis == 2 ? 1 : 2;
  }
  // The lid: half a cylinder along u on top of the body.
  float ov = ray.v - LidV, ow = -LidW;
  float a = ray.dv * ray.dv + ray.dw * ray.dw, b = 2 * (ov * ray.dv + ow * ray.dw);
  float k = ov * ov + ow * ow - LidRadius * LidRadius;
  float disc = b * b - 4 * a * k;
  if (disc >= 0) {
    float s = (-b - std::sqrt(disc)) / (2 * a);
    Point3 p = along(ray, s);
    if (s > 0 && s < best && p.v >= LidV && p.u >= U0 && p.u <= U1) {
      best = s;
      n = {0, p.v - LidV, p.w - LidW};
      part = 3;
    }
  }
  if (part == 0) return false;
  Point3 p = along(ray, best);
  float grain = fractalNoise(p.u * 30.0f, (p.v + p.w) * 6.0f, 531, 3);
  ColourF wood = scaleColour(ColourF{0.40f, 0.25f, 0.13f}, 0.7f + 0.45f * grain);
  material = Wood;
  float acrossU = std::min(std::fabs(p.u - 0.39f), std::fabs(p.u - 0.61f));
  bool band = acrossU < 0.016f || p.u < U0 + 0.012f || p.u > U1 - 0.012f;
  if (part == 1) {
    float plank = (p.v - V0) / 0.053f;
    if (std::fabs(plank - std::round(plank)) < 0.08f) wood = scaleColour(wood, 0.45f);
    if (p.v > V1 - 0.014f) band = true;
  }
  if (part == 3) {
    float plank = std::atan2(p.v - LidV, p.w - LidW) * 4.0f;
    if (std::fabs(plank - std::round(plank)) < 0.07f) wood = scaleColour(wood, 0.5f);
  }
  if (band) {
    wood = scaleColour(ColourF{0.27f, 0.27f, 0.28f}, 0.85f + 0.3f * grain);
    material = Iron;
  }
  // The lock, a plate of brass below the lid.
  if (part == 1 && std::fabs(p.u - 0.5f) < 0.028f && p.v > 0.14f && p.v < 0.215f) {
    wood = scaleColour(ColourF{0.62f, 0.46f, 0.16f}, 0.8f + 0.3f * grain);
    material = Brass;
    if (std::fabs(p.u - 0.5f) < 0.005f && p.v > 0.155f && p.v < 0.185f) wood = {0.02f, 0.015f, 0.01f};
  }
  colour = litAt(ray, wood, p, n);
  sHit = best;
  return true;
}

}  // namespace

// The small chest in a niche of the painted room's south wall.
KindSample smallChest(const FaceRay& ray) {
  const float Half = 0.25f, Springing = 0.44f, Depth = 0.42f, Sill = 0.05f;
  if (!insideArch(ray.u, ray.v, Half, Springing) || ray.v < Sill) {
    // A darker rim of dressed stone frames the niche in the plaster.
    if (insideArch(ray.u, ray.v, Half + 0.035f, Springing) && ray.v >= 0)
      return {scaleColour(ray.plain, ray.v < Sill ? 0.8f : 0.9f), Stone};
    return paintedPlaster(ray, ray.u, ray.v);
  }
  ColourF colour;
  Material material;
  float sChest = 1e9f;
  bool chest = chestAt(ray, sChest, colour, material);
  // The niche itself: back wall, two sides, its arched vault and its floor, in shadow.
  float sBack = Depth / ray.dw;
  float best = sBack;
  Point3 n{0, 0, -1};
  if (ray.du != 0) {
    float s = ((ray.du < 0 ? 0.5f - Half : 0.5f + Half) - ray.u) / ray.du;
    Point3 p = along(ray, s);
    if (s > 0 && s < best && p.v <= Springing) {
      best = s;
      n = {ray.du < 0 ? 1.0f : -1.0f, 0, 0};
    }
  }
  if (ray.dv < 0) {
    float s = (Sill - ray.v) / ray.dv;
    if (s > 0 && s < best) {
      best = s;
      n = {0, 1, 0};
    }
  }
  {
    float ou = ray.u - 0.5f, ov = ray.v - Springing;
    float a = ray.du * ray.du + ray.dv * ray.dv, b = 2 * (ou * ray.du + ov * ray.dv);
    float k = ou * ou + ov * ov - Half * Half;
    float disc = b * b - 4 * a * k;
    if (a > 0 && disc >= 0) {
      float s = (-b + std::sqrt(disc)) / (2 * a);
      Point3 p = along(ray, s);
      if (s > 0 && s < best && p.v > Springing) {
        best = s;
        n = {0.5f - p.u, Springing - p.v, 0};
      }
    }
  }
  if (chest && sChest < best) return {colour, material};
  Point3 p = along(ray, best);
  float grain = fractalNoise((p.u + p.w) * 14.0f, p.v * 14.0f, 541, 4);
  ColourF stone = scaleColour(ColourF{0.34f, 0.32f, 0.29f}, 0.7f + 0.4f * grain);
  // The niche is deep enough that its back lies in the shadow of its rim.
  stone = scaleColour(stone, 0.55f + 0.45f * (1.0f - smoothStepF(0.0f, Depth, p.w)));
  return {litAt(ray, stone, p, n), Stone};
}
