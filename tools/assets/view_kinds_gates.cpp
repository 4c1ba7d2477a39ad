// view_kinds_gates.cpp -- the two gates: a studded iron door and a rusted lattice, each in an arch of stone.
#include "view_kinds_gates.h"

#include <algorithm>
#include <cmath>

#include "palette.h"
#include "view_kind_pieces.h"

namespace {

const float ArchHalf = 0.36f;       // the opening's half width
const float ArchSpringing = 0.56f;  // where its arch begins
const float Recess = 0.07f;         // how far the door or the bars stand back in the opening

const Material Stone{};
const Material Iron{colour::Metal, colour::Earth};
const Material Rust{colour::Earth, colour::Metal};

// The dressed stones of the arch round the opening, a little lighter than the walling.
KindSample archStone(const FaceRay& ray) {
  float du = std::fabs(ray.u - 0.5f), dv = std::max(0.0f, ray.v - ArchSpringing);
  float fromOpening = std::sqrt(du * du + dv * dv) - ArchHalf;
  if (ray.v <= ArchSpringing) fromOpening = du - ArchHalf;
  if (fromOpening > 0.07f) return {ray.plain, Stone};
  // Voussoirs: wedges round the arch, blocks up the jambs.
  float angle = std::atan2(dv, ray.u - 0.5f);
  float joint = ray.v > ArchSpringing ? std::fabs(std::sin(angle * 9.0f)) : std::fabs(std::sin(ray.v * 3.1416f * 7.0f));
  float k = 1.12f * (0.55f + 0.45f * smoothStepF(0.0f, 0.12f, joint)) * (fromOpening > 0.062f ? 0.6f : 1.0f);
  return {scaleColour(ray.plain, k), Stone};
}

// The opening's reveal between the face and the door, in the shadow of the arch.
ColourF reveal(const FaceRay& ray) { return scaleColour(ray.plain, 0.42f); }

// Iron plates riveted to straps: the albedo and how the surface is turned at (u, v).
ColourF ironDoorAt(float u, float v, Point3& normal, Material& material) {
  normal = {0, 0, -1};
  material = Iron;
  float grain = fractalNoise(u * 18.0f, v * 18.0f, 401, 4);
  ColourF iron = scaleColour(ColourF{0.27f, 0.28f, 0.30f}, 0.8f + 0.4f * grain);
  float rust = smoothStepF(0.55f, 0.8f, fractalNoise(u * 6.0f, v * 4.0f, 409, 4));
  iron = mixColour(iron, ColourF{0.33f, 0.19f, 0.10f}, 0.7f * rust);
  // Upright plates, their seams dark.
  float plate = (u - (0.5f - ArchHalf)) / (2 * ArchHalf) * 5.0f;
  float seam = std::fabs(plate - std::round(plate));
  if (seam < 0.035f) iron = scaleColour(iron, 0.35f);
  // Three straps across with a row of studs each, and studs down every seam.
  const float Straps[] = {0.13f, 0.40f, 0.70f};
  for (float strap : Straps) {
    float d = std::fabs(v - strap);
    if (d < 0.035f) {
      iron = scaleColour(ColourF{0.30f, 0.30f, 0.31f}, 0.85f + 0.35f * grain);
      iron = mixColour(iron, ColourF{0.30f, 0.17f, 0.09f}, 0.5f * rust);
      normal = {0, (v - strap) / 0.035f * 0.6f, -1};
      if (d > 0.03f) iron = scaleColour(iron, 0.5f);
    }
  }
  auto stud = [&](float cu, float cv, float radius) {
    float du = (u - cu) / radius, dv = (v - cv) / radius;
    float r2 = du * du + dv * dv;
    if (r2 >= 1) return false;
    float h = std::sqrt(1 - r2);
    normal = {du, dv, -h};
    iron = scaleColour(ColourF{0.36f, 0.36f, 0.37f}, 0.9f + 0.3f * h);
    material = Iron;
    return true;
  };
  const float Left = 0.5f - ArchHalf;
  for (float strap : Straps) {
    float pitch = 2 * ArchHalf / 10.0f;
    float k = std::round((u - Left - pitch * 0.5f) / pitch);
    if (k >= 0 && k < 10 && stud(Left + pitch * (k + 0.5f), strap, 0.014f)) return iron;
  }
  if (seam < 0.12f) {
    float k = std::round(plate);
    float cu = Left + k / 5.0f * 2 * ArchHalf;
    float row = std::round((v - 0.06f) / 0.09f);
    if (k > 0 && k < 5 && row >= 0 && stud(cu, 0.06f + row * 0.09f, 0.01f)) return iron;
  }
  // The lock: a plate with a keyhole, and a heavy ring beside it.
  float lu = u - 0.66f, lv = v - 0.50f;
  if (std::fabs(lu) < 0.05f && std::fabs(lv) < 0.065f) {
    iron = scaleColour(ColourF{0.30f, 0.29f, 0.28f}, 0.9f + 0.2f * grain);
    if (std::fabs(lu) > 0.042f || std::fabs(lv) > 0.057f) iron = scaleColour(iron, 0.55f);
    if ((lu * lu + (lv - 0.012f) * (lv - 0.012f) < 0.00012f) || (std::fabs(lu) < 0.005f && lv < 0.012f && lv > -0.03f))
      iron = {0.01f, 0.01f, 0.01f};
    return iron;
  }
  float ru = u - 0.56f, rv = v - 0.47f;
  float ring = std::fabs(std::sqrt(ru * ru + rv * rv) - 0.045f);
  if (ring < 0.009f && rv < 0.02f) {
    float h = std::sqrt(std::max(0.0f, 1 - (ring / 0.009f) * (ring / 0.009f)));
    normal = {ru, rv, -h * 0.1f};
    iron = scaleColour(ColourF{0.38f, 0.37f, 0.36f}, 0.6f + 0.5f * h);
    return iron;
  }
  return iron;
}

// Rusted bars standing in the opening; true when the ray meets one, with its colour.
bool latticeAt(const FaceRay& ray, float u, float v, ColourF& colour, Material& material) {
  const float Pitch = 2 * ArchHalf / 8.0f, BarRadius = 0.016f;
  float k = std::round((u - (0.5f - ArchHalf)) / Pitch);
  float cu = 0.5f - ArchHalf + k * Pitch;
  float across = (u - cu) / BarRadius;
  Point3 normal{0, 0, -1};
  bool bar = false;
  if (k > 0 && k < 8 && std::fabs(across) < 1) {
    bar = true;
    normal = {across, 0, -std::sqrt(1 - across * across)};
  }
  for (float rail : {0.24f, 0.52f}) {
    float up = (v - rail) / 0.02f;
    if (std::fabs(up) < 1) {
      bar = true;
      normal = {0, up, -std::sqrt(1 - up * up)};
    }
  }
  // The band that follows the arch, and spikes where the bars meet it.
  float du = u - 0.5f, dv = v - ArchSpringing;
  if (v > ArchSpringing) {
    float r = std::sqrt(du * du + dv * dv);
    float off = (r - (ArchHalf - 0.035f)) / 0.018f;
    if (std::fabs(off) < 1) {
      bar = true;
      normal = {du / r * off, dv / r * off, -std::sqrt(1 - off * off)};
    }
  }
  if (!bar) return false;
  float flake = fractalNoise(u * 40.0f, v * 40.0f, 431, 3);
  ColourF rust = mixColour(ColourF{0.26f, 0.16f, 0.10f}, ColourF{0.34f, 0.22f, 0.13f}, flake);
  ColourF iron = ColourF{0.20f, 0.19f, 0.19f};
  colour = mixColour(iron, rust, 0.8f * smoothStepF(0.45f, 0.75f, fractalNoise(u * 9.0f, v * 3.0f, 433, 3)));
  material = colour.r > 0.26f ? Rust : Iron;
  colour = litAt(ray, colour, {u, v, Recess}, normal);
  return true;
}

// Wet streaks where the water that rusted the lattice runs down the stone.
ColourF wetStone(const FaceRay& ray, ColourF stone) {
  float streak = smoothStepF(0.6f, 0.85f, valueNoise(ray.u * 26.0f, ray.v * 1.5f, 441));
  return scaleColour(stone, 1.0f - 0.35f * streak * smoothStepF(0.1f, 0.9f, ray.v));
}

// Woods seen through the bars from the dark: trunks against the green of a day outside,
// the way on strewn with leaves.
ColourF woodsBeyond(const FaceRay& ray, Material& material) {
  // The floor of the square behind the gate, lit by the lamp.
  if (ray.dv < 0) {
    float s = (0 - ray.v) / ray.dv;
    Point3 p = along(ray, s);
    if (p.w < 1.3f) {
      float x, z;
      faceToWorld(ray, p.u, p.w, x, z);
      ColourF ground = floorAlbedo(x, z);
      float leaves =
          smoothStepF(0.45f, 0.7f, fractalNoise(p.u * 9.0f, p.w * 9.0f, 451, 3)) * smoothStepF(0.3f, 1.2f, p.w);
      ground = mixColour(ground, ColourF{0.22f, 0.20f, 0.07f}, leaves);
      material = leaves > 0.5f ? Material{colour::Foliage, colour::Earth} : Material{};
      ColourF lamp = litAt(ray, ground, p, {0, 1, 0});
      ColourF day = scaleColour(ColourF{0.10f, 0.13f, 0.06f}, smoothStepF(0.4f, 1.3f, p.w));
      return {lamp.r + day.r, lamp.g + day.g, lamp.b + day.b};
    }
  }
  // Trunks in three rows, then the light between the trees.
  material = {colour::Foliage, colour::Earth};
  const float Rows[] = {1.5f, 2.2f, 3.2f};
  for (int row = 0; row < 3; ++row) {
    float s = Rows[row] / ray.dw;
    Point3 p = along(ray, s);
    if (p.v < 0) continue;
    float pitch = 0.33f + 0.08f * static_cast<float>(row);
    float shifted = p.u / pitch + 0.37f * static_cast<float>(row);
    int tree = static_cast<int>(std::floor(shifted));
    float centre = 0.5f + 0.35f * (hashUnit(tree, row, 457) - 0.5f);
    float half = (0.09f + 0.06f * hashUnit(tree, row, 461)) / pitch * (1.0f - 0.25f * p.v);
    float across = shifted - static_cast<float>(tree) - centre;
    if (std::fabs(across) < half && p.v < 1.6f) {
      float rim = std::fabs(across) / half;
      float fade = 1.0f - 0.25f * static_cast<float>(row);
      ColourF bark = scaleColour(ColourF{0.05f, 0.045f, 0.03f}, fade * (0.7f + 0.6f * rim * rim));
      return mixColour(bark, ColourF{0.12f, 0.16f, 0.07f}, 0.4f * rim * rim * rim);
    }
  }
  float s = 4.0f / ray.dw;
  Point3 p = along(ray, s);
  float canopy = fractalNoise(p.u * 3.0f, p.v * 3.0f, 467, 4);
  float glow = 0.16f + 0.30f * smoothStepF(0.1f, 1.4f, p.v) * canopy;
  float haze = smoothStepF(0.4f, 0.7f, canopy);
  return ColourF{glow * 0.75f, glow * (1.1f + 0.3f * haze), glow * 0.45f};
}

KindSample gate(const FaceRay& ray, bool lattice, bool woods) {
  if (!insideArch(ray.u, ray.v, ArchHalf, ArchSpringing)) {
    KindSample stone = archStone(ray);
    if (lattice) stone.colour = wetStone(ray, stone.colour);
    return stone;
  }
  float s = Recess / ray.dw;
  Point3 p = along(ray, s);
  if (!insideArch(p.u, p.v, ArchHalf, ArchSpringing)) return {reveal(ray), Stone};
  if (!lattice) {
    Point3 normal;
    Material material;
    ColourF albedo = ironDoorAt(p.u, p.v, normal, material);
    return {litAt(ray, albedo, p, normal), material};
  }
  ColourF bar;
  Material material;
  if (latticeAt(ray, p.u, p.v, bar, material)) return {bar, material};
  if (!woods) return {corridorBeyond(ray, s), Stone};
  ColourF beyond = woodsBeyond(ray, material);
  return {beyond, material};
}

}  // namespace

KindSample ironGate(const FaceRay& ray) { return gate(ray, false, false); }
KindSample latticeGateToTheWoods(const FaceRay& ray) { return gate(ray, true, true); }
KindSample latticeGateToTheDark(const FaceRay& ray) { return gate(ray, true, false); }
