// The pictures that the map rules put on map-object rows and unit rows are
// painted in the starter icon files: craters, rubble and fires, dragon's
// teeth, minefields, wire and wrecks (file 14), the infantry figures of the
// five figure sets, the gun crews and the victory flags.
#include <gtest/gtest.h>

#include <vector>

#include "datakit/unit_art.h"

namespace {

int PaintedPixels(const std::vector<ShapeFrame>& file, int frame) {
  if (frame < 0 || frame >= static_cast<int>(file.size())) return -1;
  const Canvas& c = file[static_cast<size_t>(frame)].pixels;
  int n = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) n += c.At(x, y) != Canvas::kClear;
  return n;
}

// A picture code c on a map-object row is frame c % 100 of file c / 100; on
// a unit's own row frame c % 100 + 1.
void ExpectPainted(int code, bool unitRow) {
  const std::vector<ShapeFrame> file = BuildIconFile(code / 100);
  const int frame = code % 100 + (unitRow ? 1 : 0);
  EXPECT_GT(PaintedPixels(file, frame), 4) << "code " << code << " frame " << frame;
}

TEST(MapRulesArt, MarkersWrecksAndFires) {
  for (int code = 1400; code <= 1424; ++code) ExpectPainted(code, false);  // ground damage, teeth
  for (int code = 1426; code <= 1429; ++code) ExpectPainted(code, false);  // minefields
  for (int code = 1448; code <= 1469; ++code) ExpectPainted(code, false);  // ruins, fires, wrecks
  ExpectPainted(1483, false);
  ExpectPainted(1491, false);
}

TEST(MapRulesArt, StrengthFiguresCrewsAndFlags) {
  for (int base : {1000, 1100, 1200, 1300, 5500}) {
    for (int frame = 0; frame <= 36; frame += 3) ExpectPainted(base + frame, true);
    for (int frame : {42, 51, 54, 57, 60}) ExpectPainted(base + frame, true);
  }
  for (int base : {2800, 2900, 3000, 3100, 5600})
    for (int frame : {0, 3, 6, 9}) ExpectPainted(base + frame, true);
  for (int emblem = 0; emblem < 100; ++emblem) ExpectPainted(9500 + emblem, false);
}

}  // namespace
