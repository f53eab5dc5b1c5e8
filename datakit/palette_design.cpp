#include "datakit/palette_design.h"

#include <algorithm>

namespace {

struct Rgb {
  int r, g, b;
};

void Put(uint8_t* p, int i, Rgb c) {
  p[i * 3] = static_cast<uint8_t>(std::clamp(c.r, 0, 255));
  p[i * 3 + 1] = static_cast<uint8_t>(std::clamp(c.g, 0, 255));
  p[i * 3 + 2] = static_cast<uint8_t>(std::clamp(c.b, 0, 255));
}

Rgb Mix(Rgb a, Rgb b, int step, int steps) {
  return {a.r + (b.r - a.r) * step / steps, a.g + (b.g - a.g) * step / steps, a.b + (b.b - a.b) * step / steps};
}

// Sixteen entries from one colour to another.
void Ramp(uint8_t* p, int first, Rgb from, Rgb to, int count = 16) {
  for (int k = 0; k < count; ++k) Put(p, first + k, Mix(from, to, k, count - 1));
}

}  // namespace

void BuildGamePalette(uint8_t p[768]) {
  Put(p, 0, {0, 0, 0});
  for (int i = 1; i <= 11; ++i) {
    int v = 23 + (255 - 23) * (i - 1) / 10;
    Put(p, i, {v, v, v});
  }
  Put(p, 12, {75, 75, 151});
  Put(p, 13, {43, 207, 51});
  Put(p, 14, {255, 220, 0});
  Put(p, 15, {210, 0, 0});

  // Art colours. Sand and earth, then grass and woods, then greens for the
  // minimap height steps, browns, then the bright band that stands in for
  // the inks 240..255 when a rectangle is dimmed.
  Ramp(p, 16, {227, 203, 147}, {120, 96, 56});     // sand, dry earth
  Ramp(p, 32, {40, 72, 24}, {200, 226, 120});      // woods to light grass
  Put(p, 40, {150, 240, 110});                     // bright green ink
  Ramp(p, 48, {170, 130, 80}, {70, 44, 20});       // browns: fields, roofs, wood
  Ramp(p, 64, {239, 171, 35}, {255, 240, 200});    // like 240..255
  Put(p, 67, {255, 200, 90});                      // ink
  Put(p, 77, {255, 236, 180});                     // ink
  Ramp(p, 80, {120, 120, 116}, {230, 228, 220});   // stone, concrete
  Put(p, 83, {20, 20, 24});                        // shadow
  Ramp(p, 96, {150, 40, 30}, {250, 150, 130}, 8);  // brick, red roofs
  Put(p, 99, {255, 160, 160});                     // ink
  Put(p, 100, {255, 255, 160});                    // ink
  Ramp(p, 104, {60, 90, 150}, {170, 200, 240}, 8); // vehicles, skies, marks

  // Cycled ranges: 112..116 and 120..127 water, 117..119 fire.
  Ramp(p, 112, {40, 80, 160}, {90, 140, 210}, 5);
  Put(p, 117, {255, 120, 20});
  Put(p, 118, {255, 210, 60});
  Put(p, 119, {230, 60, 10});
  Ramp(p, 120, {30, 70, 150}, {140, 190, 240}, 8);
  Put(p, 125, {170, 220, 255});  // ink

  // Darker copies: a marked hex maps i to i + 112.
  for (int i = 16; i < 128; ++i)
    Put(p, i + 112, {p[i * 3] * 55 / 100, p[i * 3 + 1] * 55 / 100, p[i * 3 + 2] * 55 / 100});

  // Inks and effects: 240 the commander ink, 241..243 further inks,
  // 244..249 and 250..255 cycled flashes, 245 black, 255 the key colour.
  Put(p, 240, {239, 171, 35});
  Put(p, 241, {255, 230, 120});
  Put(p, 242, {180, 255, 180});
  Put(p, 243, {200, 220, 255});
  Ramp(p, 244, {255, 90, 0}, {255, 230, 80}, 6);
  Put(p, 245, {0, 0, 0});
  Ramp(p, 250, {255, 255, 255}, {200, 60, 20}, 6);
  Put(p, 255, {175, 167, 159});
}
