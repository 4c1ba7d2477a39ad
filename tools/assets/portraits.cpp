// portraits.cpp -- the six bust portraits of the party, painted shape by shape with light.
#include "portraits.h"

#include <cmath>

#include "palette.h"
#include "portraitkit.h"

namespace {

const Ramp Skin{colour::Skin, 12}, Hair{colour::Hair, 12}, Metal{colour::Metal, 12}, Gold{colour::Gold, 12};
const Ramp Foliage{colour::Foliage, 12}, Cloth{colour::Cloth, 12}, Violet{colour::Violet, 12};
const Ramp Teal{colour::Teal, 11}, Grey{colour::GreyBase, colour::GreyLength}, Wood{colour::Wood, 12};
const Ramp Stone{colour::Stone, 12}, Sky{colour::Sky, 12}, Water{colour::Water, 12}, Fire{colour::Fire, 12};
const Ramp Earth{colour::Earth, 12};

uint8_t at(Ramp r, int level) {
  return static_cast<uint8_t>(r.base + (level < 0 ? 0 : level >= r.length ? r.length - 1 : level));
}

void dot(Painter& p, int x, int y, uint8_t c) { setPixel(p.canvas, x, y, c); }

// A mouth: the dark parting line, a lit lower lip below it.
void paintLips(Painter& p, int cx, int y, int half, Ramp lip, int curve) {
  for (int dx = -half; dx <= half; ++dx) {
    int lift = std::abs(dx) == half ? curve : 0;
    dot(p, cx + dx, y - lift, at(lip, 1));
    if (std::abs(dx) < half) dot(p, cx + dx, y + 1, at(lip, std::abs(dx) < half / 2 + 1 ? 7 : 5));
  }
}

// A nose: a lit ridge, a shadow on the side away from the light, nostrils below.
void paintNose(Painter& p, Ramp skin, int cx, int top, int bottom, int ridge, int shadow) {
  for (int y = top; y <= bottom; ++y) {
    dot(p, cx - 1, y, at(skin, ridge));
    dot(p, cx + 1, y, at(skin, shadow));
  }
  dot(p, cx - 2, bottom + 1, at(skin, shadow - 1));
  dot(p, cx + 2, bottom + 1, at(skin, shadow - 2));
  dot(p, cx, bottom + 1, at(skin, shadow));
  dot(p, cx - 1, bottom, at(skin, ridge + 1));
}

void paintRotatedBall(Painter& p, Ramp ramp, double cx, double cy, double rx, double ry, double angle, double lo,
                      double hi) {
  double c = std::cos(angle), s = std::sin(angle);
  paintShape(
      p, ramp,
      [&](int x, int y) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        return inEllipse(dx * c + dy * s, -dx * s + dy * c, 0, 0, rx, ry);
      },
      [&](int x, int y) {
        double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
        double u = (dx * c + dy * s) / rx, v = (-dx * s + dy * c) / ry;
        return lo + (hi - lo) * (1 - 0.6 * (u * u + v * v)) + (dy < 0 ? 0.8 : 0);
      });
}

Canvas murrikonFighter() {
  Painter p = makePainter(77, 88);
  paintBackdrop(p, Cloth, 0, 2.6, 1);
  // The mane, a shaggy ring of dark fur behind the head.
  paintBall(p, Hair, 38, 38, 28, 30, 0.3, 4.5);
  for (int i = 0; i < 40; ++i) {
    double a = i * 0.157, r = 26 + (i % 3) * 2;
    paintStrand(p, Hair, {38 + std::cos(a) * 16, 40 + std::sin(a) * 18},
                {38 + std::cos(a) * r, 40 + std::sin(a) * (r + 2)}, 2, 1.5 + (i % 4));
  }
  paintBall(p, Cloth, 38, 94, 40, 26, 1, 6);                                 // red tunic
  paintBall(p, Wood, 38, 60, 13, 9, 1, 5);                                   // thick neck
  paintPolygon(p, Metal, {{20, 68}, {56, 68}, {62, 88}, {14, 88}}, 2, 9.5);  // breastplate
  for (int x = 22; x <= 54; x += 4) dot(p, x, 71, at(Metal, 11));
  paintBall(p, Metal, 12, 72, 15, 11, 1.5, 10.8);  // pauldrons
  paintBall(p, Metal, 64, 72, 15, 11, 1.5, 10);
  for (int i = 0; i < 3; ++i) {
    paintBall(p, Gold, 6 + i * 6, 70 - (i == 1) * 2, 1.6, 1.6, 3, 11);
    paintBall(p, Gold, 58 + i * 6, 70 - (i == 1) * 2, 1.6, 1.6, 3, 10);
  }
  paintBall(p, Wood, 20, 37, 3.5, 5, 2, 8);  // small round ears
  paintBall(p, Wood, 56, 37, 3.5, 5, 1, 6);
  paintHead(p, Wood, 38, 38, 17, 17, 1.0, 1.5, 10);
  paintBall(p, Wood, 38, 31, 15, 4, 3, 10.5);  // the heavy brow ridge
  paintEyes(p, 38, 35, 7, Fire, false, at(Wood, 0));
  for (int dx = -10; dx <= 10; ++dx) dot(p, 38 + dx, 33 + (std::abs(dx) > 6 ? 0 : 0), at(Hair, 1));  // brows
  paintBall(p, Wood, 38, 43, 6, 4, 3, 9.5);                                                          // broad flat nose
  dot(p, 35, 45, at(Wood, 0));
  dot(p, 41, 45, at(Wood, 0));
  paintLips(p, 38, 50, 8, Wood, 1);
  for (int side = -1; side <= 1; side += 2) {  // tusks from the lower jaw
    dot(p, 38 + side * 6, 49, at(Earth, 11));
    dot(p, 38 + side * 6, 48, at(Earth, 10));
    dot(p, 38 + side * 6, 47, at(Earth, 9));
    dot(p, 38 + side * 7, 49, at(Earth, 7));
  }
  for (int i = 0; i < 5; ++i) dot(p, 46 + i, 29 + i * 2, at(Cloth, 5));  // an old scar over the eye
  for (int i = 0; i < 9; ++i)                                            // stubble of fur on the chin
    paintStrand(p, Hair, {30.0 + i * 2, 52}, {29.0 + i * 2.2, 57}, 0.5, 2);
  outlineFigure(p, at(Cloth, 0));
  return p.canvas;
}

Canvas wulffionRanger() {
  Painter p = makePainter(77, 88);
  paintBackdrop(p, Foliage, 0, 2.6, 2);
  paintBall(p, Foliage, 38, 96, 42, 30, 1, 6.5);  // cloak
  // The longbow slung across the back, its upper limb rising over the right shoulder.
  for (int i = 0; i <= 40; ++i) {
    double t = i / 40.0;
    int x = static_cast<int>(std::lround(55 + 14 * t - 6 * t * t)), y = 44 + i;
    dot(p, x, y, at(Wood, 3));
    dot(p, x + 1, y, at(Wood, 7 + (i % 5 == 0)));
    dot(p, x + 2, y, at(Wood, 4));
    p.figure[static_cast<size_t>(y) * 77 + x] = p.figure[static_cast<size_t>(y) * 77 + x + 1] =
        p.figure[static_cast<size_t>(y) * 77 + x + 2] = 1;
  }
  for (int y = 46; y <= 84; ++y) dot(p, 56 + (y - 46) * 6 / 38, y, at(Grey, 8));  // the string
  paintBall(p, Foliage, 38, 38, 25, 29, 0.5, 6);                                  // back of the hood
  paintPolygon(p, Grey, {{19, 24}, {14, 1}, {32, 14}}, 2, 7);                     // ears through the hood
  paintPolygon(p, Grey, {{57, 24}, {62, 1}, {44, 14}}, 1.5, 6);
  paintPolygon(p, Cloth, {{19, 20}, {16, 6}, {28, 15}}, 1, 3);
  paintPolygon(p, Cloth, {{57, 20}, {60, 6}, {48, 15}}, 1, 3);
  for (int i = 0; i < 24; ++i) {  // the ruff of fur at the throat
    double x = 26 + i;
    paintStrand(p, Grey, {x, 52}, {38 + (x - 38) * 1.5, 70.0 - std::abs(x - 38) * 0.4}, (x < 38 ? -1 : 1), 3 + i % 3);
  }
  paintHead(p, Grey, 38, 35, 14, 16, 0.8, 1.5, 8);
  paintBall(p, Grey, 38, 46, 6.5, 10, 5, 10);  // the long muzzle in pale fur
  for (int i = 0; i < 14; ++i) {               // cheek tufts
    int side = i % 2 ? 1 : -1;
    paintStrand(p, Grey, {38.0 + side * 10, 40.0 + i}, {38.0 + side * (16 + i % 3), 45.0 + i}, side, 5 + i % 3);
  }
  paintBall(p, Stone, 38, 51, 3.6, 2.4, 0, 3.5);  // the black nose
  dot(p, 37, 50, at(Stone, 9));
  for (int y = 53; y <= 54; ++y) dot(p, 38, y, at(Grey, 3));  // the cleft down to the mouth
  for (int dx = -4; dx <= 4; ++dx) dot(p, 38 + dx, 55 - (std::abs(dx) > 2), at(Grey, 2));
  for (int dx = -3; dx <= 3; ++dx) dot(p, 38 + dx, 57, at(Grey, 7));  // the chin
  paintEyes(p, 38, 34, 6, Gold, false, at(Grey, 0));
  for (int dx = 3; dx <= 9; ++dx) {  // a hard brow over the eyes
    dot(p, 38 - dx, 31 + (dx > 6), at(Grey, 1));
    dot(p, 38 + dx, 31 + (dx > 6), at(Grey, 1));
  }
  // The hood's rim round the face.
  paintShape(
      p, Foliage,
      [](int x, int y) {
        bool outer = inEllipse(x + 0.5, y + 0.5, 38, 36, 20, 24), inner = inEllipse(x + 0.5, y + 0.5, 38, 38, 16.5, 22);
        return outer && !inner && y < 44;
      },
      [](int x, int y) { return 6 + (x < 38 ? 3 : 0) - y * 0.06; });
  paintBall(p, Gold, 38, 74, 3, 3, 3, 11);                                              // cloak clasp
  for (int i = 0; i < 26; ++i) dot(p, 24 + i, 76 + i / 3, at(Wood, 2 + (i % 3 == 0)));  // the quiver strap
  outlineFigure(p, at(Foliage, 0));
  return p.canvas;
}

Canvas gnomeThief() {
  Painter p = makePainter(77, 88);
  paintBackdrop(p, Stone, 0, 2.6, 3);
  paintBall(p, Wood, 38, 98, 34, 28, 1, 7);                              // leather jerkin
  for (int i = 0; i < 26; ++i) dot(p, 22 + i, 74 + i / 2, at(Wood, 1));  // baldric strap
  for (int i = 0; i < 26; ++i) dot(p, 22 + i, 73 + i / 2, at(Wood, 8));
  paintPolygon(p, Grey, {{38, 3}, {58, 28}, {64, 66}, {12, 66}, {18, 28}}, 0.5, 4.5);  // pointed hood
  paintBall(p, Skin, 22, 44, 4, 6, 3, 9);                                              // big ears
  paintBall(p, Skin, 54, 44, 4, 6, 2, 7);
  paintHead(p, Skin, 38, 44, 14, 15, 0.85, 2, 10.5);
  paintShape(  // the brim of the hood shades the forehead
      p, Grey, [](int x, int y) { return inEllipse(x + 0.5, y + 0.5, 38, 30, 18, 9) && y < 36; },
      [](int x, int y) { return 3.5 - (x - 38) * 0.05 + (y - 30) * 0.1; });
  paintEyes(p, 38, 41, 7, Water, false, at(Skin, 1));
  for (int dx = -2; dx <= 2; ++dx) {  // heavy lids: a sly look
    dot(p, 31 + dx, 40, at(Skin, 3));
    dot(p, 45 + dx, 40, at(Skin, 3));
  }
  paintBall(p, Skin, 38, 48, 5.5, 5, 4, 11.5);  // the big round nose
  dot(p, 36, 46, at(Skin, 11));
  for (int dx = -9; dx <= 9; ++dx) {  // a wide grin with teeth
    int y = 54 + (std::abs(dx) < 7 ? 1 : 0) - (std::abs(dx) > 8 ? 1 : 0);
    dot(p, 38 + dx, y, at(Skin, 1));
    if (std::abs(dx) < 7) dot(p, 38 + dx, y + 1, std::abs(dx) % 3 == 2 ? at(Metal, 6) : at(Metal, 10));
    if (std::abs(dx) < 6) dot(p, 38 + dx, y + 2, at(Skin, 1));
  }
  dot(p, 28, 52, at(Skin, 3));
  dot(p, 48, 52, at(Skin, 3));
  paintBall(p, Metal, 60, 64, 2, 6, 3, 11);  // a dagger hilt at the shoulder
  paintBall(p, Gold, 60, 57, 2, 2, 3, 11);
  outlineFigure(p, at(Stone, 0));
  return p.canvas;
}

Canvas elfAlchemist() {
  Painter p = makePainter(77, 88);
  paintBackdrop(p, Violet, 0, 2.6, 4);
  paintBall(p, Hair, 38, 46, 22, 38, 4, 9.5);  // long fair hair behind
  for (int i = 0; i < 12; ++i) {
    paintStrand(p, Hair, {17.0 + i, 40}, {13.0 + i * 1.3, 88}, -2, 6 + i % 4);
    paintStrand(p, Hair, {59.0 - i, 40}, {63.0 - i * 1.3, 88}, 2, 5 + i % 4);
  }
  paintBall(p, Teal, 38, 98, 34, 28, 1, 9);                     // teal robe
  paintBall(p, Skin, 38, 60, 6, 9, 2, 8);                       // neck
  paintPolygon(p, Skin, {{31, 66}, {45, 66}, {38, 78}}, 3, 9);  // the open collar
  for (int i = 0; i < 12; ++i) {                                // gold trim of the collar
    dot(p, 31 + i / 2, 66 + i, at(Gold, 9));
    dot(p, 45 - i / 2, 66 + i, at(Gold, 7));
  }
  paintBall(p, Teal, 38, 79, 2, 3, 5, 10);  // a phial on a chain
  dot(p, 37, 78, at(Metal, 11));
  paintPolygon(p, Skin, {{26, 36}, {9, 23}, {26, 44}}, 3, 10);  // pointed ears
  paintPolygon(p, Skin, {{50, 36}, {67, 23}, {50, 44}}, 2, 8);
  paintHead(p, Skin, 38, 38, 12.5, 17, 0.68, 3, 11.2);
  paintShape(  // parted fringe
      p, Hair,
      [](int x, int y) { return inEllipse(x + 0.5, y + 0.5, 38, 25, 15, 10) && y < 30 - std::abs(x - 38) / 4; },
      [](int x, int y) { return 10 - std::abs(x - 36) * 0.15 - (y - 20) * 0.1; });
  for (int i = 0; i < 6; ++i) paintStrand(p, Hair, {37.0 - i * 2, 17}, {26.0 - i, 40.0 + i * 2}, -1, 8);
  for (int i = 0; i < 6; ++i) paintStrand(p, Hair, {39.0 + i * 2, 17}, {50.0 + i, 40.0 + i * 2}, 1, 7);
  paintEyes(p, 38, 38, 6, Teal, true, at(Hair, 1));
  for (int dx = 2; dx <= 7; ++dx) {
    dot(p, 38 - dx, 35 - (dx > 4), at(Hair, 4));
    dot(p, 38 + dx, 35 - (dx > 4), at(Hair, 4));
  }
  paintNose(p, Skin, 38, 40, 45, 10, 6);
  paintLips(p, 38, 50, 3, Cloth, 0);
  // Her craft: a round flask of green tincture held up at the lower right.
  paintShape(
      p, Wood, [](int x, int y) { return x >= 60 && x <= 64 && y >= 59 && y <= 62; },
      [](int x, int) { return 8 - (x - 60) * 1.2; });
  paintShape(
      p, Teal, [](int x, int y) { return x >= 60 && x <= 64 && y >= 63 && y <= 72; },
      [](int x, int) { return x == 60   ? 9.5
                              : x == 64 ? 3
                                        : 5.5; });
  paintBall(p, Teal, 62, 79, 9, 8.5, 2, 7.5);
  paintShape(
      p, Foliage, [](int x, int y) { return inEllipse(x + 0.5, y + 0.5, 62, 79, 7.5, 7) && y >= 77; },
      [](int x, int y) { return 10.5 - (y - 77) * 0.45 - std::abs(x - 61) * 0.25; });
  for (int dx = -6; dx <= 6; ++dx) dot(p, 62 + dx, 77, at(Foliage, 11));  // the surface catches the light
  dot(p, 60, 81, at(Foliage, 11));                                        // bubbles
  dot(p, 64, 83, at(Foliage, 11));
  dot(p, 63, 79, at(Foliage, 10));
  dot(p, 56, 75, at(Teal, 10));  // glint on the glass
  dot(p, 57, 74, at(Teal, 10));
  dot(p, 56, 74, colour::White);
  // A dark rim keeps the glass apart from the robe behind it.
  for (int y = 63; y <= 71; ++y) {
    dot(p, 59, y, at(Teal, 0));
    dot(p, 65, y, at(Teal, 0));
  }
  for (int x = 59; x <= 65; ++x) dot(p, x, 58, at(Wood, 0));
  drawEllipse(p.canvas, 62, 79, 9, 9, at(Teal, 0));
  for (int x = 60; x <= 64; ++x) dot(p, x, 70, at(Teal, 5));
  outlineFigure(p, at(Violet, 0));
  return p.canvas;
}

Canvas hobbitMage() {
  Painter p = makePainter(77, 88);
  paintBackdrop(p, Water, 0, 2.6, 5);
  paintBall(p, Violet, 38, 98, 38, 28, 1, 8.5);  // violet robe
  paintBall(p, Violet, 38, 68, 16, 6, 2, 9);     // its rolled collar
  paintBall(p, Skin, 38, 60, 7, 6, 2, 7);        // neck
  for (int i = 0; i < 22; ++i) {                 // curls all round the head
    double a = 3.3 + i * 0.135, r = 16.5;
    paintBall(p, Hair, 38 + std::cos(a) * r, 39 + std::sin(a) * r * 1.05, 4.2, 4.2, 1.5, 7.5);
  }
  for (int i = 0; i < 7; ++i) paintBall(p, Hair, 41 - i * 4.0 + 12, 51 + (i % 2), 3.5, 3.5, 1.5, 6);
  paintHead(p, Skin, 38, 40, 15, 15, 0.92, 3, 11.2);
  for (int i = 0; i < 9; ++i)
    paintBall(p, Hair, 24 + i * 3.5, 25 + (i % 2) * 2, 3.8, 3.8, 2.5, 8.5);  // fringe of curls
  paintShape(                                                                // rosy cheeks
      p, Cloth,
      [](int x, int y) {
        return inEllipse(x + 0.5, y + 0.5, 29, 46, 3.5, 2.2) || inEllipse(x + 0.5, y + 0.5, 47, 46, 3.5, 2.2);
      },
      [](int, int) { return 8.4; });
  paintEyes(p, 38, 40, 6, Wood, true, at(Hair, 0));
  for (int dx = 3; dx <= 8; ++dx) {
    dot(p, 38 - dx, 36 - (dx == 5 || dx == 6), at(Hair, 3));
    dot(p, 38 + dx, 36 - (dx == 5 || dx == 6), at(Hair, 3));
  }
  paintBall(p, Skin, 38, 45, 2.8, 2.4, 5, 11);  // button nose
  paintLips(p, 38, 51, 4, Cloth, 1);
  // A gold star clasp at the collar.
  paintPolygon(p, Gold,
               {{38, 66}, {40, 70}, {44, 70}, {41, 73}, {42, 77}, {38, 75}, {34, 77}, {35, 73}, {32, 70}, {36, 70}}, 4,
               11.5);
  for (int i = 0; i < 6; ++i) dot(p, 12 + i * 10, 82 - (i % 2) * 6, at(Gold, 10));  // stars stitched into the robe
  // A spell of light hovering over her raised palm at the lower left; the light goes on
  // after the dark rim, which would otherwise ring it.
  paintBall(p, Skin, 14, 79, 5.5, 3, 3, 9);
  outlineFigure(p, at(Water, 0));
  paintShape(  // its glow on the air round it
      p, Sky,
      [&p](int x, int y) {
        return std::hypot(x + 0.5 - 14, y + 0.5 - 67) < 8.5 && !p.figure[static_cast<size_t>(y) * 77 + x];
      },
      [](int x, int y) { return 7.5 - std::hypot(x + 0.5 - 14, y + 0.5 - 67) * 0.6; }, false);
  paintBall(p, Sky, 14, 67, 5, 5, 8, 11.8);
  dot(p, 12, 65, colour::White);
  dot(p, 13, 65, colour::White);
  dot(p, 12, 64, colour::White);
  for (int i = 0; i < 6; ++i) {  // sparks thrown off by it
    double a = 0.4 + i * 1.05;
    dot(p, 14 + static_cast<int>(std::lround(std::cos(a) * 11)), 67 + static_cast<int>(std::lround(std::sin(a) * 10)),
        at(Sky, 11));
  }
  return p.canvas;
}

Canvas fairyBishop() {
  Painter p = makePainter(77, 88);
  paintBackdrop(p, Sky, 0, 2.8, 6);
  // Wings behind the shoulders, pale and glassy, with darker veins.
  paintRotatedBall(p, Sky, 15, 40, 17, 8, -0.75, 5, 9.5);
  paintRotatedBall(p, Sky, 61, 40, 17, 8, 0.75, 4.5, 9);
  paintRotatedBall(p, Teal, 14, 66, 12, 6, 0.5, 4, 8);
  paintRotatedBall(p, Teal, 62, 66, 12, 6, -0.5, 3.5, 7.5);
  for (int i = 0; i < 18; ++i) {
    dot(p, 30 - i, 54 - i * 1, at(Sky, 3));
    dot(p, 46 + i, 54 - i * 1, at(Sky, 3));
  }
  paintBall(p, Metal, 38, 98, 32, 27, 4, 11.5);  // white robe
  for (int y = 70; y < 88; ++y) {                // the gold stole
    for (int dx = 0; dx < 4; ++dx) {
      dot(p, 30 + dx - (y - 70) / 6, y, at(Gold, 9 - dx));
      dot(p, 44 + dx + (y - 70) / 6, y, at(Gold, 8 - dx));
    }
  }
  paintBall(p, Skin, 38, 60, 5.5, 8, 4, 9);     // slender neck
  paintBall(p, Hair, 38, 38, 14.5, 15, 6, 11);  // short fair hair
  paintHead(p, Skin, 38, 42, 11.5, 14.5, 0.62, 4.5, 11.8);
  paintPolygon(p, Metal, {{23, 31}, {25, 14}, {38, 1}, {51, 14}, {53, 31}}, 5, 11.5);  // the mitre
  for (int y = 3; y < 31; ++y) dot(p, 38, y, at(Gold, 10)), dot(p, 39, y, at(Gold, 7));
  paintPolygon(p, Gold, {{23, 27}, {53, 27}, {53, 32}, {23, 32}}, 3, 11);
  for (int dx = -2; dx <= 2; ++dx) dot(p, 38 + dx, 12, at(Gold, 11));  // cross on the mitre
  for (int dy = -2; dy <= 3; ++dy) dot(p, 38, 12 + dy, at(Gold, 11));
  for (int x = 26; x <= 50; x += 4) dot(p, x, 29, at(Cloth, 7));  // jewels in the band
  paintEyes(p, 38, 42, 5, Sky, true, at(Hair, 2));
  for (int dx = 2; dx <= 6; ++dx) {
    dot(p, 38 - dx, 39 - (dx > 3), at(Hair, 6));
    dot(p, 38 + dx, 39 - (dx > 3), at(Hair, 6));
  }
  paintNose(p, Skin, 38, 44, 47, 11, 7);
  paintLips(p, 38, 52, 2, Cloth, 0);
  outlineFigure(p, at(Sky, 0));
  return p.canvas;
}

}  // namespace

Canvas drawPortrait(int which) {
  switch (which) {
    case 0:
      return murrikonFighter();
    case 1:
      return wulffionRanger();
    case 2:
      return gnomeThief();
    case 3:
      return elfAlchemist();
    case 4:
      return hobbitMage();
    default:
      return fairyBishop();
  }
}
