#include "datakit/interface_shapes.h"

#include <algorithm>
#include <cstdint>

#include "datakit/button_art.h"

namespace {

// A frame no screen draws: one clear pixel, so that the numbers after it
// stay where the game expects them.
ShapeFrame Spare() { return ShapeFrame{Canvas(1, 1), 0, 0}; }

// A table being filled frame by frame; gaps are spare frames.
class FrameList {
 public:
  explicit FrameList(int count) : frames_(static_cast<size_t>(count), Spare()) {}
  void Put(int at, ShapeFrame f) { frames_.at(static_cast<size_t>(at)) = std::move(f); }
  void PutAll(int first, std::vector<ShapeFrame> fs) {
    for (size_t i = 0; i < fs.size(); ++i) Put(first + static_cast<int>(i), std::move(fs[i]));
  }
  std::vector<ShapeFrame> Take() { return std::move(frames_); }

 private:
  std::vector<ShapeFrame> frames_;
};

// --- Icons -----------------------------------------------------------------

void PaintMine(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = a.x + a.w / 2 - 3, cy = a.y + a.h / 2 + 1;
  c.Line(cx - 6, cy, cx + 6, cy, ink.dark);
  c.Line(cx, cy - 6, cx, cy + 6, ink.dark);
  c.Line(cx - 4, cy - 4, cx + 4, cy + 4, ink.dark);
  c.Line(cx - 4, cy + 4, cx + 4, cy - 4, ink.dark);
  c.FillDisc(cx, cy, 4, ink.dark);
  c.FillDisc(cx, cy, 3, ink.red);
  c.Plot(cx - 1, cy - 1, ink.light);
}

void PaintTeeth(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int base = a.y + a.h - 4, left = a.x + 1;
  for (int k = 0; k < 3; ++k) {
    const int x = left + k * 6;
    c.FillTriangle(x, base, x + 5, base, x + 2, base - 9 + (k % 2) * 2, ink.dark);
    c.FillTriangle(x + 1, base - 1, x + 4, base - 1, x + 2, base - 7 + (k % 2) * 2, ink.light);
  }
  c.FillRect(a.x, base + 1, 19, 1, ink.dark);
}

void PaintTrench(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // A zigzag trench line seen from above, with its parapet.
  const int y = a.y + a.h / 2 + 2, x0 = a.x + 1;
  const int pts[][2] = {{0, 0}, {4, -5}, {8, 0}, {12, -5}, {16, 0}, {19, -4}};
  for (int i = 0; i + 1 < 6; ++i) {
    c.ThickLine(x0 + pts[i][0], y + pts[i][1] + 1, x0 + pts[i + 1][0], y + pts[i + 1][1] + 1, ink.dark);
    c.Line(x0 + pts[i][0], y + pts[i][1] - 1, x0 + pts[i + 1][0], y + pts[i + 1][1] - 1, ink.yellow);
  }
}

void PaintWire(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int y = a.y + a.h / 2 + 1, x0 = a.x + 1;
  c.FillRect(x0, y - 4, 1, 9, ink.dark);
  c.FillRect(x0 + 18, y - 4, 1, 9, ink.dark);
  for (int k = 0; k < 3; ++k) c.Circle(x0 + 3 + k * 6, y, 3, ink.dark);
  c.Line(x0, y - 4, x0 + 18, y - 4, ink.dark);
}

void PaintCross(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int s = std::min(a.w, a.h) - 6;
  const int x = a.x + (a.w - s) / 2, y = a.y + (a.h - s) / 2;
  c.ThickLine(x + 1, y + 1, x + s + 1, y + s + 1, ink.dark);
  c.ThickLine(x + s + 1, y + 1, x + 1, y + s + 1, ink.dark);
  c.ThickLine(x, y, x + s, y + s, ink.red);
  c.ThickLine(x + s, y, x, y + s, ink.red);
}

// A truck seen from the side.
void PaintTruck(Canvas& c, int x, int y, const IconInk& ink) {
  c.FillRect(x, y, 12, 7, ink.dark);
  c.FillRect(x + 1, y + 1, 10, 5, ink.green);
  c.FillRect(x + 12, y + 2, 5, 5, ink.dark);
  c.FillRect(x + 13, y + 3, 2, 2, ink.light);
  c.FillDisc(x + 3, y + 8, 2, ink.dark);
  c.FillDisc(x + 13, y + 8, 2, ink.dark);
}

void PaintMountAll(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintTruck(c, a.x + 2, a.y + a.h - 12, ink);
  for (int k = 0; k < 3; ++k) {
    const int x = a.x + 4 + k * 4;
    c.FillRect(x, a.y + 2, 2, 2, ink.dark);  // heads
    c.FillRect(x, a.y + 5, 2, 4, ink.dark);  // bodies
  }
  c.Arrow(a.x + a.w - 4, a.y + 5, 6, 0, 1, ink.yellow);
}

void PaintLoad(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintTruck(c, a.x + 2, a.y + a.h - 12, ink);
  c.FillRect(a.x + 4, a.y + 3, 6, 5, ink.dark);
  c.FillRect(a.x + 5, a.y + 4, 4, 3, ink.yellow);
  c.Arrow(a.x + 15, a.y + 5, 7, 1, 0, ink.dark);
}

void PaintRing(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  c.Circle(cx, cy, 7, ink.dark);
  c.Circle(cx, cy, 4, ink.dark);
  c.FillDisc(cx, cy, 2, ink.red);
}

void PaintBoxes(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = a.x + a.w / 2 - 8, y = a.y + a.h / 2 - 6;
  for (int k = 0; k < 3; ++k) {
    c.FillRect(x + k * 3, y + k * 3, 10, 7, ink.dark);
    c.FillRect(x + k * 3 + 1, y + k * 3 + 1, 8, 5, k == 2 ? ink.yellow : ink.light);
  }
}

void PaintFind(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintMagnifier(c, a, ink, 0);
  // A small unit marker beside the glass: what is being looked for.
  const int x = a.x + a.w - 9, y = a.y + 2;
  c.FillRect(x, y, 8, 6, ink.dark);
  c.FillRect(x + 1, y + 1, 6, 4, ink.yellow);
}

void PaintShift(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // Four short arrows out from the middle: the fire mission moves.
  const int cx = a.x + (a.w - 1) / 2, cy = a.y + (a.h - 1) / 2;
  c.FillRect(cx - 1, cy - 1, 3, 3, ink.red);
  c.FillTriangle(cx, a.y, cx - 2, a.y + 2, cx + 2, a.y + 2, ink.dark);
  c.FillTriangle(cx, a.y + a.h - 1, cx - 2, a.y + a.h - 3, cx + 2, a.y + a.h - 3, ink.dark);
  c.FillTriangle(a.x, cy, a.x + 2, cy - 2, a.x + 2, cy + 2, ink.dark);
  c.FillTriangle(a.x + a.w - 1, cy, a.x + a.w - 3, cy - 2, a.x + a.w - 3, cy + 2, ink.dark);
}

void PaintCluster(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int pts[][2] = {{2, 2}, {6, 1}, {1, 6}, {5, 5}, {8, 4}, {3, 8}, {7, 8}};
  for (const auto& p : pts) {
    c.FillRect(a.x + p[0], a.y + p[1], 2, 2, ink.dark);
    c.Plot(a.x + p[0], a.y + p[1], ink.yellow);
  }
}

// --- Files -------------------------------------------------------------------

// The arrow pointer; its hot spot is the tip at 0, 0.
InterfaceShapeFile Mouse() {
  static const char* const kArrow[] = {
      "X           ", "XX          ", "XOX         ", "XOOX        ", "XOOOX       ", "XOOOOX      ",
      "XOOOOOX     ", "XOOOOOOX    ", "XOOOOOOOX   ", "XOOOOOOOOX  ", "XOOOOOXXXXX ", "XOOXOOX     ",
      "XOX XOOX    ", "XX  XOOX    ", "X    XOOX   ", "     XOOX   ", "      XX    ",
  };
  Canvas c(12, 17);
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 12; ++x) {
      const char k = kArrow[y][x];
      if (k == 'X') c.Plot(x, y, 1);
      if (k == 'O') c.Plot(x, y, 11);
    }
  return {"mouse.shp", {ShapeFrame{std::move(c), 0, 0}}};
}

// A magnifying glass on a clear ground.
InterfaceShapeFile Zumuz() {
  Canvas c(16, 16);
  PaintMagnifier(c, {0, 0, 16, 16}, InkFor(kButtonNormal), +1);
  return {"zumuz.shp", {ShapeFrame{std::move(c), 0, 0}}};
}

// Build-screen icons: minefield, dragon's teeth, trench and wire, each with
// a plus and a minus. The icons are four frames apart, so an icon's fifth
// state is the next icon's first; only the last one has its own inert frame.
InterfaceShapeFile PzBut() {
  constexpr int kW = 30, kH = 28;
  FrameList f(177);
  using Paint = void (*)(Canvas&, const FaceArea&, const IconInk&);
  const Paint kinds[] = {PaintMine, PaintTeeth, PaintTrench, PaintWire};
  int frame = 144;
  for (Paint kind : kinds)
    for (bool plus : {true, false}) {
      IconPainter icon = [kind, plus](Canvas& c, const FaceArea& a, const IconInk& ink) {
        kind(c, a, ink);
        PaintSign(c, a.x + a.w - 5, a.y + 4, 3, ink, plus);
      };
      f.PutAll(frame, ButtonFrames(kW, kH, icon, frame == 172 ? 5 : 4));
      frame += 4;
    }
  return {"pzbut.shp", f.Take()};
}

// Unit information icons: kill tallies and experience badges, drawn from
// their top-left corner.
InterfaceShapeFile ActMenu() {
  FrameList f(11);
  const IconInk ink = InkFor(kButtonNormal);
  {  // 4: ten kills, a silver star
    Canvas c(12, 12);
    c.FillTriangle(5, 0, 0, 9, 11, 9, 1);
    c.FillTriangle(5, 11, 0, 3, 11, 3, 1);
    c.FillTriangle(5, 2, 2, 8, 9, 8, 10);
    c.FillTriangle(5, 9, 2, 4, 9, 4, 10);
    f.Put(4, {std::move(c), 0, 0});
  }
  {  // 5: one kill, a small red bar
    Canvas c(5, 8, 1);
    c.FillRect(1, 1, 3, 6, ink.red);
    c.FillRect(1, 1, 1, 6, 11);
    f.Put(5, {std::move(c), 0, 0});
  }
  // 6..9: experience from green to veteran, one to three chevrons and a star.
  for (int grade = 0; grade < 4; ++grade) {
    Canvas c(24, 14, 2);
    c.FrameRect(0, 0, 24, 14, grade == 3 ? ink.red : 5);
    const int count = grade == 0 ? 1 : std::min(grade + 1, 3);
    const int colour = grade == 0 ? 8 : ink.yellow;
    for (int k = 0; k < count; ++k) {
      const int y = 3 + k * 3 + (3 - count) * 2;
      c.Line(4, y, 11, y + 4, colour);
      c.Line(12, y + 4, 19, y, colour);
      c.Line(4, y + 1, 11, y + 5, 1);
      c.Line(12, y + 5, 19, y + 1, 1);
    }
    if (grade == 3) {
      c.FillRect(20, 2, 3, 3, ink.yellow);
      c.FillRect(1, 2, 3, 3, ink.yellow);
    }
    f.Put(6 + grade, {std::move(c), 0, 0});
  }
  {  // 10: a hundred kills, a gold medal
    Canvas c(12, 12);
    c.FillDisc(5, 6, 5, 1);
    c.FillDisc(5, 6, 4, ink.yellow);
    c.FillDisc(5, 6, 1, ink.red);
    c.FillRect(3, 0, 5, 2, ink.red);
    f.Put(10, {std::move(c), 0, 0});
  }
  return {"actmenu.shp", f.Take()};
}

// The standard buttons of most screens. Captioned buttons are plain faces:
// the screens write the captions on them. Faces are a little taller than the
// fonts drawn on them (font 1 is 10 rows, the large font 13).
InterfaceShapeFile MenuBut1() {
  FrameList f(840);
  f.PutAll(0, ButtonFrames(180, 20));   // timed objectives
  f.PutAll(5, ButtonFrames(80, 20));    // EXIT, NEXT, PREVIOUS, SORT
  f.PutAll(10, ButtonFrames(300, 18));  // list rows
  f.PutAll(20, ButtonFrames(72, 18));   // small captioned button
  f.PutAll(25, ButtonFrames(20, 20, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, -1);
           }));
  f.PutAll(30, ButtonFrames(20, 20, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, 1);
           }));
  f.PutAll(40, ButtonFrames(150, 16));  // list and label buttons; its height is a line pitch
  // 45 sits under the previous-page button and 46 over the next-page one:
  // small arrows on a clear ground.
  for (int k = 0; k < 2; ++k) {
    Canvas c(12, 7);
    const bool up = k == 0;
    const int tip = up ? 0 : 6, base = up ? 6 : 0;
    c.FillTriangle(5, tip, 0, base, 11, base, 1);
    c.FillTriangle(5, tip + (up ? 2 : -2), 2, base + (up ? -1 : 1), 9, base + (up ? -1 : 1), 11);
    f.Put(45 + k, {std::move(c), 0, 0});
  }
  // Map-screen icon buttons, the same art and numbers as in the map screens'
  // own set, for the load screen: find unit, two spare commands, mount all,
  // load, zoom in, zoom out, cancel.
  constexpr int kW = 30, kH = 28;
  f.PutAll(455, ButtonFrames(kW, kH, PaintFind));
  f.PutAll(460, ButtonFrames(kW, kH, PaintRing));
  f.PutAll(465, ButtonFrames(kW, kH, PaintBoxes));
  f.PutAll(470, ButtonFrames(kW, kH, PaintMountAll));
  f.PutAll(770, ButtonFrames(kW, kH, PaintLoad));
  f.PutAll(810, ButtonFrames(kW, kH, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintMagnifier(c, a, ink, +1);
           }));
  f.PutAll(815, ButtonFrames(kW, kH, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintMagnifier(c, a, ink, -1);
           }));
  f.PutAll(835, ButtonFrames(kW, kH, PaintCross));
  return {"menubut1.shp", f.Take()};
}

InterfaceShapeFile MenuBut2() { return {"menubut2.shp", ButtonFrames(100, 16)}; }

// Picker buttons: the shift and cluster buttons of the fire-mission list and
// the air-zone arrows round the minimap. Every arrow is as big as frames 0
// and 5, whose widths place the others.
InterfaceShapeFile MenuBut3() {
  constexpr int kS = 16;
  FrameList f(50);
  auto arrow = [](int dx, int dy) {
    return [dx, dy](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintArrow(c, a, ink, dx, dy); };
  };
  f.PutAll(0, ButtonFrames(kS, kS, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintDoubleArrow(c, a, ink, true);
           }));
  f.PutAll(5, ButtonFrames(kS, kS, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintDoubleArrow(c, a, ink, false);
           }));
  f.PutAll(10, ButtonFrames(kS, kS, PaintShift));
  f.PutAll(15, ButtonFrames(kS, kS, PaintCluster));
  f.PutAll(20, ButtonFrames(kS, kS, arrow(1, 0)));    // east
  f.PutAll(25, ButtonFrames(kS, kS, arrow(1, 1)));    // south-east
  f.PutAll(30, ButtonFrames(kS, kS, arrow(-1, 0)));   // west
  f.PutAll(35, ButtonFrames(kS, kS, arrow(-1, 1)));   // south-west
  f.PutAll(40, ButtonFrames(kS, kS, arrow(-1, -1)));  // north-west
  f.PutAll(45, ButtonFrames(kS, kS, arrow(1, -1)));   // north-east
  return {"menubut3.shp", f.Take()};
}

// A floppy disc: the save button.
void PaintDisc(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int s = std::min(a.w, a.h) - 6, x = a.x + (a.w - s) / 2, y = a.y + (a.h - s) / 2;
  c.FillRect(x, y, s, s, ink.blue);
  c.FrameRect(x, y, s, s, ink.dark);
  c.FillRect(x + s / 4, y + 1, s / 2, s / 3, ink.light);      // the shutter
  c.FillRect(x + s / 5, y + s / 2 + 1, 3 * s / 5, s / 2 - 2, ink.light);  // the label
}

// Three hills under a sun: the generate button.
void PaintNewMap(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int base = a.y + a.h - 4;
  c.FillDisc(a.x + a.w - 7, a.y + 5, 3, ink.yellow);
  c.FillTriangle(a.x + 3, base, a.x + 10, a.y + 8, a.x + 17, base, ink.green);
  c.FillTriangle(a.x + 11, base, a.x + 17, a.y + 11, a.x + a.w - 3, base, ink.green);
  c.Line(a.x + 3, base, a.x + 10, a.y + 8, ink.dark);
  c.Line(a.x + 10, a.y + 8, a.x + 17, base, ink.dark);
  c.Line(a.x + 2, base + 1, a.x + a.w - 3, base + 1, ink.dark);
}

// An "i" on a disc: information about the unit.
void PaintInfo(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  c.FillDisc(cx, cy, 8, ink.blue);
  c.FillRect(cx - 1, cy - 5, 3, 2, ink.light);
  c.FillRect(cx - 1, cy - 2, 3, 7, ink.light);
}

// A parachute over its load: pick a landing zone.
void PaintParachute(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = a.x + a.w / 2, top = a.y + 3;
  for (int r = 0; r < 5; ++r) c.FillRect(cx - 8 + r, top + r, 17 - 2 * r, 1, ink.green);
  c.FillRect(cx - 9, top + 5, 19, 1, ink.dark);
  c.Line(cx - 9, top + 5, cx - 1, top + 14, ink.dark);
  c.Line(cx + 9, top + 5, cx + 1, top + 14, ink.dark);
  c.FillRect(cx - 2, top + 14, 5, 4, ink.dark);
}

// An eye: pick an area to observe.
void PaintEye(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = a.x + a.w / 2, cy = a.y + a.h / 2;
  c.Line(cx - 10, cy, cx, cy - 6, ink.dark);
  c.Line(cx, cy - 6, cx + 10, cy, ink.dark);
  c.Line(cx - 10, cy, cx, cy + 6, ink.dark);
  c.Line(cx, cy + 6, cx + 10, cy, ink.dark);
  c.FillDisc(cx, cy, 4, ink.blue);
  c.FillDisc(cx, cy, 2, ink.dark);
}

// The map screens' button set. The map generator uses the Help text button
// (20), zoom in and out (300, 305), quit (440), save (445) and generate (850),
// the air lists of the mission screen 505, 535, 916 and 921; the other
// numbers are spare until their screens paint them.
InterfaceShapeFile NewBut() {
  constexpr int kW = 30, kH = 28;
  FrameList f(1086);
  f.PutAll(20, ButtonFrames(72, 18));  // captioned text button
  f.PutAll(300, ButtonFrames(kW, kH, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintMagnifier(c, a, ink, +1);
           }));
  f.PutAll(305, ButtonFrames(kW, kH, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintMagnifier(c, a, ink, -1);
           }));
  f.PutAll(440, ButtonFrames(kW, kH, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, -1, 0);
           }));
  f.PutAll(445, ButtonFrames(kW, kH, PaintDisc));
  // The air lists of the mission screen: unit information, cancel the
  // zone, pick a landing zone, pick an area to observe.
  f.PutAll(505, ButtonFrames(kW, kH, PaintInfo));
  f.PutAll(535, ButtonFrames(kW, kH, PaintCross));
  f.PutAll(916, ButtonFrames(kW, kH, PaintParachute));
  f.PutAll(921, ButtonFrames(kW, kH, PaintEye));
  f.PutAll(850, ButtonFrames(kW, kH, PaintNewMap));
  return {"newbut.shp", f.Take()};
}

// A dark slate tile, 64 by 64. Each pixel's shade comes from a hash of its
// place in the tile, so the tiles join without a seam.
InterfaceShapeFile Background() {
  constexpr int kS = 64;
  Canvas c(kS, kS);
  for (int y = 0; y < kS; ++y)
    for (int x = 0; x < kS; ++x) {
      uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
      h = (h ^ (h >> 13)) * 1274126177u;
      h ^= h >> 16;
      int shade = 3;
      if ((h & 7) == 0) shade = 2;
      if ((h & 15) == 1) shade = 4;
      // Faint diagonal grain, every eighth diagonal; 64 is a multiple of 8.
      if (((x + y) & 7) == 0 && (h & 3) != 0) shade = 4;
      c.Plot(x, y, shade);
    }
  return {"Background.shp", {ShapeFrame{std::move(c), 0, 0}}};
}

}  // namespace

std::vector<InterfaceShapeFile> BuildInterfaceShapes() {
  std::vector<InterfaceShapeFile> files;
  files.push_back(Mouse());
  files.push_back(Zumuz());
  files.push_back(PzBut());
  files.push_back(MenuBut1());
  files.push_back(MenuBut2());
  files.push_back(MenuBut3());
  files.push_back(ActMenu());
  files.push_back(NewBut());
  files.push_back(Background());
  return files;
}

std::vector<DataFile> InterfaceShapeFiles() {
  std::vector<DataFile> out;
  for (const InterfaceShapeFile& file : BuildInterfaceShapes())
    out.push_back({"game data/graphics/" + file.name, EncodeShapeTable(file.frames)});
  return out;
}
