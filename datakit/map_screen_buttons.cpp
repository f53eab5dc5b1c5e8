#include "datakit/map_screen_buttons.h"

#include <algorithm>

#include "datakit/button_art.h"
#include "datakit/deploy_screen_buttons.h"
#include "datakit/map_edit_buttons.h"

namespace {

constexpr int kW = 30, kH = 28;  // the icon buttons of the map screens' panels

int CentreX(const FaceArea& a) { return a.x + (a.w - 1) / 2; }
int CentreY(const FaceArea& a) { return a.y + (a.h - 1) / 2; }

// A unit marker: a small framed box, the map's counter.
void PaintCounter(Canvas& c, int x, int y, const IconInk& ink) {
  c.FillRect(x, y, 9, 7, ink.dark);
  c.FillRect(x + 1, y + 1, 7, 5, ink.yellow);
  c.Line(x + 2, y + 2, x + 6, y + 4, ink.dark);
  c.Line(x + 2, y + 4, x + 6, y + 2, ink.dark);
}

// A headquarters pennant on its staff.
void PaintPennant(Canvas& c, int x, int y, int colour, const IconInk& ink) {
  c.FillRect(x, y, 1, 12, ink.dark);
  c.FillTriangle(x + 1, y, x + 9, y + 3, x + 1, y + 6, colour);
  c.Line(x + 1, y, x + 9, y + 3, ink.dark);
  c.Line(x + 9, y + 3, x + 1, y + 6, ink.dark);
}

// A small arrow beside an icon, pointing along dx, dy.
void SideArrow(Canvas& c, int cx, int cy, int dx, int dy, const IconInk& ink) {
  c.Arrow(cx + 1, cy + 1, 7, dx, dy, ink.dark);
  c.Arrow(cx, cy, 7, dx, dy, ink.light);
}

void PaintPreviousUnit(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintCounter(c, a.x + a.w - 11, CentreY(a) - 3, ink);
  SideArrow(c, a.x + 5, CentreY(a), -1, 0, ink);
}

void PaintNextUnit(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintCounter(c, a.x + 2, CentreY(a) - 3, ink);
  SideArrow(c, a.x + a.w - 6, CentreY(a), 1, 0, ink);
}

void PaintQuestion(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = CentreX(a) - 3, y = a.y + 3;
  for (int pass = 0; pass < 2; ++pass) {
    const int o = pass == 0 ? 1 : 0, col = pass == 0 ? ink.dark : ink.yellow;
    c.ThickLine(x + o, y + 2 + o, x + 2 + o, y + o, col);
    c.ThickLine(x + 2 + o, y + o, x + 5 + o, y + o, col);
    c.ThickLine(x + 6 + o, y + 1 + o, x + 6 + o, y + 4 + o, col);
    c.ThickLine(x + 6 + o, y + 5 + o, x + 3 + o, y + 8 + o, col);
    c.ThickLine(x + 3 + o, y + 9 + o, x + 3 + o, y + 11 + o, col);
    c.FillRect(x + 3 + o, y + 14 + o, 2, 2, col);
  }
}

void PaintNextHeadquarters(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintPennant(c, a.x + 3, a.y + 3, ink.red, ink);
  SideArrow(c, a.x + a.w - 6, CentreY(a) + 3, 1, 0, ink);
}

void PaintHeadquarters(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintPennant(c, CentreX(a) - 4, a.y + 2, ink.red, ink);
  c.FillRect(CentreX(a) - 7, a.y + a.h - 6, 14, 3, ink.dark);
}

// The highest y offset of a circle of radius r at x offset dx.
int ArcHeight(int r, int dx) {
  int h = 0;
  while ((h + 1) * (h + 1) + dx * dx <= r * r) ++h;
  return h;
}

// Three quarter circles from a gun's muzzle: how far the unit fires.
void PaintFireRange(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = a.x + 3, y = a.y + a.h - 5;
  c.FillRect(x - 1, y - 1, 3, 3, ink.dark);
  for (int r = 6; r <= 18; r += 6)
    for (int dx = 0; dx <= r; ++dx) {
      const int h = ArcHeight(r, dx), colour = r == 18 ? ink.red : ink.light;
      c.Plot(x + dx, y - h, colour);
      c.Plot(x + h, y - dx, colour);
    }
}

// A shell falling on a burst: artillery missions.
void PaintBombard(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), base = a.y + a.h - 5;
  for (int k = 0; k < 8; ++k) {
    const int dx = (k % 4) * 3 - 5, h = k < 4 ? 4 + k : 10 - k;
    c.Line(cx, base, cx + dx, base - h, k % 2 ? ink.red : ink.yellow);
  }
  c.FillRect(a.x + 4, a.y + 2, 3, 6, ink.dark);
  c.FillTriangle(a.x + 3, a.y + 8, a.x + 7, a.y + 8, a.x + 5, a.y + 11, ink.dark);
}

// A chevron pointing up: rally, the unit gathers its nerve.
void PaintRally(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), y = a.y + 4;
  for (int k = 0; k < 2; ++k) {
    const int yy = y + k * 7;
    c.ThickLine(cx - 7, yy + 7, cx, yy, k == 0 ? ink.green : ink.light);
    c.ThickLine(cx, yy, cx + 7, yy + 7, k == 0 ? ink.green : ink.light);
  }
}

// A muzzle flash: fire.
void PaintFire(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a) + 3, cy = CentreY(a);
  c.FillRect(a.x + 2, cy - 1, 9, 3, ink.dark);
  c.FillTriangle(cx - 4, cy - 6, cx + 8, cy, cx - 4, cy + 6, ink.red);
  c.FillTriangle(cx - 3, cy - 3, cx + 4, cy, cx - 3, cy + 3, ink.yellow);
}

// Cross hairs: a target.
void PaintCrossHairs(Canvas& c, const FaceArea& a, const IconInk& ink, int r) {
  const int cx = CentreX(a), cy = CentreY(a);
  c.Circle(cx, cy, r, ink.dark);
  c.Line(cx - r - 2, cy, cx - 2, cy, ink.dark);
  c.Line(cx + 2, cy, cx + r + 2, cy, ink.dark);
  c.Line(cx, cy - r - 2, cx, cy - 2, ink.dark);
  c.Line(cx, cy + 2, cx, cy + r + 2, ink.dark);
  c.Plot(cx, cy, ink.red);
}

void PaintTarget(Canvas& c, const FaceArea& a, const IconInk& ink) { PaintCrossHairs(c, a, ink, 7); }

void PaintSelectTarget(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintCrossHairs(c, a, ink, 6);
  c.ThickLine(a.x + a.w - 9, a.y + a.h - 6, a.x + a.w - 6, a.y + a.h - 3, ink.green);
  c.ThickLine(a.x + a.w - 6, a.y + a.h - 3, a.x + a.w - 2, a.y + a.h - 10, ink.green);
}

void PaintSelectAndFire(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintCrossHairs(c, a, ink, 6);
  const int x = a.x + a.w - 6, y = a.y + 5;
  c.FillTriangle(x - 4, y - 4, x + 4, y, x - 4, y + 4, ink.red);
  c.FillTriangle(x - 3, y - 2, x + 1, y, x - 3, y + 2, ink.yellow);
}

// Bursts over a whole hex: area fire.
void PaintAreaFire(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int pts[][2] = {{5, 6}, {14, 4}, {9, 12}, {18, 13}, {4, 16}, {13, 18}};
  for (const auto& p : pts) {
    c.FillDisc(a.x + p[0], a.y + p[1], 2, ink.red);
    c.Plot(a.x + p[0], a.y + p[1], ink.yellow);
  }
}

// Grey clouds: smoke.
void PaintSmoke(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), cy = CentreY(a) + 2;
  for (const auto& d : {std::pair{-5, 1}, std::pair{0, -3}, std::pair{5, 1}, std::pair{0, 3}}) {
    c.FillDisc(cx + d.first, cy + d.second, 5, ink.dark);
    c.FillDisc(cx + d.first, cy + d.second, 4, ink.light);
  }
}

// A hex outline with its shading wiped off: clear dark hexes.
void PaintClearDark(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), cy = CentreY(a), r = 8;
  const int px[] = {cx - r, cx - r / 2, cx + r / 2, cx + r, cx + r / 2, cx - r / 2};
  const int py[] = {cy, cy - r, cy - r, cy, cy + r, cy + r};
  for (int k = 0; k < 6; ++k) c.Line(px[k], py[k], px[(k + 1) % 6], py[(k + 1) % 6], ink.dark);
  c.FillTriangle(cx - r + 2, cy, cx, cy - r + 2, cx, cy + r - 2, ink.dark);
  c.FillTriangle(cx + 1, cy - r + 2, cx + r - 2, cy, cx + 1, cy + r - 2, ink.light);
}

// Lines of a list: the unit roster; the whole force.
void PaintRoster(Canvas& c, const FaceArea& a, const IconInk& ink) {
  for (int k = 0; k < 4; ++k) {
    const int y = a.y + 3 + k * 5;
    c.FillRect(a.x + 3, y, 3, 3, ink.yellow);
    c.FillRect(a.x + 8, y + 1, a.w - 12, 1, ink.dark);
  }
}

// An arrow curving back over the top: undo.
void PaintUndo(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a) + 2, cy = CentreY(a) + 2, r = 6;
  for (int dx = -r; dx <= r; ++dx) {
    const int h = ArcHeight(r, dx);
    c.Plot(cx + dx, cy - h, ink.dark);
    c.Plot(cx + dx, cy - h + 1, ink.dark);
  }
  c.FillTriangle(cx - r - 4, cy - 1, cx - r + 4, cy - 1, cx - r, cy + 5, ink.red);
}

// A closed book: the encyclopaedia.
void PaintBook(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = CentreX(a) - 7, y = a.y + 3;
  c.FillRect(x, y, 14, a.h - 6, ink.dark);
  c.FillRect(x + 1, y + 1, 12, a.h - 8, ink.blue);
  c.FillRect(x + 3, y + 4, 8, 1, ink.light);
  c.FillRect(x + 3, y + 7, 8, 1, ink.light);
}

// The blue > triangle: end the turn (and generate, on the map generator).
void PaintEndTurn(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), cy = CentreY(a), h = std::min(a.w, a.h) / 2 - 1;
  c.FillTriangle(cx - h / 2 + 1, cy - h + 1, cx + h + 1, cy + 1, cx - h / 2 + 1, cy + h + 1, ink.dark);
  c.FillTriangle(cx - h / 2, cy - h, cx + h, cy, cx - h / 2, cy + h, ink.blue);
}

// A floppy disc: save.
void PaintDisc(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int s = std::min(a.w, a.h) - 6, x = a.x + (a.w - s) / 2, y = a.y + (a.h - s) / 2;
  c.FillRect(x, y, s, s, ink.blue);
  c.FrameRect(x, y, s, s, ink.dark);
  c.FillRect(x + s / 4, y + 1, s / 2, s / 3, ink.light);                  // the shutter
  c.FillRect(x + s / 5, y + s / 2 + 1, 3 * s / 5, s / 2 - 2, ink.light);  // the label
}

// A play triangle: replay the opponent's turn; dim while nothing is
// recorded, crossed out while no recorder runs.
void PaintReplay(Canvas& c, const FaceArea& a, const IconInk& ink, int kind) {
  const int cx = CentreX(a), cy = CentreY(a);
  c.FrameRect(a.x + 2, a.y + 2, a.w - 4, a.h - 4, ink.dark);
  c.FillTriangle(cx - 4, cy - 6, cx + 6, cy, cx - 4, cy + 6, kind == 1 ? ink.green : ink.light);
  if (kind == 2) {
    c.Line(a.x + 3, a.y + 3, a.x + a.w - 4, a.y + a.h - 4, ink.red);
    c.Line(a.x + a.w - 4, a.y + 3, a.x + 3, a.y + a.h - 4, ink.red);
  }
}

// A pennant over a hex dot: a formation's rally hex.
void PaintRallyHex(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintPennant(c, CentreX(a) - 3, a.y + 2, ink.green, ink);
  c.FillDisc(CentreX(a) - 3, a.y + a.h - 5, 2, ink.yellow);
}

// Three pennants: the whole company.
void PaintCompany(Canvas& c, const FaceArea& a, const IconInk& ink) {
  for (int k = 0; k < 3; ++k) PaintPennant(c, a.x + 2 + k * 7, a.y + 3 + (k % 2) * 4, ink.green, ink);
}

// An arrow out of a door: leave.
void PaintExit(Canvas& c, const FaceArea& a, const IconInk& ink) {
  c.FrameRect(a.x + 3, a.y + 2, 9, a.h - 4, ink.dark);
  SideArrow(c, a.x + a.w - 7, CentreY(a), 1, 0, ink);
}

// A parachute over its load: pick a landing zone.
void PaintParachute(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), top = a.y + 3;
  for (int r = 0; r < 5; ++r) c.FillRect(cx - 8 + r, top + r, 17 - 2 * r, 1, ink.green);
  c.FillRect(cx - 9, top + 5, 19, 1, ink.dark);
  c.Line(cx - 9, top + 5, cx - 1, top + 14, ink.dark);
  c.Line(cx + 9, top + 5, cx + 1, top + 14, ink.dark);
  c.FillRect(cx - 2, top + 14, 5, 4, ink.dark);
}

// An eye: pick an area to observe.
void PaintEye(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), cy = CentreY(a);
  c.Line(cx - 10, cy, cx, cy - 6, ink.dark);
  c.Line(cx, cy - 6, cx + 10, cy, ink.dark);
  c.Line(cx - 10, cy, cx, cy + 6, ink.dark);
  c.Line(cx, cy + 6, cx + 10, cy, ink.dark);
  c.FillDisc(cx, cy, 4, ink.blue);
  c.FillDisc(cx, cy, 2, ink.dark);
}

// Dots along a bent path: a formation's way points.
void PaintWayPoints(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int xs[] = {a.x + 3, CentreX(a), a.x + a.w - 4};
  const int ys[] = {a.y + a.h - 4, a.y + 3, CentreY(a)};
  for (int k = 0; k < 2; ++k) c.Line(xs[k], ys[k], xs[k + 1], ys[k + 1], ink.dark);
  for (int k = 0; k < 3; ++k) c.FillDisc(xs[k], ys[k], 1, ink.yellow);
}

// A head and shoulders: the formation is commanded by its player.
// The way-points crossed out: all of a formation's way-points cleared.
void PaintClearWayPoints(Canvas& c, const FaceArea& a, const IconInk& ink) {
  PaintWayPoints(c, a, ink);
  PaintCross(c, a, ink);
}

void PaintHuman(Canvas& c, const FaceArea& a, const IconInk& ink) {
  c.FillDisc(CentreX(a), a.y + 4, 2, ink.dark);
  c.FillRect(CentreX(a) - 4, a.y + 8, 9, a.h - 10, ink.green);
}

// A small screen on a stand: the formation is commanded by the computer.
void PaintComputer(Canvas& c, const FaceArea& a, const IconInk& ink) {
  c.FrameRect(a.x + 3, a.y + 2, a.w - 6, a.h - 7, ink.dark);
  c.FillRect(a.x + 4, a.y + 3, a.w - 8, a.h - 9, ink.blue);
  c.FillRect(CentreX(a) - 2, a.y + a.h - 4, 5, 2, ink.dark);
}

}  // namespace

std::vector<ShapeFrame> MapScreenButtonFrames() {
  FrameList f(1091);
  // The captioned text button; the orders map stacks three 15 apart.
  f.PutAll(20, ButtonFrames(72, 15));
  // The map editor's narrow captioned button: two share a row of its right
  // panel, rows 14 apart.
  f.PutAll(1086, ButtonFrames(52, 13));
  // Backgrounds drawn on their own: the mission screen's wide planning
  // panel (1), the message pane (3), the 640 by 480 screen behind the map
  // area (5) and the right panel (12).
  f.Put(1, ShapeFrame{Canvas(640, 480, 0), 0, 0});
  f.Put(3, ShapeFrame{Canvas(534, 42, 0), 0, 0});
  f.Put(5, ShapeFrame{Canvas(640, 480, 0), 0, 0});
  f.Put(12, ShapeFrame{Canvas(106, 480, 0), 0, 0});
  const struct {
    int first;
    IconPainter paint;
  } buttons[] = {
      {40, PaintClearWayPoints},  // the way-points menu's clear-all, beside its zoom buttons
      {200, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintArrow(c, a, ink, 1, 0); }},
      {210, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintArrow(c, a, ink, -1, 0); }},
      {235, PaintSelectTarget},
      {240, PaintSelectAndFire},
      {275, nullptr},  // the off-screen buttons of the orders map
      {280, PaintCompany},
      {290, PaintRallyHex},
      {300, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintMagnifier(c, a, ink, +1); }},
      {305, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintMagnifier(c, a, ink, -1); }},
      {440, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintArrow(c, a, ink, -1, 0); }},
      {445, PaintDisc},
      {455, PaintFind},
      {485, PaintExit},
      {700, PaintQuestion},
      {750, PaintPreviousUnit},
      {755, PaintNextUnit},
      {765, PaintNextHeadquarters},
      {770, PaintLoad},
      {775, PaintFireRange},
      {780, PaintBombard},
      {785, PaintRally},
      {790, PaintFire},
      {795, PaintTarget},
      {800, PaintAreaFire},
      {805, PaintSmoke},
      {810, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintMagnifier(c, a, ink, +1); }},
      {815, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintMagnifier(c, a, ink, -1); }},
      {825, PaintRoster},
      {830, PaintUndo},
      {835, PaintCross},
      {840, PaintHeadquarters},
      {845, PaintDisc},
      {850, PaintEndTurn},
      {860, PaintBook},
      {875, PaintClearDark},
      // The mission screen's arrival turn: later, earlier.
      {926, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintArrow(c, a, ink, 0, -1); }},
      {931, [](Canvas& c, const FaceArea& a, const IconInk& ink) { PaintArrow(c, a, ink, 0, 1); }},
  };
  for (const auto& b : buttons) f.PutAll(b.first, ButtonFrames(kW, kH, b.paint));
  // The buttons of a line of the fire-mission and air lists: unit data,
  // bombard, smoke, cancel, landing zone, observation area; as high as the
  // line's label button.
  const struct {
    int first;
    IconPainter paint;
  } listButtons[] = {{505, PaintBook}, {525, PaintBombard}, {530, PaintSmoke},
                     {535, PaintCross}, {916, PaintParachute}, {921, PaintEye}};
  for (const auto& b : listButtons) f.PutAll(b.first, ButtonFrames(kListIconW, kListIconH, b.paint));
  // The replay button sits at 69, 6 above the first row of icons at 26.
  for (int k = 0; k < 3; ++k)
    f.PutAll(900 + 5 * k, ButtonFrames(kW, 20, [k](Canvas& c, const FaceArea& a, const IconInk& ink) {
               PaintReplay(c, a, ink, k);
             }));
  for (const ButtonPicture& b : DeployScreenButtons()) f.PutAll(b.first, ButtonFrames(kW, kH, b.paint));
  for (const ButtonPicture& b : MapEditButtons()) f.PutAll(b.first, ButtonFrames(kW, kH, b.paint));
  // The formation screen's small buttons beside each roster row (rows 20
  // apart): way points, then human or computer command.
  f.PutAll(510, ButtonFrames(20, 18, PaintWayPoints));
  f.PutAll(515, ButtonFrames(20, 18, PaintHuman));
  f.PutAll(520, ButtonFrames(20, 18, PaintComputer));
  return f.Take();
}
