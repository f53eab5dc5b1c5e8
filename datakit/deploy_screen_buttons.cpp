/*
 * Draws the small pictures on the map screens' buttons and pairs each painter with the number of
 * its button's first frame. A painter receives a canvas, the free area of the face and a set of
 * inks, and places its strokes by fixed pixel offsets from the area's corners or centre; nothing
 * here checks that they fit. The shared shapes come first, then the painters that combine them,
 * and last the table through which callers reach them. No state is kept, and later strokes cover
 * earlier ones, so their order matters.
 */
#include "datakit/deploy_screen_buttons.h"

#include <algorithm>

namespace {

// With an even width this is the left one of the two middle columns: x = 3 and w = 24 cover 3 to
// 26 and give 14. CentreY likewise takes the upper middle row.
int CentreX(const FaceArea& a) { return a.x + (a.w - 1) / 2; }
int CentreY(const FaceArea& a) { return a.y + (a.h - 1) / 2; }

// A unit marker: the map's counter, 9 by 7 from its top left.
void Counter(Canvas& c, int x, int y, const IconInk& ink, int face) {
  c.FillRect(x, y, 9, 7, ink.dark);
  // Painted over the dark block one pixel in, which leaves the frame; the cross then keeps another
  // pixel of face free all round.
  c.FillRect(x + 1, y + 1, 7, 5, face);
  c.Line(x + 2, y + 2, x + 6, y + 4, ink.dark);
  c.Line(x + 2, y + 4, x + 6, y + 2, ink.dark);
}

// A pennant on its staff: a headquarters or a flag.
void Pennant(Canvas& c, int x, int y, int colour, const IconInk& ink) {
  // Staff and flag together take 10 by 12 pixels from x, y; the flag fills the upper seven rows.
  c.FillRect(x, y, 1, 12, ink.dark);
  c.FillTriangle(x + 1, y, x + 9, y + 3, x + 1, y + 6, colour);
}

// A hex outline of radius r.
void Hex(Canvas& c, int cx, int cy, int r, int colour) {
  // The corners go round in order, so joining each to the next, with % 6 closing the ring, gives
  // the outline. It is flat-topped and as tall as it is wide: r = 8 puts corners at 8,0 and 4,8
  // from the centre and spans 17 by 17.
  const int px[] = {cx - r, cx - r / 2, cx + r / 2, cx + r, cx + r / 2, cx - r / 2};
  const int py[] = {cy, cy - r, cy - r, cy, cy + r, cy + r};
  for (int k = 0; k < 6; ++k) c.Line(px[k], py[k], px[(k + 1) % 6], py[(k + 1) % 6], colour);
}

void SmallArrow(Canvas& c, int x, int y, int dx, int dy, const IconInk& ink) {
  // The dark copy goes first, one pixel down and right, so that the yellow arrow leaves it showing
  // as a shadow.
  c.Arrow(x + 1, y + 1, 6, dx, dy, ink.dark);
  c.Arrow(x, y, 6, dx, dy, ink.yellow);
}

// A turning arrow: do it again.
void TurnArrow(Canvas& c, int cx, int cy, int r, const IconInk& ink) {
  c.Circle(cx, cy, r, ink.dark);
  // Cuts a gap into the ring's right side. The head below must come afterwards, since its top row
  // lies on the gap's last row.
  c.FillRect(cx + r - 1, cy - 2, 3, 3, ink.light);
  c.FillTriangle(cx + r - 3, cy, cx + r + 3, cy, cx + r, cy + 3, ink.dark);
}

// Takes 17 by 11 pixels from x, y, wheels included. Callers pass y = a.y + a.h - 12, which leaves
// one free row under the wheels.
void Truck(Canvas& c, int x, int y, const IconInk& ink) {
  c.FillRect(x, y, 12, 7, ink.dark);
  c.FillRect(x + 1, y + 1, 10, 5, ink.green);
  c.FillRect(x + 12, y + 2, 5, 5, ink.dark);
  c.FillDisc(x + 3, y + 8, 2, ink.dark);
  c.FillDisc(x + 13, y + 8, 2, ink.dark);
}

void Disc(Canvas& c, const FaceArea& a, const IconInk& ink, int mark) {
  // The square keeps three pixels free on each side of the shorter dimension: 24 by 22 gives s =
  // 16, starting at a.x + 4, a.y + 3.
  const int s = std::min(a.w, a.h) - 6, x = a.x + (a.w - s) / 2, y = a.y + (a.h - s) / 2;
  c.FillRect(x, y, s, s, ink.blue);
  c.FrameRect(x, y, s, s, ink.dark);
  c.FillRect(x + s / 4, y + 1, s / 2, s / 3, ink.light);
  // The mark's colour is all that tells the two disc buttons apart. At s = 16 it fills rows 9 to
  // 14 and stops above the frame's bottom row, 15.
  c.FillRect(x + s / 5, y + s / 2 + 1, 3 * s / 5, s / 2 - 2, mark);
}

// Green hills under a sun: a map.
void Hills(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // The hills stand on this row and the ground line runs one below it. Three buttons start from
  // this picture, so a change here shows on all of them.
  const int base = a.y + a.h - 4;
  c.FillDisc(a.x + a.w - 7, a.y + 5, 3, ink.yellow);
  c.FillTriangle(a.x + 3, base, a.x + 10, a.y + 9, a.x + 17, base, ink.green);
  c.FillTriangle(a.x + 11, base, a.x + 17, a.y + 12, a.x + a.w - 3, base, ink.green);
  c.Line(a.x + 2, base + 1, a.x + a.w - 3, base + 1, ink.dark);
}

void DeployFormation(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // Steps of 7 under counters 9 wide let each one cover two columns of the one before; k % 2 lifts
  // the middle one by 3.
  for (int k = 0; k < 3; ++k) Counter(c, a.x + 2 + k * 7, a.y + a.h - 9 - (k % 2) * 3, ink, ink.yellow);
  SmallArrow(c, CentreX(a), a.y + 5, 0, 1, ink);
}

void NextFormation(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Pennant(c, a.x + 3, a.y + 3, ink.red, ink);
  Pennant(c, a.x + 9, a.y + 6, ink.green, ink);
  SmallArrow(c, a.x + a.w - 5, CentreY(a) + 4, 1, 0, ink);
}

void Bombardment(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // Moved three pixels right and down from the middle to make room for the red shape in the top
  // left corner.
  const int cx = CentreX(a) + 3, cy = CentreY(a) + 3;
  c.Circle(cx, cy, 6, ink.dark);
  c.Line(cx - 8, cy, cx + 8, cy, ink.dark);
  c.Line(cx, cy - 8, cx, cy + 8, ink.dark);
  c.FillRect(a.x + 3, a.y + 2, 3, 6, ink.red);
  c.FillTriangle(a.x + 2, a.y + 8, a.x + 6, a.y + 8, a.x + 4, a.y + 11, ink.red);
}

void LoadUnit(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Truck(c, a.x + 3, a.y + a.h - 12, ink);
  Counter(c, a.x + 4, a.y + 2, ink, ink.yellow);
  SmallArrow(c, a.x + 18, a.y + 5, 0, 1, ink);
}

void LoadAll(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Truck(c, a.x + 3, a.y + a.h - 12, ink);
  for (int k = 0; k < 3; ++k) Counter(c, a.x + 2 + k * 6, a.y + 2 + (k % 2), ink, ink.light);
}

void Objectives(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Hex(c, CentreX(a), CentreY(a) + 3, 8, ink.dark);
  Pennant(c, CentreX(a) - 2, a.y + 3, ink.red, ink);
}

void ChangeType(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Counter(c, a.x + 2, a.y + 3, ink, ink.yellow);
  Counter(c, a.x + a.w - 11, a.y + a.h - 10, ink, ink.green);
  // Stops one pixel short of the second counter, which begins at a.x + a.w - 11.
  c.Line(a.x + 8, a.y + a.h - 6, a.x + a.w - 12, a.y + a.h - 6, ink.dark);
  c.Line(a.x + 12, a.y + 6, a.x + a.w - 6, a.y + 6, ink.dark);
}

void Reinforcement(Canvas& c, const FaceArea& a, const IconInk& ink) {
  c.FillRect(a.x + 2, a.y + 2, 2, a.h - 4, ink.dark);
  Counter(c, a.x + a.w - 11, CentreY(a) - 3, ink, ink.yellow);
  SmallArrow(c, a.x + 10, CentreY(a), 1, 0, ink);
}

void Auxiliary(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // A counter is 9 by 7, so 4 left and 3 up puts its middle pixel on the centre, and on that of
  // the ring.
  Counter(c, CentreX(a) - 4, CentreY(a) - 3, ink, ink.light);
  c.Circle(CentreX(a), CentreY(a), 9, ink.blue);
}

void GameLength(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int cx = CentreX(a), y0 = a.y + 3, y1 = a.y + a.h - 4;
  c.FillRect(cx - 6, y0, 13, 2, ink.dark);
  c.FillRect(cx - 6, y1 - 1, 13, 2, ink.dark);
  // Both triangles have their tip at the same centre point, which forms the waist between the two
  // bars.
  c.FillTriangle(cx - 5, y0 + 2, cx + 5, y0 + 2, cx, CentreY(a), ink.yellow);
  c.FillTriangle(cx, CentreY(a), cx - 5, y1 - 1, cx + 5, y1 - 1, ink.yellow);
}

void PlayerControl(Canvas& c, const FaceArea& a, const IconInk& ink) {
  // The offsets all count from the top left corner and reach a.x + 23 and a.y + 19, so the picture
  // needs an area of at least 24 by 20.
  c.FillDisc(a.x + 7, a.y + 7, 3, ink.dark);
  c.FillRect(a.x + 3, a.y + 12, 9, 8, ink.dark);
  c.FrameRect(a.x + 14, a.y + 5, 10, 9, ink.dark);
  c.FillRect(a.x + 15, a.y + 6, 8, 7, ink.blue);
  c.FillRect(a.x + 17, a.y + 15, 4, 3, ink.dark);
}

void VictoryFlags(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Pennant(c, a.x + 4, a.y + 3, ink.red, ink);
  c.Circle(a.x + a.w - 8, a.y + a.h - 8, 4, ink.dark);
  c.FillDisc(a.x + a.w - 8, a.y + a.h - 8, 1, ink.dark);
}

void Entrench(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Counter(c, CentreX(a) - 4, a.y + 4, ink, ink.yellow);
  const int y = a.y + a.h - 8;
  // The sides fall 4 pixels over 4, which ThickLine counts as flat, so their second line lies
  // below, like that of the floor they meet.
  c.ThickLine(a.x + 3, y, a.x + 7, y + 4, ink.dark);
  c.ThickLine(a.x + 7, y + 4, a.x + a.w - 8, y + 4, ink.dark);
  c.ThickLine(a.x + a.w - 8, y + 4, a.x + a.w - 4, y, ink.dark);
}

void Build(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int y = CentreY(a);
  c.FillRect(a.x + 2, y - 5, 1, 11, ink.dark);
  c.FillRect(a.x + a.w - 4, y - 5, 1, 11, ink.dark);
  // Each pass draws a V that ends where the next begins. The last starts at a.x + a.w - 5 at the
  // latest, so its end stays in the area's last column.
  for (int x = a.x + 3; x < a.x + a.w - 4; x += 4) {
    c.Line(x, y - 3, x + 2, y + 3, ink.dark);
    c.Line(x + 2, y + 3, x + 4, y - 3, ink.dark);
  }
  c.FillDisc(CentreX(a), a.y + a.h - 4, 2, ink.red);
}

void ClearDark(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Hex(c, CentreX(a), CentreY(a), 8, ink.dark);
  c.FillRect(CentreX(a) - 3, CentreY(a) - 3, 7, 7, ink.light);
  c.ThickLine(a.x + a.w - 8, a.y + 3, CentreX(a), CentreY(a), ink.red);
}

void Encyclopaedia(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = CentreX(a) - 7, y = a.y + 3;
  c.FillRect(x, y, 14, a.h - 6, ink.dark);
  c.FillRect(x + 1, y + 1, 12, a.h - 8, ink.red);
  c.FillRect(x + 3, y + 4, 8, 1, ink.yellow);
}

void HexSides(Canvas& c, const FaceArea& a, const IconInk& ink, bool on) {
  Hex(c, CentreX(a) - 4, CentreY(a) - 3, 5, on ? ink.yellow : ink.dark);
  Hex(c, CentreX(a) + 4, CentreY(a) + 3, 5, on ? ink.yellow : ink.dark);
  // Drawn last so that the stroke crosses both outlines.
  if (!on) c.Line(a.x + 3, a.y + a.h - 4, a.x + a.w - 4, a.y + 3, ink.red);
}

void FireRange(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = a.x + 3, y = a.y + a.h - 5;
  c.FillRect(x - 1, y - 1, 3, 3, ink.dark);
  // The radii are 7, 13 and 19. The red ring depends on the loop hitting 19 exactly, so a new step
  // or limit needs a new test.
  for (int r = 7; r <= 19; r += 6) c.Circle(x, y, r, r == 19 ? ink.red : ink.light);
}

void NewDefaultMap(Canvas& c, const FaceArea& a, const IconInk& ink) { Hills(c, a, ink); }

void RedrawHere(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Hills(c, a, ink);
  TurnArrow(c, a.x + 8, a.y + 8, 4, ink);
}

void ChangeMapId(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Hills(c, a, ink);
  for (int k = 0; k < 3; ++k) c.FillRect(a.x + 3 + k * 4, a.y + 3, 2, 5, ink.dark);
}

void RedrawVictoryHexes(Canvas& c, const FaceArea& a, const IconInk& ink) {
  Pennant(c, a.x + 4, a.y + 4, ink.red, ink);
  TurnArrow(c, a.x + a.w - 9, a.y + a.h - 9, 4, ink);
}

void Generator(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = CentreX(a) - 7, y = CentreY(a) - 7;
  c.FillRect(x, y, 15, 15, ink.dark);
  c.FillRect(x + 1, y + 1, 13, 13, ink.light);
  // The offsets 4, 7 and 10 lie evenly about 7, the middle of the 15 by 15 block; each dot of
  // radius 1 is a plus of five pixels.
  for (const auto& p : {std::pair{4, 4}, std::pair{10, 10}, std::pair{7, 7}, std::pair{10, 4}, std::pair{4, 10}})
    c.FillDisc(x + p.first, y + p.second, 1, ink.dark);
}

void LoadMap(Canvas& c, const FaceArea& a, const IconInk& ink) {
  const int x = a.x + 3, y = a.y + 6;
  c.FillRect(x, y - 2, 8, 3, ink.yellow);
  // The body is painted from row y and its frame darkens that row, so just the tab's upper two
  // rows stand out above it.
  c.FillRect(x, y, a.w - 6, a.h - 10, ink.yellow);
  c.FrameRect(x, y, a.w - 6, a.h - 10, ink.dark);
  c.FillTriangle(x + 6, y + 9, x + 11, y + 4, x + 16, y + 9, ink.green);
}

}  // namespace

// Numbers rise by at least five from entry to entry, so the five-frame runs do not overlap: 545 to
// 549 is followed by 550. Keep that gap when adding a button. Painters that need an extra
// argument, the disc's mark or the hex sides' on and off, are wrapped in lambdas that supply it
// and so fit the common three-parameter form.
std::vector<ButtonPicture> DeployScreenButtons() {
  return {
      {205, NextFormation},
      {220, LoadUnit},
      {230, Bombardment},
      {245, FireRange},
      {260, NewDefaultMap},
      {285, VictoryFlags},
      {295, Entrench},
      {310, ClearDark},
      {435, [](Canvas& c, const FaceArea& a, const IconInk& ink) { Disc(c, a, ink, ink.light); }},
      {450, Build},
      {460, Objectives},
      {465, ChangeType},
      {470, LoadAll},
      {540, Reinforcement},
      {545, GameLength},
      {550, [](Canvas& c, const FaceArea& a, const IconInk& ink) { HexSides(c, a, ink, true); }},
      {555, [](Canvas& c, const FaceArea& a, const IconInk& ink) { HexSides(c, a, ink, false); }},
      {615, DeployFormation},
      {635, Encyclopaedia},
      {680, Auxiliary},
      {720, ChangeMapId},
      {725, RedrawHere},
      {730, RedrawVictoryHexes},
      {1026, Generator},
      {1031, LoadMap},
      {1076, PlayerControl},
      {1081, [](Canvas& c, const FaceArea& a, const IconInk& ink) { Disc(c, a, ink, ink.red); }},
  };
}
