// view_renderer.cpp -- the small perspective renderer that draws the first-person view tiles.
#include "view_renderer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The camera stands at the back edge of the party's square at eye height, looking along +z;
// squares are one unit wide, the party's square spans x -0.5..0.5 and z 0..1, the floor
// lies at y -0.5 and the vault at y +0.5.
const float CameraZ = 0.02f;
const float EyeY = 0.04f;
const float Focal = 219.5f;  // a quarter turn across the width
const float Reach = 4.0f;    // no square farther than this is looked at
const float SlitWidth = 0.06f;

struct Scene {
  ViewSquares open;
  bool closed(int i, int j) const {
    if (j == 1 && i == 0) return !open.ahead;
    if (j == 0 && i == -1) return !open.left;
    if (j == 1 && i == -1) return !open.aheadLeft;
    if (j == 0 && i == 1) return !open.right;
    if (j == 1 && i == 1) return !open.aheadRight;
    return false;
  }
};

float smoothStep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

// The party's lamp: warm and bright close by, cooler and gone at about three squares.
ColourF lampLight(float distance) {
  float strength = 2.2f / (1.0f + 0.8f * distance * distance) * (1.0f - smoothStep(1.9f, 3.4f, distance));
  float cool = smoothStep(0.4f, 2.4f, distance);
  ColourF warm{1.0f, 0.82f, 0.58f}, far{0.80f, 0.80f, 0.88f};
  return {strength * (warm.r + (far.r - warm.r) * cool), strength * (warm.g + (far.g - warm.g) * cool),
          strength * (warm.b + (far.b - warm.b) * cool)};
}

struct WallHit {
  float t = std::numeric_limits<float>::infinity();
  bool sideFace = false;     // a wall along z (seen from the side) rather than one facing the party
  int cellI = 0, cellJ = 0;  // the closed square that was hit
  int stepI = 0, stepJ = 0;  // the step that entered it
};

// Steps through the squares along the ray's ground track until a closed one is entered.
WallHit castRay(const Scene& scene, float dx) {
  WallHit hit;
  float gx = 0.5f;  // the camera's x shifted so that square i spans i..i+1
  int i = 0, j = static_cast<int>(std::floor(CameraZ));
  int stepI = dx > 0 ? 1 : -1;
  float tDeltaX = dx != 0 ? 1.0f / std::fabs(dx) : std::numeric_limits<float>::infinity();
  float tMaxX = dx > 0 ? (1.0f - gx) * tDeltaX : dx < 0 ? gx * tDeltaX : std::numeric_limits<float>::infinity();
  float tMaxZ = static_cast<float>(j + 1) - CameraZ;
  while (true) {
    bool sideStep = tMaxX < tMaxZ;
    float t = sideStep ? tMaxX : tMaxZ;
    if (t > Reach) return hit;
    if (sideStep) {
      i += stepI;
      tMaxX += tDeltaX;
    } else {
      j += 1;
      tMaxZ += 1.0f;
    }
    if (scene.closed(i, j)) {
      hit.t = t;
      hit.sideFace = sideStep;
      hit.cellI = i;
      hit.cellJ = j;
      hit.stepI = sideStep ? stepI : 0;
      hit.stepJ = sideStep ? 0 : 1;
      return hit;
    }
  }
}

// Darkening where two surfaces meet in an inside corner; d is the distance to the corner.
float cornerShade(float d) { return 0.45f + 0.55f * smoothStep(0.0f, 0.2f, d); }

ColourF shadeWall(const Scene& scene, const WallHit& hit, float x, float y, float z) {
  int openI = hit.cellI - hit.stepI, openJ = hit.cellJ - hit.stepJ;  // the square the wall faces
  float u, along;
  uint32_t face;
  float ao = 1.0f;
  bool slit = false;
  if (hit.sideFace) {
    u = z;
    along = z - static_cast<float>(openJ);
    face = 1000u + static_cast<uint32_t>(hit.cellI * 2 + (hit.stepI > 0 ? 1 : 0) + 8);
    if (scene.closed(openI, openJ + 1)) ao = std::min(ao, cornerShade(1.0f - along));
    if (scene.closed(openI, openJ - 1)) ao = std::min(ao, cornerShade(along));
    // The party's own side wall meets the wall ahead in a corner that hides the square
    // diagonally ahead: where that square is open, the two walls stand apart by a dark slit.
    if (openI == 0 && openJ == 0 && scene.closed(0, 1) && !scene.closed(hit.cellI, 1) && along > 1.0f - SlitWidth)
      slit = true;
  } else {
    u = x + 0.5f;
    along = x + 0.5f - static_cast<float>(openI);
    face = 2000u + static_cast<uint32_t>(hit.cellJ + 8);
    if (scene.closed(openI + 1, openJ)) ao = std::min(ao, cornerShade(1.0f - along));
    if (scene.closed(openI - 1, openJ)) ao = std::min(ao, cornerShade(along));
    if (openI == 0 && openJ == 0 && hit.cellJ == 1) {
      if (along < SlitWidth && scene.closed(-1, 0) && !scene.closed(-1, 1)) slit = true;
      if (along > 1.0f - SlitWidth && scene.closed(1, 0) && !scene.closed(1, 1)) slit = true;
    }
  }
  if (slit) return {0.01f, 0.01f, 0.012f};
  ColourF c = wallAlbedo(u, y + 0.5f, face);
  return {c.r * ao, c.g * ao, c.b * ao};
}

// Floor and vault darken towards the foot and the top of the walls around them.
float groundShade(const Scene& scene, float x, float z) {
  float gx = x + 0.5f;
  int i = static_cast<int>(std::floor(gx)), j = static_cast<int>(std::floor(z));
  float fx = gx - static_cast<float>(i), fz = z - static_cast<float>(j);
  float d = 1.0f;
  if (scene.closed(i - 1, j)) d = std::min(d, fx);
  if (scene.closed(i + 1, j)) d = std::min(d, 1 - fx);
  if (scene.closed(i, j + 1)) d = std::min(d, 1 - fz);
  if (scene.closed(i, j - 1)) d = std::min(d, fz);
  if (scene.closed(i - 1, j + 1)) d = std::min(d, std::hypot(fx, 1 - fz));
  if (scene.closed(i + 1, j + 1)) d = std::min(d, std::hypot(1 - fx, 1 - fz));
  return 0.5f + 0.5f * smoothStep(0.0f, 0.25f, d);
}

ColourF sample(const Scene& scene, float sx, float sy) {
  float dx = (sx - ViewWidth * 0.5f) / Focal;
  float dy = -(sy - ViewHeight * 0.5f) / Focal;
  float length = std::sqrt(dx * dx + dy * dy + 1.0f);
  WallHit hit = castRay(scene, dx);
  float wallY = EyeY + dy * hit.t;
  ColourF albedo;
  float t, facing;
  if (hit.t < Reach && wallY >= -0.5f && wallY <= 0.5f) {
    t = hit.t;
    float x = dx * t, z = CameraZ + t;
    albedo = shadeWall(scene, hit, x, wallY, z);
    facing = (hit.sideFace ? std::fabs(dx) : 1.0f) / length;
  } else if (dy != 0) {
    bool floor = dy < 0;
    t = ((floor ? -0.5f : 0.5f) - EyeY) / dy;
    if (t > Reach) return {};
    float x = dx * t, z = CameraZ + t;
    albedo = floor ? floorAlbedo(x, z) : ceilingAlbedo(x, z);
    float k = groundShade(scene, x, z);
    albedo = {albedo.r * k, albedo.g * k, albedo.b * k};
    facing = std::fabs(dy) / length;
  } else {
    return {};
  }
  ColourF light = lampLight(t * length);
  float lambert = 0.3f + 0.7f * facing;
  return {albedo.r * light.r * lambert, albedo.g * light.g * lambert, albedo.b * light.b * lambert};
}

bool onFace(const WallHit& hit, const FaceRef& face) {
  return hit.cellI == face.cellI && hit.cellJ == face.cellJ && hit.sideFace == face.side;
}

// A face in the same plane as this one: the fronts of a row of squares, or the sides along
// one edge of the party's corridor.
bool inPlaneOf(const WallHit& hit, const FaceRef& face) {
  if (hit.sideFace != face.side) return false;
  return face.side ? hit.cellI == face.cellI : hit.cellJ == face.cellJ;
}

// The face's own frame in world terms: a point (u, w) of the frame lies at origin + u * across
// + w * inward on the ground plan.
struct FaceFrame {
  float ox, oz;
  float ax, az;  // across, left to right as the party sees the face
  float ix, iz;  // inward, into the square
};

FaceFrame frameOf(const FaceRef& face) {
  const float i = static_cast<float>(face.cellI), j = static_cast<float>(face.cellJ);
  if (!face.side) return {i - 0.5f, j, 1, 0, 0, 1};
  if (face.cellI < 0) return {i + 0.5f, j, 0, 1, -1, 0};
  return {i - 0.5f, j + 1, 0, -1, 1, 0};
}

}  // namespace

ColourF litFaceSample(const FaceRay& ray, ColourF albedo, float pu, float pv, float pw, float nu, float nv, float nw) {
  float eu = pu - ray.cu, ev = pv - ray.cv, ew = pw - ray.cw;
  float distance = std::sqrt(eu * eu + ev * ev + ew * ew);
  float nLength = std::sqrt(nu * nu + nv * nv + nw * nw);
  float facing = distance > 0 && nLength > 0 ? std::fabs(eu * nu + ev * nv + ew * nw) / (distance * nLength) : 1.0f;
  ColourF light = lampLight(distance);
  float lambert = 0.3f + 0.7f * facing;
  return {albedo.r * light.r * lambert, albedo.g * light.g * lambert, albedo.b * light.b * lambert};
}

void faceToWorld(const FaceRay& ray, float u, float w, float& x, float& z) {
  x = ray.ox + u * ray.ax + w * ray.ix;
  z = ray.oz + u * ray.az + w * ray.iz;
}

std::vector<FacePixel> renderFace(const ViewSquares& open, const FaceRef& face, KindShader shader, int x0, int y0,
                                  int width, int height) {
  Scene scene{open};
  FaceFrame frame = frameOf(face);
  std::vector<FacePixel> pixels(static_cast<size_t>(width) * height);
  const float Offsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      FacePixel& out = pixels[static_cast<size_t>(y) * width + x];
      ColourF sum;
      int covered = 0;
      for (const auto& o : Offsets) {
        float sx = static_cast<float>(x0 + x) + o[0], sy = static_cast<float>(y0 + y) + o[1];
        float dx = (sx - ViewWidth * 0.5f) / Focal;
        float dy = -(sy - ViewHeight * 0.5f) / Focal;
        WallHit hit = castRay(scene, dx);
        float wallY = EyeY + dy * hit.t;
        ColourF c;
        bool own = onFace(hit, face);
        // Samples that fall on a face next to this one in its plane are shaded as this face
        // goes on, so that two faces of one kind side by side meet without a seam of the
        // tile between them; they do not count towards the picture's cover.
        if (hit.t < Reach && wallY >= -0.5f && wallY <= 0.5f && (own || inPlaneOf(hit, face))) {
          FaceRay ray;
          float hx = dx * hit.t, hz = CameraZ + hit.t;
          ray.ox = frame.ox;
          ray.oz = frame.oz;
          ray.ax = frame.ax;
          ray.az = frame.az;
          ray.ix = frame.ix;
          ray.iz = frame.iz;
          ray.u = (hx - frame.ox) * frame.ax + (hz - frame.oz) * frame.az;
          ray.v = wallY + 0.5f;
          ray.du = dx * frame.ax + frame.az;
          ray.dv = dy;
          ray.dw = dx * frame.ix + frame.iz;
          ray.cu = (0 - frame.ox) * frame.ax + (CameraZ - frame.oz) * frame.az;
          ray.cv = EyeY + 0.5f;
          ray.cw = (0 - frame.ox) * frame.ix + (CameraZ - frame.oz) * frame.iz;
          ray.plain = sample(scene, sx, sy);
          KindSample k = shader(ray);
          c = k.colour;
          if (own && covered++ == 0) out.material = k.material;
        } else {
          c = sample(scene, sx, sy);
        }
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
      }
      out.covered = covered > 0;
      out.colour = {sum.r / 4, sum.g / 4, sum.b / 4};
    }
  return pixels;
}

bool sampleOnFace(const ViewSquares& open, const FaceRef& face, float sx, float sy) {
  Scene scene{open};
  float dx = (sx - ViewWidth * 0.5f) / Focal;
  float dy = -(sy - ViewHeight * 0.5f) / Focal;
  WallHit hit = castRay(scene, dx);
  float wallY = EyeY + dy * hit.t;
  return hit.t < Reach && wallY >= -0.5f && wallY <= 0.5f && onFace(hit, face);
}

std::vector<ColourF> renderView(const ViewSquares& open) {
  Scene scene{open};
  std::vector<ColourF> pixels(static_cast<size_t>(ViewWidth) * ViewHeight);
  // Four samples a pixel smooth the edges of the walls against floor and darkness.
  const float Offsets[4][2] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
  for (int y = 0; y < ViewHeight; ++y)
    for (int x = 0; x < ViewWidth; ++x) {
      ColourF sum;
      for (const auto& o : Offsets) {
        ColourF c = sample(scene, static_cast<float>(x) + o[0], static_cast<float>(y) + o[1]);
        sum.r += c.r;
        sum.g += c.g;
        sum.b += c.b;
      }
      pixels[static_cast<size_t>(y) * ViewWidth + x] = {sum.r / 4, sum.g / 4, sum.b / 4};
    }
  return pixels;
}
