// view_kinds_outside.cpp -- the forest's edge of trunks and leaves, and the lake under the sky beyond the beach.
#include "view_kinds_outside.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "view_kind_pieces.h"

namespace {

const Material Leaves{colour::Foliage, colour::Earth};
const Material Bark{colour::Wood, colour::Earth};
const Material WaterRamps{colour::Water, colour::Stone};
const Material Foam{colour::Stone, colour::Water};

// The forest as rows of trees one behind the other, each row a plane across the face:
// trunks with their crowns, and undergrowth at their feet.
struct Layer {
  float depth;
  float pitch;
  uint32_t salt;
};
const Layer Layers[] = {{0.03f, 0.42f, 701}, {0.22f, 0.36f, 709}, {0.45f, 0.40f, 719},
                        {0.75f, 0.34f, 727}, {1.10f, 0.38f, 733}, {1.60f, 0.33f, 739}};

}  // namespace

KindSample forest(const FaceRay& ray) {
  for (const Layer& layer : Layers) {
    float s = layer.depth / ray.dw;
    Point3 p = along(ray, s);
    if (p.v < 0 || p.v > 1.05f) continue;
    float shifted = p.u / layer.pitch;
    int tree = static_cast<int>(std::floor(shifted));
    for (int near = tree - 1; near <= tree + 1; ++near) {
      float centre = static_cast<float>(near) + 0.2f + 0.6f * hashUnit(near, 0, layer.salt);
      float lean = 0.08f * (hashUnit(near, 1, layer.salt) - 0.5f);
      float half = (0.035f + 0.04f * hashUnit(near, 2, layer.salt)) * (1.15f - 0.3f * p.v) / layer.pitch;
      float across = (shifted - centre - lean * p.v) / half;
      float top = 0.55f + 0.25f * hashUnit(near, 3, layer.salt);
      if (std::fabs(across) < 1 && p.v < top + 0.1f) {
        // Bark in furrows up the trunk, rounder light in the middle.
        float furrow = fractalNoise(across * 6.0f + static_cast<float>(near) * 7.0f, p.v * 5.0f, layer.salt + 3, 3);
        float moss = smoothStepF(0.55f, 0.8f, valueNoise(across * 2.0f, p.v * 3.0f, layer.salt + 5)) *
                     (1.0f - smoothStepF(0.1f, 0.5f, p.v));
        ColourF bark = mixColour(ColourF{0.25f, 0.20f, 0.15f}, ColourF{0.17f, 0.22f, 0.10f}, moss);
        bark = scaleColour(bark, 0.45f + 0.75f * smoothStepF(0.2f, 0.7f, furrow));
        Point3 n{across, 0, -std::sqrt(std::max(0.0f, 1 - across * across))};
        return {litAt(ray, bark, p, n), Bark};
      }
    }
    // Crowns high up and bushes low down, both clumps of leaves.
    float crown = fractalNoise(p.u * 5.0f, p.v * 5.0f, layer.salt + 11, 4);
    float leafy = fractalNoise(p.u * 23.0f, p.v * 23.0f, layer.salt + 13, 3);
    float high = smoothStepF(0.45f, 0.9f, p.v), low = 1.0f - smoothStepF(0.12f, 0.32f, p.v);
    float density = crown * 0.75f + leafy * 0.45f;
    bool leaf = (high > 0 && density > 0.98f - 0.38f * high) || (low > 0 && density > 1.02f - 0.4f * low);
    if (leaf) {
      float hue =
          hashUnit(static_cast<int>(std::floor(p.u * 11.0f)), static_cast<int>(std::floor(p.v * 11.0f)), layer.salt);
      ColourF green = mixColour(ColourF{0.14f, 0.30f, 0.08f}, ColourF{0.30f, 0.36f, 0.10f}, hue * hue);
      green = scaleColour(green, 0.55f + 0.7f * leafy);
      Point3 n{(leafy - 0.5f) * 2.0f, 0.6f, -1};
      return {litAt(ray, green, p, n), Leaves};
    }
  }
  // Between the trees, the forest floor going into the dark.
  if (ray.dv < 0) {
    float s = -ray.v / ray.dv;
    Point3 p = along(ray, s);
    float litter = fractalNoise(p.u * 12.0f, p.w * 12.0f, 751, 4);
    ColourF ground = scaleColour(ColourF{0.20f, 0.17f, 0.09f}, 0.6f + 0.6f * litter);
    return {litAt(ray, ground, p, {0, 1, 0}), Bark};
  }
  // Past the last row, the gloom of the deeper wood, a little lighter towards the canopy.
  float gloom = 0.5f + 0.5f * fractalNoise(ray.du / ray.dw * 4.0f, ray.dv / ray.dw * 4.0f, 757, 3);
  return {scaleColour(ColourF{0.035f, 0.055f, 0.03f}, gloom * (1.0f + 0.8f * smoothStepF(0.0f, 0.4f, ray.dv / ray.dw))),
          Leaves};
}

namespace {

// The sky over the lake by the height of a view direction above the horizon (e, rise over
// run) and its bearing: grey haze low down, paler clouds higher up.
ColourF skyAt(float e, float bearing) {
  float cloud = fractalNoise(bearing * 4.0f, 1.0f / (e + 0.08f), 787, 4);
  ColourF low{0.34f, 0.38f, 0.42f}, high{0.20f, 0.27f, 0.38f};
  ColourF sky = mixColour(low, high, smoothStepF(0.0f, 0.5f, e));
  return mixColour(sky, ColourF{0.42f, 0.44f, 0.46f}, 0.6f * smoothStepF(0.45f, 0.75f, cloud));
}

// The trees of the far shore, a dark line along the horizon.
float shoreHeight(float bearing) {
  return 0.035f + 0.05f * fractalNoise(bearing * 9.0f, 0.5f, 791, 3) + 0.02f * valueNoise(bearing * 60.0f, 0.5f, 793);
}

}  // namespace

// The lake under an open sky, a little below the beach: the far shore's trees on the
// horizon, the sky broken by ripples in the water, a line of surf along the shore and the
// lamp's glints close by.
KindSample water(const FaceRay& ray) {
  const float Level = -0.05f;
  float run = std::sqrt(ray.du * ray.du + ray.dw * ray.dw);
  float e = ray.dv / run, bearing = std::atan2(ray.du, ray.dw);
  if (e >= 0) {
    if (e < shoreHeight(bearing)) {
      float leaf = valueNoise(bearing * 90.0f, e * 400.0f, 797);
      return {scaleColour(ColourF{0.10f, 0.14f, 0.10f}, 0.8f + 0.4f * leaf), Leaves};
    }
    return {skyAt(e, bearing), WaterRamps};
  }
  float s = (Level - ray.v) / ray.dv;
  Point3 p = along(ray, s);
  // Ripples: the slope of a few travelling waves and some noise, flatter far away.
  float calm = 1.0f / (1.0f + 0.15f * p.w);
  float wave = std::sin(p.w * 21.0f + 2.0f * valueNoise(p.u * 3.0f, p.w * 3.0f, 761)) * 0.6f +
               std::sin(p.w * 37.0f + p.u * 11.0f) * 0.25f;
  float slopeU =
      (valueNoise(p.u * 14.0f + 0.1f, p.w * 9.0f, 763) - valueNoise(p.u * 14.0f - 0.1f, p.w * 9.0f, 763)) * 1.2f;
  Point3 n{slopeU * calm, 1.0f, wave * 0.35f * calm};
  float nLength = std::sqrt(n.u * n.u + n.v * n.v + n.w * n.w);
  n = {n.u / nLength, n.v / nLength, n.w / nLength};
  float length = std::sqrt(ray.du * ray.du + ray.dv * ray.dv + ray.dw * ray.dw);
  Point3 d{ray.du / length, ray.dv / length, ray.dw / length};
  float dn = d.u * n.u + d.v * n.v + d.w * n.w;
  Point3 r{d.u - 2 * dn * n.u, d.v - 2 * dn * n.v, d.w - 2 * dn * n.w};
  // What the water mirrors: the sky, or the trees of the far shore; more of it at a glance.
  float rRun = std::sqrt(r.u * r.u + r.w * r.w);
  float rE = std::max(0.0f, r.v) / std::max(rRun, 1e-4f), rBearing = std::atan2(r.u, r.w);
  ColourF mirrored = rE < shoreHeight(rBearing) ? ColourF{0.08f, 0.11f, 0.09f} : skyAt(rE, rBearing);
  float fresnel = 0.25f + 0.6f * std::pow(1.0f - std::min(1.0f, -dn), 3.0f);
  float deep = 0.6f + 0.4f * valueNoise(p.u * 4.0f, p.w * 4.0f, 767);
  ColourF body = scaleColour(ColourF{0.04f, 0.09f, 0.13f}, deep);
  ColourF surface = mixColour(body, mirrored, fresnel);
  // Surf: broken white lines running along the shore.
  float surf =
      smoothStepF(0.28f, 0.02f, p.w) *
      smoothStepF(0.55f, 0.75f, std::sin(p.w * 45.0f + 5.0f * valueNoise(p.u * 6.0f, 0.0f, 769)) * 0.5f + 0.5f);
  surface = mixColour(surface, ColourF{0.60f, 0.64f, 0.66f}, 0.8f * surf);
  // The lamp sits at the eye: a glint wherever the rippled surface turns back towards it.
  float back = std::max(0.0f, -(r.u * d.u + r.v * d.v + r.w * d.w));
  float glint = std::pow(back, 60.0f) * 2.4f;
  ColourF lamp = litAt(ray, scaleColour(surface, 0.5f), p, {0, 1, 0});
  ColourF glow = litAt(ray, ColourF{glint, glint * 0.95f, glint * 0.8f}, p, {-d.u, -d.v, -d.w});
  return {{surface.r + lamp.r + glow.r, surface.g + lamp.g + glow.g, surface.b + lamp.b + glow.b},
          surf > 0.4f ? Foam : WaterRamps};
}
