// icons_materials.cpp -- the colours the item pictures are painted in.
#include "icons_materials.h"

#include "palette.h"

using namespace colour;

namespace {
// Takes at most ten palette indexes, dark to light, since shades has ten places. A shorter list
// leaves the remaining places at index 0.
Material table(std::initializer_list<uint8_t> shades) {
  Material m{};
  int i = 0;
  for (uint8_t s : shades) m.shades[i++] = s;
  return m;
}

// Ten shades of one ramp in a row, from the first named.
Material run(uint8_t base, int first) {
  Material m{};
  // Uses the levels first to first + 9, so first + 9 must still lie on the ramp. Twelve-shade
  // ramps allow 0 to 2; Teal has eleven shades, so glass() can start at 1 at the latest.
  for (int i = 0; i < 10; ++i) m.shades[i] = shade(base, first + i);
  return m;
}
}  // namespace

Material iron() { return ramp(Metal); }
Material darkIron() { return ramp(Stone); }
Material gold() { return ramp(Gold); }
Material silver() { return table({2, 4, 5, 6, 8, 9, 10, 11, 12, White}); }
Material platinum() { return table({4, 6, 8, shade(Sky, 7), 9, 10, shade(Sky, 10), 11, 12, White}); }
Material wood() { return ramp(Wood); }
// Levels 0 to 9 leave out the two brightest wood shades, which keeps leather darker at the top
// than wood().
Material leather() { return run(Wood, 0); }
Material fur() { return ramp(Hair); }
// Levels 2 to 11 leave out the two darkest earth shades and end on the brightest.
Material linen() { return run(Earth, 2); }
Material bone() {
  return table({shade(Earth, 4), shade(Earth, 6), shade(Earth, 7), shade(Earth, 8), shade(Earth, 9), shade(Earth, 10),
                shade(Earth, 11), shade(Skin, 11), 12, White});
}
Material copper() {
  return table({shade(Fire, 0), shade(Fire, 1), shade(Wood, 5), shade(Fire, 3), shade(Wood, 7), shade(Fire, 5),
                shade(Skin, 7), shade(Fire, 7), shade(Skin, 9), shade(Fire, 9)});
}
Material brass() {
  return table({shade(Hair, 1), shade(Hair, 2), shade(Hair, 4), shade(Hair, 5), shade(Hair, 6), shade(Gold, 6),
                shade(Hair, 8), shade(Gold, 8), shade(Hair, 10), shade(Hair, 11)});
}
Material blood() { return ramp(Cloth); }
Material sapphire() { return ramp(Water); }
Material emerald() { return ramp(Foliage); }
Material violet() { return ramp(Violet); }
Material glass() { return run(Teal, 1); }
Material parchment() {
  // Levels 3 to 11 are nine shades for ten steps, so level 9 stands twice, at digits 6 and 7.
  return table({shade(Earth, 3), shade(Earth, 4), shade(Earth, 5), shade(Earth, 6), shade(Earth, 7), shade(Earth, 8),
                shade(Earth, 9), shade(Earth, 9), shade(Earth, 10), shade(Earth, 11)});
}
Material fire() { return ramp(Fire); }
Material ice() {
  return table({shade(Water, 3), shade(Water, 5), shade(Sky, 5), shade(Sky, 6), shade(Sky, 7), shade(Sky, 8),
                shade(Sky, 9), shade(Sky, 10), shade(Sky, 11), White});
}
// The Dark ramp has eight shades, Dark to Dark + 7; the last two steps come from indexes 3 and 5
// instead of running on past its end.
Material ebony() { return table({Dark, Dark + 1, Dark + 2, Dark + 3, Dark + 4, Dark + 5, Dark + 6, Dark + 7, 3, 5}); }
