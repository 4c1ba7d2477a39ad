// view_kinds_walls.cpp -- walls of another make: the painted room's frieze of strange figures, and rough broken rock.
#include "view_kinds_walls.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "view_kind_pieces.h"

namespace {

const Material Stone{};
const Material Plaster{colour::Earth, colour::Gold};
const Material Ochre{colour::Gold, colour::Earth};
const Material Red{colour::Cloth, colour::Earth};

float segmentDistance(float pu, float pv, float au, float av, float bu, float bv) {
  float du = bu - au, dv = bv - av;
  float t = std::clamp(((pu - au) * du + (pv - av) * dv) / (du * du + dv * dv), 0.0f, 1.0f);
  return std::hypot(pu - au - t * du, pv - av - t * dv);
}

// One of the figures, in the frieze's own units (x across the figure -0.5..0.5, y up
// 0..1); 0 outside, 1 the body, 2 the outline, 3 what it holds.
int figureAt(float x, float y, int which) {
  float lean = 0.06f * (hashUnit(which, 1, 601) - 0.5f);
  x -= lean * y;
  float headV = 0.80f, headH = 0.11f, headW = 0.055f;
  float hx = x / headW, hy = (y - headV) / headH;
  float head = hx * hx + hy * hy;
  // A body narrow at the feet and wide at the shoulders, on two thin legs.
  float bodyTop = 0.66f, bodyBottom = 0.30f;
  float halfWidth = 0.04f + 0.07f * (y - bodyBottom) / (bodyTop - bodyBottom);
  bool body = y > bodyBottom && y < bodyTop && std::fabs(x) < halfWidth;
  float legs =
      std::min(segmentDistance(x, y, -0.03f, 0.31f, -0.06f, 0.02f), segmentDistance(x, y, 0.03f, 0.31f, 0.07f, 0.02f));
  // Long arms, one raised to the thing it carries.
  float raise = 0.3f + 0.3f * hashUnit(which, 2, 603);
  float arms = std::min(segmentDistance(x, y, -0.10f, 0.63f, -0.20f, 0.63f - raise * 0.5f),
                        segmentDistance(x, y, 0.10f, 0.63f, 0.22f, 0.63f + raise * 0.3f));
  float toolX = 0.24f, toolBottom = 0.15f, toolTop = 0.98f;
  float tool = std::fabs(x - toolX) < 0.012f && y > toolBottom && y < toolTop ? 0.0f : 1.0f;
  int kind = static_cast<int>(hashUnit(which, 3, 607) * 3.0f);
  float tx = x - toolX, ty = y - toolTop;
  float ring = std::fabs(std::hypot(tx, ty) - 0.06f);
  if (kind == 0 && ring < 0.012f) tool = 0;                                                // a ring on the staff
  if (kind == 1 && std::fabs(ty) < 0.012f && std::fabs(tx) < 0.09f) tool = 0;              // a crossbar
  if (kind == 2 && ty < 0 && ty > -0.12f && std::fabs(tx + ty * 0.6f) < 0.012f) tool = 0;  // a hook
  if (tool == 0) return 3;
  bool inside = head < 1 || body || legs < 0.014f || arms < 0.016f;
  bool outline = head < 1.45f || (y > bodyBottom - 0.02f && y < bodyTop + 0.02f && std::fabs(x) < halfWidth + 0.018f) ||
                 legs < 0.024f || arms < 0.026f;
  // One great eye in the long head.
  if (std::hypot(x, y - headV - 0.02f) < 0.022f) return 2;
  if (inside) return 1;
  return outline ? 2 : 0;
}

}  // namespace

// Plaster over the stone, painted with a frieze of tall figures bearing strange tools,
// between borders; the plaster has flaked away here and there.
KindSample paintedPlaster(const FaceRay& ray, float u, float v) {
  const float Bottom = 0.10f, Top = 0.92f;
  float flake = fractalNoise(u * 7.0f, v * 7.0f, 611, 4);
  if (v < Bottom || v > Top || flake > 0.72f) return {scaleColour(ray.plain, 0.9f), Stone};
  float grain = fractalNoise(u * 30.0f, v * 30.0f, 613, 3);
  ColourF plaster = scaleColour(ColourF{0.53f, 0.45f, 0.32f}, 0.78f + 0.3f * grain);
  plaster = scaleColour(plaster, 0.75f + 0.25f * smoothStepF(0.1f, 0.4f, v));
  Material material = Plaster;
  ColourF red{0.55f, 0.14f, 0.08f}, ochre{0.70f, 0.48f, 0.12f}, black{0.07f, 0.05f, 0.04f};
  ColourF paint = plaster;
  bool painted = false;
  // Borders: a red band below and above, with a row of ochre dots.
  if ((v > Bottom + 0.02f && v < Bottom + 0.06f) || (v > Top - 0.06f && v < Top - 0.02f)) {
    paint = red;
    material = Red;
    painted = true;
  }
  float dotU = u * 18.0f;
  if (std::hypot((dotU - std::round(dotU)) / 18.0f, v - (Top - 0.09f)) < 0.012f) {
    paint = ochre;
    material = Ochre;
    painted = true;
  }
  // The figures stand between the borders, three to the width of a square.
  float fy = (v - (Bottom + 0.08f)) / (Top - Bottom - 0.2f);
  if (fy > 0 && fy < 1) {
    float across = u * 3.0f;
    int which = static_cast<int>(std::floor(across));
    float fx = (across - static_cast<float>(which) - 0.5f) * 0.62f;
    int part = figureAt(fx * 1.6f, fy, which);
    if (part == 1) {
      paint = (which & 1) ? ochre : red;
      material = (which & 1) ? Ochre : Red;
      painted = true;
    } else if (part == 2 || part == 3) {
      paint = black;
      material = Stone;
      painted = true;
    }
  }
  if (painted) {
    // Faded and rubbed, so that the plaster shows through the paint.
    float worn = smoothStepF(0.3f, 0.8f, fractalNoise(u * 16.0f, v * 16.0f, 617, 3));
    plaster = mixColour(scaleColour(paint, 0.85f + 0.3f * grain), plaster, 0.45f * worn);
    if (worn > 0.8f) material = Plaster;
  }
  // The wall under the plaster is not flat: the block courses still show faintly.
  float courses = std::fabs(v * 4.0f - std::round(v * 4.0f));
  if (courses < 0.025f) plaster = scaleColour(plaster, 0.86f);
  if (flake > 0.66f) plaster = scaleColour(plaster, 0.7f);  // the edge of a flaked patch
  return {litAt(ray, plaster, {ray.u, ray.v, 0}, {0, 0, -1}), material};
}

KindSample paintedWall(const FaceRay& ray) { return paintedPlaster(ray, ray.u, ray.v); }

// Broken rock in rough lumps, no courses: each lump turned its own way to the lamp, dark
// cracks between them.
KindSample rubble(const FaceRay& ray) {
  const float Cell = 0.17f;
  float gu = ray.u / Cell, gv = ray.v / Cell;
  int iu = static_cast<int>(std::floor(gu)), iv = static_cast<int>(std::floor(gv));
  float nearest = 9, second = 9;
  float cu = 0, cv = 0;
  int cellU = 0, cellV = 0;
  for (int a = -1; a <= 1; ++a)
    for (int b = -1; b <= 1; ++b) {
      int ku = iu + a, kv = iv + b;
      float pu = static_cast<float>(ku) + 0.15f + 0.7f * hashUnit(ku, kv, 621);
      float pv = static_cast<float>(kv) + 0.15f + 0.7f * hashUnit(ku, kv, 623);
      float d = std::hypot(gu - pu, (gv - pv) * 1.25f);
      if (d < nearest) {
        second = nearest;
        nearest = d;
        cu = pu;
        cv = pv;
        cellU = ku;
        cellV = kv;
      } else if (d < second) {
        second = d;
      }
    }
  float edge = (second - nearest) * Cell;
  float tone = 0.7f + 0.5f * hashUnit(cellU, cellV, 627);
  float warm = hashUnit(cellU, cellV, 629);
  ColourF rock = mixColour(ColourF{0.35f, 0.34f, 0.34f}, ColourF{0.42f, 0.35f, 0.26f}, warm);
  float grain = fractalNoise(ray.u * 22.0f, ray.v * 22.0f, 631, 4);
  rock = scaleColour(rock, tone * (0.7f + 0.5f * grain));
  // Each lump bulges: its surface turns away towards its rim, and is tilted as it lies.
  float tiltU = (hashUnit(cellU, cellV, 633) - 0.5f) * 0.9f, tiltV = (hashUnit(cellU, cellV, 637) - 0.3f) * 0.9f;
  Point3 n{(gu - cu) * 1.5f + tiltU, (gv - cv) * 1.5f + tiltV, -1};
  // The gaps between the lumps go deep: shadow gathers towards each lump's rim.
  rock = scaleColour(rock, 0.3f + 0.7f * smoothStepF(0.0f, 0.06f, edge));
  if (edge < 0.012f) rock = scaleColour(rock, 0.15f + 0.5f * edge / 0.012f);
  rock = scaleColour(rock, 0.6f + 0.4f * smoothStepF(0.0f, 0.3f, ray.v));
  return {litAt(ray, rock, {ray.u, ray.v, 0}, n), Stone};
}
