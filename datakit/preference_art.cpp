#include "datakit/preference_art.h"

#include "datakit/button_art.h"
#include "datakit/canvas.h"

namespace {

constexpr int kW = 640, kH = 480;

// A sunken panel for one group of preferences.
void Panel(Canvas& c, int x, int y, int w, int h) {
  c.FillRect(x, y, w, h, 2);
  c.BevelRing(x - 1, y - 1, w + 2, h + 2, 1, 8);
  c.BevelRing(x - 2, y - 2, w + 4, h + 4, 2, 6);
}

// The background: general preferences top left, player preferences top
// right (with the two nations' columns), realism preferences below.
ShapeFrame Background() {
  Canvas c(kW, kH, 3);
  c.BevelRing(0, 0, kW, kH, 8, 1);
  c.BevelRing(1, 1, kW - 2, kH - 2, 6, 2);
  c.FillRect(64, 3, 510, 18, 0);  // the info line
  Panel(c, 24, 32, 300, 290);
  Panel(c, 330, 32, 290, 320);
  Panel(c, 24, 330, 440, 130);
  return {std::move(c), 0, 0};
}

// A switch, 71 by 29: a lamp and a lever, lit when on.
ShapeFrame Switch(bool on) {
  Canvas c = ButtonFace(71, 29, on ? kButtonPressed : kButtonNormal);
  c.FillRect(8, 9, 12, 11, 1);
  c.FillRect(9, 10, 10, 9, on ? 40 : 4);
  c.FillRect(30, 12, 34, 5, 1);
  c.FillRect(on ? 52 : 30, 8, 12, 13, on ? 9 : 5);
  return {std::move(c), 0, 0};
}

// The value box the numbers are printed in, 50 by 24: the typed-entry
// button sits right after it.
ShapeFrame ValueBox() {
  Canvas c(50, 24, 0);
  c.BevelRing(0, 0, 50, 24, 1, 8);
  return {std::move(c), 0, 0};
}

// A level picture, 64 by 20: minus on the left, plus on the right and five
// bars, `level` + 1 of them lit.
ShapeFrame Level(int level) {
  Canvas c = ButtonFace(64, 20, kButtonNormal);
  const IconInk ink = InkFor(kButtonNormal);
  PaintSign(c, 8, 10, 3, ink, false);
  PaintSign(c, 55, 10, 3, ink, true);
  for (int b = 0; b < 5; ++b) {
    const int h = 4 + 2 * b;
    c.FillRect(16 + 6 * b, 16 - h, 4, h, b <= level ? 40 : 4);
  }
  return {std::move(c), 0, 0};
}

// The typed-entry button, 14 by 22: a keyboard key.
void PaintKey(Canvas& c, const FaceArea& a, const IconInk& ink) {
  c.FrameRect(a.x + 1, a.y + a.h / 2 - 3, a.w - 2, 7, ink.dark);
  c.FillRect(a.x + 3, a.y + a.h / 2 - 1, a.w - 6, 2, ink.yellow);
}

}  // namespace

std::vector<DataFile> PreferenceArtFiles() {
  FrameList f(26);
  f.Put(0, Background());
  f.Put(1, Switch(false));
  f.Put(2, Switch(true));
  f.Put(3, ValueBox());
  f.PutAll(4, ButtonFrames(12, 12, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, -1);
           }));
  f.PutAll(9, ButtonFrames(12, 12, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, 1);
           }));
  for (int level = 0; level < 5; ++level) f.Put(14 + level, Level(level));
  f.PutAll(21, ButtonFrames(14, 22, PaintKey));
  std::vector<DataFile> files;
  files.push_back({"game data/graphics/pref.shp", EncodeShapeTable(f.Take())});
  return files;
}
