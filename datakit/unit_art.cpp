/*
 * Draws the icon files of units, men, ground markers, fire-support signs, parachutes and flags
 * from simple shapes and encodes them, leaving the type blocks out. UnitIconFiles takes the file
 * numbers from UnitIconFileNumbers, lets BuildIconFile make the frames of each and encodes the
 * result. BuildIconFile sends fixed numbers to a builder of their own; the others go to
 * UnitPictureFile, which turns the codes of the icon tables into kinds of art through CodeArt and
 * has UnitFrame and Paint draw them. No builder changes shared state, so the files can be built in
 * any order.
 */
#include "datakit/unit_art.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <set>

#include "datakit/flag_art.h"
#include "oobfiles/icon_pairs.h"

namespace {

// Art colours of the game palette.
constexpr int kBlack = 0, kOlive = 34, kDarkOlive = 33, kKhaki = 20, kTan = 24, kGrey = 86, kDarkGrey = 82,
              kSteel = 88, kBrown = 52, kDarkBrown = 58, kRed = 97, kBlue = 106, kWhite = 93, kFire = 117,
              kYellow = 118;

// A new kind needs its own case in Paint, which has no default and would draw nothing for it.
// ArtSize does have a default, so a kind not listed there gets 40 by 24.
enum class Art {
  TankHull, HeavyHull, LightHull, AssaultGunHull, IfvHull, CarHull, SpaaHull, SphHull,
  Turret, BigTurret, SmallTurret, IfvTurret, CarTurret, SpaaTurret, SphTurret,
  TrackedCarrier, WheeledCarrier, Truck, Jeep, Howitzer, AtGun, Mortar, HalfTrack, MissileCarrier,
  RocketLauncher, EngineerVehicle, AttackHelicopter, UtilityHelicopter, HeavyHelicopter, Jet, PropPlane,
  Boat, Barge, Infantry, AaGun, OffMapArtillery,
};

// The art of each hull and turret code the icon tables name.
const std::map<int, Art>& CodeArt() {
  // A key is 100 times the file number plus the frame number less one: 700 is frame 1 of file 7,
  // and 6976 is frame 77 of file 69. A code of the icon tables that is not listed here is no
  // error; UnitPictureFile draws it as a truck.
  static const std::map<int, Art> art = {
      {0, Art::TankHull},          {1, Art::BigTurret},        {2, Art::TankHull},         {3, Art::Turret},
      {4, Art::LightHull},         {5, Art::Turret},           {6, Art::LightHull},        {7, Art::SmallTurret},
      {8, Art::AssaultGunHull},    {10, Art::IfvHull},         {11, Art::IfvTurret},       {12, Art::CarHull},
      {13, Art::CarTurret},        {14, Art::SpaaHull},        {15, Art::SpaaTurret},      {16, Art::SphHull},
      {17, Art::SphTurret},        {19, Art::TrackedCarrier},  {20, Art::WheeledCarrier},  {21, Art::Truck},
      {22, Art::Jeep},             {23, Art::Howitzer},        {24, Art::AtGun},           {25, Art::Mortar},
      {26, Art::HalfTrack},        {27, Art::MissileCarrier},  {28, Art::RocketLauncher},  {30, Art::EngineerVehicle},
      {700, Art::AttackHelicopter}, {701, Art::UtilityHelicopter}, {702, Art::Jet},        {703, Art::PropPlane},
      {704, Art::Boat},            {705, Art::Barge},          {706, Art::Infantry},       {707, Art::AaGun},
      {708, Art::OffMapArtillery}, {1700, Art::HeavyHelicopter}, {6976, Art::SmallTurret}, {7604, Art::HeavyHull},
      {7605, Art::BigTurret},      {18897, Art::Truck},
  };
  return art;
}

// The size of a picture of each kind at scale 1.
void ArtSize(Art a, int* w, int* h) {
  // UnitFrame takes its canvas from these sizes and Paint its margins, but many offsets in Paint
  // are fixed multiples of the scale. The wings of a jet reach 14 either side of the centre, rows
  // 2 to 30 of the 32 here, so a smaller size would cut them.
  switch (a) {
    case Art::Turret: case Art::BigTurret: case Art::SmallTurret: case Art::IfvTurret: case Art::CarTurret:
    case Art::SpaaTurret: case Art::SphTurret:
      *w = 36, *h = 16;
      return;
    case Art::AttackHelicopter: case Art::UtilityHelicopter: case Art::HeavyHelicopter: case Art::Jet:
    case Art::PropPlane:
      *w = 44, *h = 32;
      return;
    case Art::Infantry:
      *w = 24, *h = 24;
      return;
    default:
      *w = 40, *h = 24;
  }
}

// One figure of a soldier seen from above, facing east, at (x, y).
void Soldier(Canvas& c, int x, int y, int s, int uniform) {
  // A figure reaches 2 * s behind x, 4 * s in front of it and 2 * s to each side. The loops that
  // set men out in rows must leave that much room at the canvas edges.
  c.FillDisc(x, y, 2 * s, uniform);
  c.FillDisc(x + s, y, s, kDarkBrown);  // helmet
  c.Line(x + s, y + s, x + 4 * s, y + s, kBlack);  // weapon
}

void Tracks(Canvas& c, int x, int y, int w, int h, int s) {
  c.FillRect(x, y, w, 3 * s, kDarkGrey);
  c.FillRect(x, y + h - 3 * s, w, 3 * s, kDarkGrey);
}
void Wheels(Canvas& c, int x, int y, int w, int h, int s, int count) {
  for (int i = 0; i < count; ++i) {
    // Multiplying before dividing spreads the rounding, and the last wheel ends exactly at x + w.
    // With w = 32, s = 1 and 4 wheels the offsets from x are 1, 10, 19 and 29. The max keeps a
    // single wheel from dividing by zero.
    const int wx = x + s + i * (w - 4 * s) / std::max(1, count - 1);
    c.FillRect(wx, y, 3 * s, 2 * s, kBlack);
    c.FillRect(wx, y + h - 2 * s, 3 * s, 2 * s, kBlack);
  }
}
// The y given is the middle of the barrel: a thickness of 2 starts one pixel above it, a thickness
// of 1 lies on it.
void Barrel(Canvas& c, int x0, int x1, int y, int s, int colour) {
  c.FillRect(x0, y - s / 2, x1 - x0, std::max(1, s), colour);
}

// Draws one kind of picture centred on (cx, cy) at scale s.
void Paint(Canvas& c, Art a, int cx, int cy, int s, int body) {
  int w, h;
  ArtSize(a, &w, &h);
  // Leaves a margin of one scaled pixel on all sides. A 40 by 24 picture centred on (20, 12) at
  // scale 1 gets x = y = 1, W = 38 and H = 22.
  const int x = cx - (w * s) / 2 + s, y = cy - (h * s) / 2 + s;
  const int W = (w - 2) * s, H = (h - 2) * s;
  switch (a) {
    case Art::TankHull: case Art::HeavyHull: case Art::LightHull: case Art::AssaultGunHull: case Art::IfvHull:
    case Art::SpaaHull: case Art::SphHull: case Art::TrackedCarrier: case Art::MissileCarrier:
    case Art::EngineerVehicle: {
      // The inset shortens tracks and body along the length only, so a light hull is 30 long
      // against 34 for the others at scale 1, with the same width.
      const int inset = a == Art::LightHull ? 4 * s : 2 * s;
      Tracks(c, x + inset, y + 2 * s, W - 2 * inset, H - 4 * s, s);
      // The body goes on after the tracks and covers their inner row. At scale 1 the tracks fill
      // rows 3 to 5 and 18 to 20 and the body rows 5 to 18, which leaves two rows of track in
      // sight on each side.
      c.FillRect(x + inset + s, y + 4 * s, W - 2 * inset - 2 * s, H - 8 * s, body);
      c.FrameRect(x + inset + s, y + 4 * s, W - 2 * inset - 2 * s, H - 8 * s, kDarkOlive);
      if (a == Art::AssaultGunHull) Barrel(c, cx, x + W, cy, 2 * s, kDarkGrey);
      if (a == Art::HeavyHull) c.FillRect(x + W - 6 * s, y + 4 * s, 3 * s, H - 8 * s, kDarkGrey);
      if (a == Art::TrackedCarrier) c.FillRect(cx - 4 * s, cy - 2 * s, 6 * s, 4 * s, kDarkOlive);
      if (a == Art::MissileCarrier) c.FillRect(cx - 2 * s, cy - 3 * s, 10 * s, 2 * s, kDarkGrey);
      if (a == Art::EngineerVehicle) c.FillRect(x + W - 4 * s, y + 2 * s, 3 * s, H - 4 * s, kSteel);
      return;
    }
    case Art::Turret: case Art::BigTurret: case Art::SmallTurret: case Art::IfvTurret: case Art::CarTurret:
    case Art::SpaaTurret: case Art::SphTurret: {
      const int r = a == Art::BigTurret ? 6 * s : a == Art::SmallTurret || a == Art::CarTurret ? 4 * s : 5 * s;
      // The longest barrel, 17 * s, ends exactly at the right margin, since x + W equals cx + 17 *
      // s for the turret size.
      const int len = a == Art::SpaaTurret || a == Art::IfvTurret ? 10 * s : a == Art::SphTurret ? 17 * s : 16 * s;
      if (a == Art::SpaaTurret) {
        Barrel(c, cx, cx + len, cy - 2 * s, s, kBlack);
        Barrel(c, cx, cx + len, cy + 2 * s, s, kBlack);
      } else {
        // Barrels are drawn before the turret disc, which then hides their inner end. The
        // thickness s + s / 2 is in whole numbers, so it is 1 at scale 1 and 3 at scale 2.
        Barrel(c, cx, std::min(cx + len, x + W), cy, a == Art::SphTurret ? 2 * s : s + s / 2, kDarkGrey);
      }
      // The box runs from 2 * r behind the centre to r in front of it, so the disc rounds off
      // nothing but the middle and the turret gets a long rear.
      if (a == Art::SphTurret) c.FillRect(cx - 2 * r, cy - r, 3 * r, 2 * r, body);
      c.FillDisc(cx, cy, r, body);
      c.Circle(cx, cy, r, kDarkOlive);
      return;
    }
    case Art::CarHull: case Art::WheeledCarrier:
      // The wheels reach 2 * s beyond the body on each side, so the body drawn next does not cover
      // them.
      Wheels(c, x + 3 * s, y + 3 * s, W - 6 * s, H - 6 * s, s, a == Art::CarHull ? 2 : 4);
      c.FillRect(x + 3 * s, y + 5 * s, W - 6 * s, H - 10 * s, body);
      c.FrameRect(x + 3 * s, y + 5 * s, W - 6 * s, H - 10 * s, kDarkOlive);
      return;
    case Art::Truck: case Art::Jeep: case Art::RocketLauncher: {
      // The jeep shares the truck's drawing at half the length: 19 against 32 at scale 1. The cab
      // marks the east end as the front.
      const int len = a == Art::Jeep ? W / 2 : W - 6 * s;
      const int bx = cx - len / 2;
      Wheels(c, bx, cy - 5 * s, len, 10 * s, s, a == Art::Jeep ? 2 : 3);
      c.FillRect(bx + s, cy - 4 * s, len - 2 * s, 8 * s, body);
      c.FillRect(bx + len - 6 * s, cy - 4 * s, 5 * s, 8 * s, kDarkOlive);  // cab
      if (a == Art::RocketLauncher)
        for (int i = -3; i <= 3; i += 2) c.Line(bx + 2 * s, cy + i * s, bx + len - 8 * s, cy + i * s, kDarkGrey);
      return;
    }
    case Art::HalfTrack:
      Tracks(c, x + 4 * s, y + 5 * s, W / 2, H - 10 * s, s);
      // A count of 1 puts the one front wheel pair at the start of this 6 * s stretch.
      Wheels(c, x + W - 10 * s, y + 5 * s, 6 * s, H - 10 * s, s, 1);
      c.FillRect(x + 5 * s, y + 7 * s, W - 12 * s, H - 14 * s, body);
      return;
    case Art::Howitzer: case Art::AtGun: case Art::AaGun: case Art::OffMapArtillery: {
      c.Line(cx - 10 * s, cy - 6 * s, cx, cy, kDarkOlive);  // trails
      c.Line(cx - 10 * s, cy + 6 * s, cx, cy, kDarkOlive);
      c.FillRect(cx - 2 * s, cy - 6 * s, 4 * s, 12 * s, body);  // shield and wheels
      // The kinds differ in the barrel alone: 14 long for the anti-tank gun, 10 for the
      // anti-aircraft gun, which gets a second barrel beside it, and 16 for the rest, with the
      // howitzer's twice as thick.
      Barrel(c, cx, cx + (a == Art::AtGun ? 14 : a == Art::AaGun ? 10 : 16) * s, cy, a == Art::Howitzer ? 2 * s : s,
             kDarkGrey);
      if (a == Art::AaGun) Barrel(c, cx, cx + 10 * s, cy + 2 * s, s, kDarkGrey);
      return;
    }
    case Art::Mortar:
      c.FillDisc(cx - 2 * s, cy, 3 * s, kDarkGrey);
      Barrel(c, cx - 2 * s, cx + 6 * s, cy, 2 * s, kBlack);
      Soldier(c, cx - 8 * s, cy - 5 * s, s, kOlive);
      Soldier(c, cx - 8 * s, cy + 5 * s, s, kOlive);
      return;
    case Art::AttackHelicopter: case Art::UtilityHelicopter: case Art::HeavyHelicopter: {
      const int len = a == Art::HeavyHelicopter ? W - 4 * s : a == Art::AttackHelicopter ? W - 10 * s : W - 8 * s;
      c.FillRect(cx - len / 2, cy - 3 * s, len * 2 / 3, 6 * s, body);
      c.FillRect(cx - len / 2, cy - s / 2, len, std::max(1, s), body);  // tail boom
      c.Line(cx - 12 * s, cy - 12 * s, cx + 12 * s, cy + 12 * s, kDarkGrey);  // rotor
      c.Line(cx - 12 * s, cy + 12 * s, cx + 12 * s, cy - 12 * s, kDarkGrey);
      if (a == Art::HeavyHelicopter) {
        c.Line(cx + 6 * s, cy - 10 * s, cx + 18 * s, cy + 2 * s, kDarkGrey);
        c.Line(cx + 6 * s, cy + 2 * s, cx + 18 * s, cy - 10 * s, kDarkGrey);
      }
      return;
    }
    case Art::Jet: case Art::PropPlane:
      // Aircraft with wings, like the boat and the barge, use fixed colours; the body colour
      // passed in has no effect on them.
      c.FillRect(cx - 14 * s, cy - 2 * s, 28 * s, 4 * s, kGrey);  // fuselage
      c.FillTriangle(cx - 4 * s, cy, cx + 4 * s, cy - 14 * s, cx + 4 * s, cy + 14 * s, kSteel);  // wings
      c.FillTriangle(cx - 14 * s, cy, cx - 10 * s, cy - 6 * s, cx - 10 * s, cy + 6 * s, kSteel);  // tail
      if (a == Art::PropPlane) c.FillRect(cx + 14 * s, cy - 4 * s, s, 8 * s, kBlack);
      return;
    case Art::Boat:
      c.FillTriangle(cx + 12 * s, cy, cx - 8 * s, cy - 4 * s, cx - 8 * s, cy + 4 * s, kDarkGrey);
      Soldier(c, cx - 2 * s, cy, s, kOlive);
      return;
    case Art::Barge:
      c.FillRect(cx - 16 * s, cy - 7 * s, 32 * s, 14 * s, kGrey);
      c.FrameRect(cx - 16 * s, cy - 7 * s, 32 * s, 14 * s, kDarkGrey);
      c.FillRect(cx + 12 * s, cy - 7 * s, 4 * s, 14 * s, kDarkGrey);  // ramp
      return;
    case Art::Infantry:
      // Two by two: i % 2 picks the column and i / 2 the row. Here the body colour serves as the
      // uniform.
      for (int i = 0; i < 4; ++i) Soldier(c, cx - 6 * s + (i % 2) * 8 * s, cy - 5 * s + (i / 2) * 10 * s, s, body);
      return;
  }
}

ShapeFrame UnitFrame(Art a, int body) {
  int w, h;
  ArtSize(a, &w, &h);
  Canvas c(w, h);
  Paint(c, a, w / 2, h / 2, 1, body);
  // This corner lies in the margin that Paint leaves, so the plot takes nothing away from the
  // picture.
  c.Plot(0, h - 1, Canvas::kClear);
  return {c, w / 2, h / 2};
}

ShapeFrame Blank() { return {Canvas(1, 1), 0, 0}; }

// Indexed by the set number, 0 to 4, of both FigureFile and CrewFile; a further set needs a
// further colour here.
const int kUniforms[5] = {kOlive, kKhaki, kGrey, kTan, kBrown};

// Infantry of one figure set: men figures in a loose group.
ShapeFrame FigureFrame(int uniform, int men, int kind) {
  // The kinds 1 and 3 draw a fixed pair of men and ignore the count.
  Canvas c(28, 28);
  if (kind == 0) {
    // Four men to a row, 6 pixels apart. The largest group, 13, puts its last man alone in a
    // fourth row at y = 23, and the weapons of the right-hand column end at x = 27, the last
    // pixel, so neither the spacing nor the group can grow on this canvas.
    for (int i = 0; i < men; ++i) Soldier(c, 5 + (i % 4) * 6, 5 + (i / 4) * 6, 1, uniform);
  } else if (kind == 1) {  // anti-tank or missile team
    Soldier(c, 10, 12, 1, uniform);
    Soldier(c, 10, 18, 1, uniform);
    c.FillRect(12, 11, 8, 2, kDarkGrey);
  } else if (kind == 2) {  // cavalry: horses under the riders
    // Three riders to a row; the largest group used, 6, fills two rows. Each horse is drawn first
    // so that its rider sits on top.
    for (int i = 0; i < men; ++i) {
      c.FillRect(3 + (i % 3) * 8, 5 + (i / 3) * 8, 7, 3, kDarkBrown);
      Soldier(c, 6 + (i % 3) * 8, 6 + (i / 3) * 8, 1, uniform);
    }
  } else {  // machine-gun team
    Soldier(c, 9, 12, 1, uniform);
    Soldier(c, 9, 18, 1, uniform);
    c.Line(12, 15, 22, 15, kBlack);
    c.Line(12, 16, 22, 16, kBlack);
  }
  c.Plot(0, 27, Canvas::kClear);
  return {c, 14, 14};
}

std::vector<ShapeFrame> FigureFile(int set) {
  std::vector<ShapeFrame> frames(62, Blank());
  const int uniform = kUniforms[set];
  // Every third frame holds a picture, the largest group first: 13 men are frame 1, 12 men frame 4
  // and a single man frame 37. The frames between stay blank.
  for (int men = 13; men >= 1; --men) frames[(13 - men) * 3 + 1] = FigureFrame(uniform, men, 0);
  frames[43] = FigureFrame(uniform, 2, 1);
  frames[52] = FigureFrame(uniform, 6, 2);
  frames[55] = FigureFrame(uniform, 4, 2);
  frames[58] = FigureFrame(uniform, 2, 2);
  frames[61] = FigureFrame(uniform, 2, 3);
  frames[0] = frames[1];
  return frames;
}

std::vector<ShapeFrame> CrewFile(int set) {
  std::vector<ShapeFrame> frames(11, Blank());
  const int men[4] = {6, 4, 2, 1};
  for (int k = 0; k < 4; ++k) {
    Canvas c(40, 24);
    // The gun sits 2 pixels right of the canvas centre to give the crew room behind it; its barrel
    // still ends inside the 40 pixels.
    Paint(c, Art::Howitzer, 22, 12, 1, kDarkOlive);
    // The first three men stand in the row at y = 4, the others at y = 20, on either side of the
    // gun. The crews of 6, 4, 2 and 1 become frames 1, 4, 7 and 10.
    for (int i = 0; i < men[k]; ++i) Soldier(c, 6 + (i % 3) * 5, 4 + (i / 3) * 16, 1, kUniforms[set]);
    c.Plot(0, 23, Canvas::kClear);
    frames[1 + 3 * k] = {c, 20, 12};
  }
  frames[0] = frames[1];
  return frames;
}

ShapeFrame Marker(int w, int h, const std::function<void(Canvas&)>& draw) {
  Canvas c(w, h);
  draw(c);
  return {c, w / 2, h / 2};
}

std::vector<ShapeFrame> MarkerFile() {
  // Numbers that no step below fills, such as 25 and 34 to 47, stay blank single pixels, so each
  // marker keeps its own number.
  std::vector<ShapeFrame> f(92, Blank());
  for (int k = 0; k <= 20; ++k)  // craters and ground damage, growing
    f[k] = Marker(24, 24, [k](Canvas& c) {
      // Whole-number division makes the crater grow in steps: the outer radius goes from 2 at k =
      // 0 to 8 at k = 20, the black centre from 1 to 5.
      c.FillDisc(12, 12, 2 + k / 3, kDarkBrown);
      c.FillDisc(12, 12, 1 + k / 5, kBlack);
    });
  for (int k = 21; k <= 24; ++k)  // dragon's teeth
    f[k] = Marker(24, 24, [k](Canvas& c) {
      for (int i = 0; i < (k < 23 ? 3 : 5); ++i) c.FillTriangle(3 + i * 4, 16, 5 + i * 4, 8, 7 + i * 4, 16, kGrey);
    });
  for (int k = 26; k <= 29; ++k)  // minefield levels 0..3
    f[k] = Marker(24, 24, [k](Canvas& c) {
      // The number of mines shows the level: one disc at level 0, four at level 3.
      for (int i = 0; i <= k - 26; ++i) c.FillDisc(6 + i * 4, 12, 2, kBlack);
      c.Line(2, 20, 21, 20, kRed);
    });
  for (int k = 30; k <= 33; ++k)  // vehicle entrenchments
    f[k] = Marker(40, 28, [k](Canvas& c) {
      c.FrameRect(4, 4, 32, 20, kDarkBrown);
      // Each level moves the inner frame in by one pixel at the left and right; its top and bottom
      // stay where they are.
      c.FrameRect(5 + (k - 30), 5, 30 - 2 * (k - 30), 18, kBrown);
    });
  for (int k = 48; k <= 69; ++k)  // building damage; the burning ones carry flames
    f[k] = Marker(40, 40, [k](Canvas& c) {
      // The remainders scatter the rubble without random numbers, so each run gives the same
      // picture. The largest offsets, 29 and 25, keep the blocks within 38 by 35 of the 40 by 40
      // canvas.
      for (int i = 0; i < 6; ++i) c.FillRect(4 + (i * 7 + k) % 30, 6 + (i * 11 + k) % 26, 5, 4, kDarkGrey);
      if ((k >= 52 && k <= 55) || (k >= 60 && k <= 63))
        for (int i = 0; i < 3; ++i) c.FillDisc(12 + i * 8, 16, 3, i == 1 ? kYellow : kFire);
    });
  // Must follow the building loop, whose range also covers 64 to 69: these pictures replace the
  // ones it put there.
  for (int k = 64; k <= 69; ++k)  // infantry entrenchments (1464..1466) and burning wrecks (1467..1469)
    f[k] = Marker(32, 24, [k](Canvas& c) {
      if (k <= 66) {
        c.Line(4, 18, 14, 6 + (k - 64), kDarkBrown);
        c.Line(14, 6 + (k - 64), 28, 18, kDarkBrown);
      } else {
        c.FillRect(6, 8, 20, 10, kBlack);
        c.FillDisc(16, 10, 4, kFire);
        c.FillDisc(16, 9, 2, kYellow);
      }
    });
  f[81] = Marker(44, 32, [](Canvas& c) {  // an aircraft going down
    Paint(c, Art::Jet, 22, 16, 1, kGrey);
    c.FillDisc(30, 16, 4, kFire);
  });
  f[83] = Marker(40, 24, [](Canvas& c) {  // wreck
    c.FillRect(6, 5, 28, 14, kBlack);
    c.Line(6, 5, 34, 19, kDarkGrey);
  });
  f[91] = Marker(40, 24, [](Canvas& c) {  // barbed wire
    for (int x = 4; x < 36; x += 4) c.Line(x, 8, x + 4, 16, kDarkGrey), c.Line(x, 16, x + 4, 8, kDarkGrey);
  });
  return f;
}

std::vector<ShapeFrame> FireSupportFile() {
  std::vector<ShapeFrame> f(19, Blank());
  auto target = [](int colour, int inner) {
    return Marker(24, 24, [colour, inner](Canvas& c) {
      c.Circle(12, 12, 9, colour);
      c.Line(12, 1, 12, 22, colour);
      c.Line(1, 12, 22, 12, colour);
      // A negative inner colour means no centre disc; 0 could not serve for that, as it is the
      // palette index of black.
      if (inner >= 0) c.FillDisc(12, 12, 3, inner);
    });
  };
  f[0] = target(kRed, -1);
  f[3] = target(kWhite, kGrey);
  for (int k = 6; k <= 15; ++k) f[k] = target(kYellow, -1);  // priority targets
  f[16] = target(kBlue, -1);
  f[17] = target(kBlue, kWhite);
  f[18] = Marker(24, 24, [](Canvas& c) {  // rally point
    c.Line(8, 20, 8, 3, kBlack);
    c.FillTriangle(9, 3, 20, 7, 9, 11, kRed);
  });
  return f;
}

std::vector<ShapeFrame> ParachuteFile() {
  std::vector<ShapeFrame> f(33, Blank());
  for (int k = 30; k <= 32; ++k) {
    Canvas c(24, 24);
    // The canopy is drawn first so that the man shows on top of it; its radius grows from 7 to 9
    // over the three frames.
    c.FillDisc(12, 12, 7 + (k - 30), kWhite);
    Soldier(c, 12, 12, 1, kOlive);
    c.Plot(0, 23, Canvas::kClear);
    f[k] = {c, 12, 12};
  }
  f[0] = f[1] = f[30];
  return f;
}

// Emblem n: the nation's flag on a pole (the victory flag on the map too).
ShapeFrame EmblemFrame(int n) {
  Canvas c(20, 20);
  c.Line(3, 19, 3, 1, kDarkBrown);
  PaintNationFlag(c, 4, 1, 15, 11, FlagOfEmblem(n));
  // Must come after the flag is painted, or the flag would cover the frame that outlines it.
  if (FlagOfEmblem(n) == Flag::Neutral) c.FrameRect(4, 1, 15, 11, kGrey);  // white on a light map
  return {c, 10, 10};
}

// The identification tag of emblem n: its flag, framed.
ShapeFrame Tag(int n) {
  Canvas c(8, 6);
  c.FrameRect(0, 0, 8, 6, kBlack);
  // The flag fills the 6 by 4 pixels inside the one-pixel frame.
  PaintNationFlag(c, 1, 1, 6, 4, FlagOfEmblem(n));
  return {c, 4, 3};
}

// The hull and turret codes of both programs' icon tables, but for the type
// blocks, whose files type_pictures.cpp draws from the picture table.
std::vector<int> UnitCodes() {
  // The set merges the tables of both programs, drops codes that several icons share and gives
  // them back in rising order.
  std::set<int> codes;
  for (bool game : {true, false}) {
    const std::array<IconCodes, kIconNumbers> table = MakeIconTable(game);
    for (int icon = 0; icon < kIconNumbers; ++icon) {
      const bool typeIcon = (icon >= kTurretedTypeIcons.first && icon < kTurretedTypeIcons.first + kTurretedTypeIcons.count) ||
                            (icon >= kSingleTypeIcons.first && icon < kSingleTypeIcons.first + kSingleTypeIcons.count);
      if (typeIcon) continue;
      // A negative code stands for no picture, as with an icon that has no separate turret.
      for (int code : {int{table[icon].hull}, int{table[icon].turret}})
        if (code >= 0) codes.insert(code);
    }
  }
  return {codes.begin(), codes.end()};
}

std::vector<ShapeFrame> UnitPictureFile(int file) {
  std::vector<ShapeFrame> frames;
  for (int code : UnitCodes()) {
    if (code / 100 != file) continue;
    // Frame 0 is kept free for the copy made at the end, so the last two digits of a code count
    // from frame 1.
    const size_t frame = static_cast<size_t>(code % 100 + 1);
    // Grows the file just far enough for this code; numbers skipped on the way become blank
    // frames.
    if (frames.size() <= frame) frames.resize(frame + 1, Blank());
    const auto it = CodeArt().find(code);
    frames[frame] = UnitFrame(it == CodeArt().end() ? Art::Truck : it->second, kOlive);
  }
  // A file that no code belongs to is still empty here and is returned so; any other has at least
  // frames 0 and 1.
  if (frames.size() > 1) frames[0] = frames[1];
  return frames;
}

}  // namespace

std::vector<ShapeFrame> BuildIconFile(int file) {
  // The fixed numbers are tested before the icon tables are consulted, so a table code that falls
  // into one of these files adds no frame to it.
  if (file >= 10 && file <= 13) return FigureFile(file - 10);
  if (file == 55) return FigureFile(4);
  if (file >= 28 && file <= 31) return CrewFile(file - 28);
  if (file == 56) return CrewFile(4);
  if (file == 14) return MarkerFile();
  if (file == 18) return FireSupportFile();
  if (file == 21) return ParachuteFile();
  if (file == 95) {
    std::vector<ShapeFrame> f;
    // Unlike the unit files, the flag files count from zero: frame n is emblem n, with no copy in
    // front.
    for (int n = 0; n < 125; ++n) f.push_back(EmblemFrame(n));
    return f;
  }
  if (file == 96) {
    std::vector<ShapeFrame> f;
    // Repeats emblems 100 to 124 from frame 0 on, so emblem 107 is frame 7 here and frame 107 in
    // file 95.
    for (int n = 100; n < 125; ++n) f.push_back(EmblemFrame(n));
    return f;
  }
  if (file == 97 || file == 98) {
    std::vector<ShapeFrame> f;
    // The tags are split at 100: file 97 holds emblems 0 to 99, and file 98 starts again at frame
    // 0 with emblem 100.
    for (int n = 0; n < (file == 97 ? 100 : 25); ++n) f.push_back(Tag(file == 97 ? n : 100 + n));
    return f;
  }
  return UnitPictureFile(file);
}

std::vector<int> UnitIconFileNumbers() {
  // Keep in step with the fixed numbers in BuildIconFile: one that is missing here is not written
  // unless a unit code happens to fall into the same file.
  std::set<int> files = {10, 11, 12, 13, 55, 28, 29, 30, 31, 56, 14, 18, 21, 95, 96, 97, 98};
  for (int code : UnitCodes()) files.insert(code / 100);
  return {files.begin(), files.end()};
}

std::vector<DataFile> UnitIconFiles() {
  std::vector<DataFile> files;
  for (int file : UnitIconFileNumbers()) {
    char name[64];
    // The number is padded with zeros to four digits, so file 7 becomes icon0007.shp.
    std::snprintf(name, sizeof name, "game data/graphics/icon%4.4d.shp", file);
    files.push_back({name, EncodeShapeTable(BuildIconFile(file))});
  }
  return files;
}
