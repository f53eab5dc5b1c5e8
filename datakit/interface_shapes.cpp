#include "datakit/interface_shapes.h"

#include <algorithm>
#include <cstdint>

#include "datakit/button_art.h"
#include "datakit/map_screen_buttons.h"

namespace {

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

void PaintMountAll(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintTruck(c, a.x + 2, a.y + a.h - 12, ink);
  for (int k = 0; k < 3; ++k) {
    const int x = a.x + 4 + k * 4;
    c.FillRect(x, a.y + 2, 2, 2, ink.dark);  // heads
    c.FillRect(x, a.y + 5, 2, 4, ink.dark);  // bodies
  }
  c.Arrow(a.x + a.w - 4, a.y + 5, 6, 0, 1, ink.yellow);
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
// fonts drawn on them (font 1 is 8 rows, the small font 9, the large 13),
// and no larger than the places the screens give them.
InterfaceShapeFile MenuBut1() {
  FrameList f(840);
  f.PutAll(0, ButtonFrames(180, 20));   // timed objectives
  // EXIT, NEXT, PREVIOUS, SORT and the map editor menu's buttons: as wide
  // as the editor's two flags above them at 270 and 324, no wider than the
  // encyclopaedia's buttons 100 apart, no taller than its sort screen's 30.
  f.PutAll(5, ButtonFrames(94, 22));
  // List rows: the slot lists stack them 14 pixels apart from x 333, the
  // company screens 15 apart from x 35 beside their details at 270.
  f.PutAll(10, ButtonFrames(232, 14));
  // The small captioned button: the unit roster stacks its ID buttons 14
  // apart with the names 68 to the right and sets EXIT, FIRST and NEXT 65
  // apart; the text pages put Exit 14 below their caption button.
  f.PutAll(20, ButtonFrames(64, 14));
  // The page arrows: the start menu's list puts them at 330, above its
  // buttons at 348.
  f.PutAll(25, ButtonFrames(20, 18, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, -1);
           }));
  f.PutAll(30, ButtonFrames(20, 18, [](Canvas& c, const FaceArea& a, const IconInk& ink) {
             PaintArrow(c, a, ink, 0, 1);
           }));
  // List and label buttons; its height is the fire-mission list's line pitch
  // (21 lines from 30 end above the mission screen's labels at 325) and the
  // encyclopaedia's names stand 14 apart. 130 wide, a fire-mission line
  // with its six icons and delay fits the 306 of the widened panel.
  f.PutAll(40, ButtonFrames(130, 14));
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
  // The shift and cluster buttons stand in a fire-mission line, as high as
  // its label button.
  f.PutAll(10, ButtonFrames(kListIconW, kListIconH, PaintShift));
  f.PutAll(15, ButtonFrames(kListIconW, kListIconH, PaintCluster));
  f.PutAll(20, ButtonFrames(kS, kS, arrow(1, 0)));    // east
  f.PutAll(25, ButtonFrames(kS, kS, arrow(1, 1)));    // south-east
  f.PutAll(30, ButtonFrames(kS, kS, arrow(-1, 0)));   // west
  f.PutAll(35, ButtonFrames(kS, kS, arrow(-1, 1)));   // south-west
  f.PutAll(40, ButtonFrames(kS, kS, arrow(-1, -1)));  // north-west
  f.PutAll(45, ButtonFrames(kS, kS, arrow(1, -1)));   // north-east
  return {"menubut3.shp", f.Take()};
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
  files.push_back({"newbut.shp", MapScreenButtonFrames()});
  files.push_back(Background());
  return files;
}

std::vector<DataFile> InterfaceShapeFiles() {
  std::vector<DataFile> out;
  for (const InterfaceShapeFile& file : BuildInterfaceShapes())
    out.push_back({"game data/graphics/" + file.name, EncodeShapeTable(file.frames)});
  return out;
}
