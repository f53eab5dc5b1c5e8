// Things that stand on the ground: trees and orchards, single buildings and
// building blocks, smoke and fire, and the map cursor. They are drawn from
// straight above with the light from the top left; the map view adds their
// shadows itself.
#include <algorithm>
#include <cmath>

#include "datakit/terrain_painters.h"

namespace terrain_paint {

namespace {

constexpr double kPi = 3.14159265358979;

// --- Trees --------------------------------------------------------------------

struct CrownInk {
  // Must hold at least one colour: Crown clamps its index to 0..size - 1, which is no valid range
  // for an empty list.
  std::vector<int> shades;  // dark to light
  int rim;                  // the shaded edge
  int fronds = 0;           // 0 a round crown, else the points of a star (conifer, palm)
  bool snow = false;        // snow on the lit half
  bool bare = false;        // twigs only, the ground showing through
};

// Visits the square around p, works out how far the crown reaches in the pixel's direction, and
// shades what lies within by its side toward the light plus noise. The same seed gives the same
// crown. Bare crowns leave the loop early and get their branches at the end.
void Crown(Canvas& c, Pt p, double r, const CrownInk& ink, uint32_t seed) {
  const int n = static_cast<int>(ink.shades.size());
  // A turn of 0 to 6.27 radians, just short of a full circle, so that crowns of one kind do not
  // all point the same way. Seed 314 gives 3.14.
  const double twist = (seed % 628) / 100.0;
  for (int y = static_cast<int>(p.y - r) - 1; y <= static_cast<int>(p.y + r) + 1; ++y)
    for (int x = static_cast<int>(p.x - r) - 1; x <= static_cast<int>(p.x + r) + 1; ++x) {
      const double dx = x - p.x, dy = y - p.y, dist = std::sqrt(dx * dx + dy * dy);
      const double theta = std::atan2(dy, dx) + twist;
      // A star reaches r at its points and 0.6 r between them; taking the absolute cosine gives
      // exactly as many points as fronds and lets odd counts join up where the angle wraps. The
      // round outline reads its noise on a circle around (5, 5), so it also closes without a
      // notch.
      const double edge = ink.fronds ? r * (0.6 + 0.4 * std::fabs(std::cos(ink.fronds * theta / 2)))
                                     : r * (0.84 + 0.16 * Noise(std::cos(theta) * 2 + 5, std::sin(theta) * 2 + 5, seed));
      if (dist > edge) continue;
      // Runs from about 1 at the top left edge through 0 at the centre to -1 at the bottom right,
      // as a diagonal pixel at distance edge has dx + dy of 1.41 times edge. The 0.01 keeps the
      // divisor above zero.
      const double lit = -(dx + dy) / (edge * 1.41 + 0.01);
      const double lumps = Noise(x / 2.2, y / 2.2, seed) - 0.5;
      if (ink.bare) {
        // Noise knocks gaps into the twigs, but the core within 1.5 pixels is kept whole. Since
        // this branch ends in continue, the rim and the snow below do not apply to bare crowns.
        if (Noise(x / 1.3, y / 1.3, seed + 9) < 0.5 && dist > 1.5) continue;
        const int k = std::clamp(static_cast<int>((lit * 0.5 + 0.5) * n), 0, n - 1);
        c.Plot(x, y, ink.shades[static_cast<size_t>(k)]);
        continue;
      }
      int colour;
      // The rim is drawn only on the half turned away from the light.
      if (dist > edge - 1.1 && dx + dy > 0) {
        colour = ink.rim;
      } else {
        // Light and lumps move the shade around the middle one. With five shades, a pixel with lit
        // and lumps at 0 gets v = 0.5 and index 2; the clamp catches sums that run past either
        // end.
        const double v = lit * 0.55 + lumps * 0.9 + 0.5;
        colour = ink.shades[static_cast<size_t>(std::clamp(static_cast<int>(v * n), 0, n - 1))];
      }
      // Snow lies over whatever colour was chosen, where light and lumps together pass 0.2, and is
      // whitest above 0.55. With lit 0.5, lumps of 0.1 give 95 and lumps of -0.2 give 93.
      if (ink.snow && lit + lumps > 0.2) colour = lit + lumps > 0.55 ? 95 : 93;
      c.Plot(x, y, colour);
    }
  if (ink.bare) {
    // Branches from the trunk, then the trunk.
    const int branches = 5 + static_cast<int>(seed % 3);
    // Five to seven branches, depending on the seed, at even angles and out to 0.8 of the radius.
    // They are drawn after the twigs so as to lie over them.
    for (int b = 0; b < branches; ++b) {
      const double a = twist + b * 2 * kPi / branches;
      c.Line(static_cast<int>(p.x), static_cast<int>(p.y), static_cast<int>(p.x + std::cos(a) * r * 0.8),
             static_cast<int>(p.y + std::sin(a) * r * 0.8), 60);
    }
    c.FillRect(static_cast<int>(p.x), static_cast<int>(p.y), 2, 2, 62);
  }
}

// Picks the colours of one tree; the initialisers follow the field order shades, rim, fronds,
// snow, bare. The chance is drawn from the caller's rng, so a draw added or removed here changes
// the later trees grown from the same seed.
CrownInk InkFor(TreeLook look, Rng& rng) {
  switch (look) {
    case TreeLook::kSummer:
      if (rng.Chance(22)) return {{32, 32, 33, 34}, 32, 8};
      return {{32, 33, 34, 35, 36}, 32};
    case TreeLook::kSnowy:
      if (rng.Chance(25)) return {{57, 59, 84, 85}, 60, 0, false, true};
      return {{32, 33, 34}, 32, 8, true};
    case TreeLook::kJungle:
      if (rng.Chance(40)) return {{33, 35, 37, 39, 42}, 32, 7};
      return {{32, 33, 35, 36, 38}, 32};
    case TreeLook::kBare:
      if (rng.Chance(35)) return {{32, 32, 33, 34}, 32, 8};
      return {{59, 60, 81, 82, 84}, 61, 0, false, true};
    case TreeLook::kAutumn: {
      // Orange, red, brown, yellow and some still green, each dark to light.
      static const std::vector<std::vector<int>> kLeaves = {
          {56, 64, 66, 68}, {96, 97, 98, 101}, {57, 55, 53, 51}, {64, 68, 70, 72}, {32, 33, 34, 36}};
      static const int kRims[] = {57, 96, 59, 56, 32};
      // One index serves both the leaves and the rims, so the two lists must keep the same length
      // and order, and the 5 must match them.
      const int k = rng.Below(5);
      return {kLeaves[static_cast<size_t>(k)], kRims[k]};
    }
  }
  return {{33, 35, 37}, 32};
}

// Crown centres spread over the hex: of a few random candidates, the one
// farthest from the crowns already placed.
std::vector<Pt> SpreadCentres(Rng& rng, int count, double margin) {
  std::vector<Pt> out;
  for (int i = 0; i < count; ++i) {
    Pt best{26, 28};
    // Stays at -1 until a candidate passes the margin test, which marks the default centre in best
    // as not to be used.
    double bestScore = -1;
    for (int k = 0; k < 10; ++k) {
      const Pt p{rng.Uniform(0, 52), rng.Uniform(0, 56)};
      if (BorderDistance(p) < margin) continue;
      double score = 1e9;
      // With no crown placed yet the score stays at 1e9, so the first candidate inside the margin
      // wins and the later ones cannot beat it.
      for (const Pt& q : out) score = std::min(score, Length(p - q));
      if (score > bestScore) {
        bestScore = score;
        best = p;
      }
    }
    // When all ten candidates were too close to the border this crown is dropped, so the list can
    // be shorter than count.
    if (bestScore >= 0) out.push_back(best);
  }
  std::sort(out.begin(), out.end(), [](Pt a, Pt b) { return a.y < b.y; });  // the nearer crowns on top
  return out;
}

// --- Roofs ------------------------------------------------------------------------

struct RoofInk {
  int dark, mid, light, ridge, eave;
};
const RoofInk kRedTiles{98, 101, 102, 97, 96};
const RoofInk kDarkTiles{96, 97, 98, 96, 63};
const RoofInk kSlate{81, 84, 86, 80, 80};
const RoofInk kBrownBoards{57, 54, 51, 59, 61};
const RoofInk kThatch{24, 21, 19, 26, 28};
const RoofInk kGreyBoards{84, 86, 88, 81, 81};

// Shades a slope by the direction it faces in the picture, y pointing down. Facing left, (-1, 0),
// gives 0.71 and the light colour; facing top right, (1, -1), gives 0 and the middle one, as does
// a zero vector. The direction need not have unit length, but a longer one passes the 0.3 limits
// sooner.
int Shade(const RoofInk& ink, double nx, double ny) {
  const double lum = -(nx + ny) / 1.41421356;
  return lum > 0.3 ? ink.light : lum < -0.3 ? ink.dark : ink.mid;
}

// A pitched roof seen from above: a ridge along the long axis, hipped ends
// unless gabled.
void PitchedRoof(Canvas& c, Pt centre, double hu, double hv, double degrees, const RoofInk& ink, bool gabled) {
  const double a = degrees * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  ForRotatedRect(c, centre, hu, hv, degrees, [&](int x, int y, double u, double v) {
    // Distances to the nearest end and the nearest side. On a hipped roof the smaller one decides
    // which slope a pixel belongs to: with hu 10 and hv 6, the point u = 8, v = 1 has gaps 2 and 5
    // and so lies on the end slope.
    const double endGap = hu - std::fabs(u), sideGap = hv - std::fabs(v);
    double lx = 0, ly = v < 0 ? -1 : 1;
    if (!gabled && endGap < sideGap) {
      lx = u < 0 ? -1 : 1;
      ly = 0;
    }
    // The slope's direction is in the roof's own axes and has to be turned by the roof's angle
    // before shading, or the light would turn with the house.
    int colour = Shade(ink, lx * ca - ly * sa, lx * sa + ly * ca);
    // A gabled roof has one ridge line along its middle. A hipped one has it only where the sides
    // are nearer than the ends, and adds the slanting hips where both gaps are equal.
    if (gabled ? std::fabs(v) < 0.6 : (std::fabs(v) < 0.6 && endGap > sideGap) || std::fabs(endGap - sideGap) < 0.5)
      colour = ink.ridge;
    // Set last, so that the eave also covers the ends of the ridge and hips.
    if (endGap < 1 || sideGap < 1) colour = ink.eave;
    c.Plot(x, y, colour);
  });
}

// A flat roof with a parapet: lit on the top and left edges.
void FlatRoof(Canvas& c, Pt centre, double hu, double hv, double degrees, const RoofInk& ink) {
  const double a = degrees * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  ForRotatedRect(c, centre, hu, hv, degrees, [&](int x, int y, double u, double v) {
    int colour = ink.mid;
    if (hu - std::fabs(u) < 1.2 || hv - std::fabs(v) < 1.2) {
      // Each parapet pixel belongs to the edge it is nearest to, so the strips meet on the
      // diagonal at the corners.
      const bool endFace = hu - std::fabs(u) < hv - std::fabs(v);
      const double lx = endFace ? (u < 0 ? -1 : 1) : 0, ly = endFace ? 0 : (v < 0 ? -1 : 1);
      // The parapet's inner face: lit where the outer one is in shade.
      colour = Shade(ink, -(lx * ca - ly * sa), -(lx * sa + ly * ca));
    }
    c.Plot(x, y, colour);
  });
}

// A round roof shaded like a ball: the outermost pixel ring takes the eave colour before the light
// is considered, and the ridge colour marks the single centre pixel, plotted after the loop so
// that it is not painted over.
void Dome(Canvas& c, Pt p, double r, const RoofInk& ink) {
  for (int y = static_cast<int>(p.y - r) - 1; y <= static_cast<int>(p.y + r) + 1; ++y)
    for (int x = static_cast<int>(p.x - r) - 1; x <= static_cast<int>(p.x + r) + 1; ++x) {
      const double dx = x - p.x, dy = y - p.y, d = std::sqrt(dx * dx + dy * dy);
      if (d > r) continue;
      const double lit = -(dx + dy) / (r * 1.41 + 0.01);
      c.Plot(x, y, d > r - 1 ? ink.eave : lit > 0.25 ? ink.light : lit < -0.25 ? ink.dark : ink.mid);
    }
  c.Plot(static_cast<int>(p.x), static_cast<int>(p.y), ink.ridge);
}

void Chimney(Canvas& c, Pt p) {
  c.FillRect(static_cast<int>(p.x), static_cast<int>(p.y), 2, 2, 62);
  c.Plot(static_cast<int>(p.x), static_cast<int>(p.y), 81);
}

// Whether a rectangle lies inside the hex with a margin.
bool Fits(Pt centre, double hu, double hv, double degrees, double margin) {
  const double a = degrees * kPi / 180, ca = std::cos(a), sa = std::sin(a);
  // The two low bits of i choose the signs of u and v, which gives the four corners. Testing these
  // is enough because a hexagon is convex: with all corners inside, the sides are inside too.
  for (int i = 0; i < 4; ++i) {
    const double u = (i & 1) ? hu : -hu, v = (i & 2) ? hv : -hv;
    if (BorderDistance({centre.x + u * ca - v * sa, centre.y + u * sa + v * ca}) < margin) return false;
  }
  return true;
}

// Turns an offset in a building's own axes, u along it and v across, into a point of the picture.
// At 90 degrees, u = 5 moves 5 pixels down and v = 5 moves 5 pixels left.
Pt AlongAxis(Pt centre, double u, double v, double degrees) {
  const double a = degrees * kPi / 180;
  return {centre.x + u * std::cos(a) - v * std::sin(a), centre.y + u * std::sin(a) + v * std::cos(a)};
}

void CommonBuilding(Canvas& c, Rng& rng, bool stone, int picture) {
  // 0 and 90 are listed twice, so that houses square to the picture come up more often than
  // slanted ones.
  static const std::vector<double> kAngles = {0, 90, 30, 150, 60, 120, 0, 90};
  const double angle = rng.Pick(kAngles);
  const Pt centre{26 + rng.Uniform(-3, 3), 28.5 + rng.Uniform(-3, 3)};
  double hu = stone ? rng.Uniform(10, 15) : rng.Uniform(7.5, 12);
  double hv = stone ? rng.Uniform(6.5, 9.5) : rng.Uniform(5, 7.5);
  // Shrinks the house until it fits, the width more slowly, so that a small house is also a
  // stubbier one. The hu limit ends the loop even if nothing fits; the caller's ClipToHex then
  // cuts off what sticks out.
  while (!Fits(centre, hu, hv, angle, 2) && hu > 4) {
    hu *= 0.9;
    hv *= 0.92;
  }
  // The chances are nested: of the stone houses 55 percent get red tiles and the rest is split
  // evenly between slate and dark tiles, 22.5 percent each.
  const RoofInk ink = stone ? (rng.Chance(55) ? kRedTiles : rng.Chance(50) ? kSlate : kDarkTiles)
                            : (rng.Chance(50) ? kBrownBoards : rng.Chance(55) ? kThatch : kGreyBoards);
  if (stone && picture % 7 == 3) {
    // A church: a long nave and a square tower with a pointed roof.
    const double nave = std::min(hu + 2, 14.0);
    const Pt tower = AlongAxis(centre, nave - 1, 0, angle);
    // If the nave or the tower has no room, nothing has been drawn yet and the code goes on to an
    // ordinary stone house.
    if (Fits(centre, nave, 5, angle, 2) && BorderDistance(tower) > 6) {
      PitchedRoof(c, centre, nave, 5, angle, ink, true);
      PitchedRoof(c, tower, 3.6, 3.6, angle, kSlate, false);
      return;
    }
  }
  // The wall is drawn before the house, whose roof is plotted later inside it. It may run past the
  // hex, where it is clipped at the end.
  if (stone && picture % 4 == 1) {
    // A walled yard around the house.
    ForRotatedRect(c, centre, hu + 4, hv + 4, angle, [&](int x, int y, double u, double v) {
      if (hu + 4 - std::fabs(u) < 1 || hv + 4 - std::fabs(v) < 1) c.Plot(x, y, 86);
    });
  }
  if (!stone && picture % 6 == 0) {
    // A barn with a small shed beside it.
    PitchedRoof(c, centre, hu, hv, angle, ink, true);
    const Pt shed = AlongAxis(centre, 0, hv + 5, angle);
    if (BorderDistance(shed) > 6) PitchedRoof(c, shed, 4, 2.5, angle, kGreyBoards, true);
    return;
  }
  // Wooden houses are gabled without drawing a chance, as the || stops at its first operand; stone
  // ones are gabled in 40 percent of cases.
  PitchedRoof(c, centre, hu, hv, angle, ink, !stone || rng.Chance(40));
  if (picture % 5 == 0) {
    // An L-shaped house: a wing square to the main roof at one end.
    const double side = rng.Chance(50) ? 1 : -1;
    const Pt wing = AlongAxis(centre, hu - hv, side * (hv + 3), angle);
    // The wing's long axis is turned across the main roof and its near end tucks under the eaves'
    // line. With hu 10 and hv 6 its centre lies at u = 4, v = 9 and it covers v from 3 to 15, so
    // it overlaps the main roof by 3. Without room for it the house stays plain.
    if (Fits(wing, hv, 4, angle + 90, 2)) PitchedRoof(c, wing, hv, 4, angle + 90, ink, true);
  }
  const int chimneys = stone ? 1 + rng.Below(2) : rng.Below(2);
  // The upper limits are tighter than the lower ones because a chimney extends two pixels right
  // and down from its point.
  for (int i = 0; i < chimneys; ++i) Chimney(c, AlongAxis(centre, rng.Uniform(-hu + 2, hu - 3), rng.Uniform(-hv + 1, hv - 2), angle));
}

const RoofInk kWhitewash{71, 74, 78, 72, 69};
const RoofInk kMudBrick{29, 26, 23, 27, 30};

// Builds either a mud compound with a house in one corner or a two-level stone house. The picture
// number selects extras such as the wall and the dome, while the rng sets sizes and places.
void RegionalBuilding(Canvas& c, Rng& rng, bool stone, int picture) {
  const double angle = rng.Chance(70) ? 0 : rng.Chance(50) ? 90 : 30;
  const Pt centre{26 + rng.Uniform(-2, 2), 28.5 + rng.Uniform(-3, 3)};
  const RoofInk& ink = stone ? kWhitewash : kMudBrick;
  if (!stone) {
    // A walled compound: a yard with a house in one corner.
    double hu = rng.Uniform(9, 14), hv = rng.Uniform(7, 11);
    while (!Fits(centre, hu, hv, angle, 2) && hu > 5) {
      hu *= 0.9;
      hv *= 0.9;
    }
    if (picture % 3 != 2)
      ForRotatedRect(c, centre, hu, hv, angle, [&](int x, int y, double u, double v) {
        if (hu - std::fabs(u) < 1.3 || hv - std::fabs(v) < 1.3) c.Plot(x, y, (u < 0 || v < 0) ? 25 : 29);
      });
    const double sx = rng.Chance(50) ? 1 : -1, sy = rng.Chance(50) ? 1 : -1;
    const double bu = hu * rng.Uniform(0.45, 0.6), bv = hv * rng.Uniform(0.45, 0.7);
    // The offset of hu - bu puts the house flush with the outer walls. With hu 10 and bu 5 its
    // centre lies 5 from the middle and it spans 0 to 10. It is drawn after the wall and covers it
    // in that corner.
    FlatRoof(c, AlongAxis(centre, sx * (hu - bu), sy * (hv - bv), angle), bu, bv, angle, ink);
    // The opposite signs put the dome on the other side of the yard from the house.
    if (picture % 4 == 1) Dome(c, AlongAxis(centre, -sx * hu * 0.3, -sy * hv * 0.2, angle), 3, kMudBrick);
    return;
  }
  // Stone: flat-roofed blocks of two heights, sometimes a dome.
  double hu = rng.Uniform(9, 14), hv = rng.Uniform(6, 9);
  while (!Fits(centre, hu, hv, angle, 2) && hu > 5) {
    hu *= 0.9;
    hv *= 0.92;
  }
  FlatRoof(c, centre, hu, hv, angle, ink);
  const Pt upper = AlongAxis(centre, rng.Uniform(-hu / 3, hu / 3), rng.Uniform(-hv / 4, hv / 4), angle);
  // The upper block cannot overhang the lower one: along the house its shift of at most hu / 3 and
  // half length of 0.45 hu add up to 0.78 hu, and across it 0.25 and 0.55 give 0.8 hv.
  FlatRoof(c, upper, hu * 0.45, hv * 0.55, angle, {72, 76, 79, 74, 71});
  if (picture % 6 == 2)
    Dome(c, AlongAxis(centre, -hu * 0.5, 0, angle), std::min(hv, 5.5), {68, 72, 76, 70, 66});
  else
    c.FillRect(static_cast<int>(upper.x) - 1, static_cast<int>(upper.y) - 1, 3, 2, 69);  // a stair head
}

// --- Blocks -------------------------------------------------------------------------

void Hangar(Canvas& c, Pt centre, double hu, double hv, double degrees) {
  static const int kArch[] = {81, 84, 86, 88, 90, 91, 89, 87, 85, 82};
  ForRotatedRect(c, centre, hu, hv, degrees, [&](int x, int y, double u, double v) {
    // Spreads the ten shades across the width. With hv 14, v = 0 gives index 5; v = 14 would give
    // 10, which the clamp brings back to 9.
    int colour = kArch[std::clamp(static_cast<int>((v + hv) / (2 * hv) * 10), 0, 9)];
    if (std::fmod(u + hu, 5.0) < 0.8) colour = Darker(colour);
    if (hu - std::fabs(u) < 1) colour = 80;
    c.Plot(x, y, colour);
  });
}

void Tank(Canvas& c, Pt p, double r) { Dome(c, p, r, {85, 89, 92, 86, 81}); }

}  // namespace

// --- Trees and orchards ---------------------------------------------------------------------

Canvas PaintTrees(TreeLook look, int picture, uint32_t seed) {
  Rng rng(seed);
  Canvas c(kCellW, kCellH);
  static const int kCounts[] = {6, 9, 12, 14, 16, 18};
  const int count = kCounts[picture % 6] + rng.Below(3);
  const double rmin = look == TreeLook::kJungle ? 6.5 : 5, rmax = look == TreeLook::kJungle ? 9.5 : 8.5;
  // The margin of rmin + 0.5 guarantees that the cap on r below, the border distance less 0.5,
  // never falls under rmin. A summer tree 5.5 from the border still gets a radius of 5.
  for (const Pt& p : SpreadCentres(rng, count, rmin + 0.5)) {
    const double r = std::min(rng.Uniform(rmin, rmax), BorderDistance(p) - 0.5);
    const CrownInk ink = InkFor(look, rng);
    // Each crown gets a seed of its own from the rng, or all would share one outline and one turn.
    Crown(c, p, r, ink, static_cast<uint32_t>(rng.Next()));
  }
  ClipToHex(c);
  return c;
}

Canvas PaintOrchard(TreeLook look, int picture, uint32_t seed) {
  Rng rng(seed);
  Canvas c(kCellW, kCellH);
  const double ox = rng.Uniform(0, 9), oy = rng.Uniform(0, 8);
  // The grid starts one row and one column before the frame, because the random offset can push it
  // up to 9 pixels right and 8 down and would otherwise leave a bare strip. Odd rows, -1 included,
  // are shifted by half a column.
  for (int row = -1; row < 8; ++row)
    for (int col = -1; col < 7; ++col) {
      const Pt p{ox + col * 9 + (row & 1) * 4.5 + rng.Uniform(-0.7, 0.7), oy + row * 8 + rng.Uniform(-0.5, 0.5)};
      const double r = rng.Uniform(3, 3.8);
      // A tree that would touch the border is left out whole instead of being cut.
      if (BorderDistance(p) < r + 0.5) continue;
      CrownInk ink = InkFor(look, rng);
      ink.fronds = 0;
      // InkFor sometimes returns an evergreen for the bare look, which has no place among the
      // twigs of an orchard, so its ink is replaced. Clearing fronds above makes round crowns of
      // the star shapes for the other looks.
      if (look == TreeLook::kBare) ink = {{57, 59, 84, 85}, 60, 0, false, true};
      Crown(c, p, r, ink, static_cast<uint32_t>(rng.Next()));
      if (look == TreeLook::kSummer && picture % 3 == 0 && rng.Chance(60))
        c.Plot(static_cast<int>(p.x) - 1, static_cast<int>(p.y) - 1, rng.Chance(50) ? 98 : 66);  // fruit
    }
  ClipToHex(c);
  return c;
}

// --- Buildings ----------------------------------------------------------------------------------

Canvas PaintSingleBuilding(BuildingStyle style, bool stone, int picture, uint32_t seed) {
  Rng rng(seed);
  Canvas c(kCellW, kCellH);
  if (style == BuildingStyle::kCommon)
    CommonBuilding(c, rng, stone, picture);
  else
    RegionalBuilding(c, rng, stone, picture);
  ClipToHex(c);
  return c;
}

// One entry for each footprint number, 0 to 55: the building class that PaintBlock switches on,
// then three rows of four hexes, with # for a hex the block covers. PaintBlock and Inset index the
// table unchecked. A factory (class 4) needs at least one #, as it picks a hex at random for its
// chimney.
const BlockFootprint kBlockFootprints[56] = {
    {2, {"....", ".##.", "...."}}, {2, {"....", ".##.", "...."}}, {2, {"##..", ".##.", "...."}},
    {2, {"....", ".##.", ".##."}}, {2, {"....", ".##.", "...."}}, {2, {".#..", ".##.", ".#.."}},
    {2, {"##..", ".##.", "...."}}, {2, {"##..", ".##.", "...."}}, {2, {"##..", ".#..", "...."}},
    {3, {".#..", ".##.", ".#.."}}, {3, {"###.", ".##.", "...."}}, {3, {"##..", "....", "...."}},
    {3, {"###.", ".##.", "...."}}, {3, {".#..", ".##.", ".#.."}}, {3, {"....", ".##.", "...."}},
    {3, {".#..", ".##.", ".#.."}}, {3, {"##..", ".##.", "...."}}, {3, {"#...", ".#..", "...."}},
    {3, {".#..", ".#..", "...."}}, {3, {"##..", "###.", "##.."}}, {3, {".#..", "###.", "###."}},
    {1, {"###.", ".###", ".#.."}}, {1, {".#..", "####", "###."}}, {1, {"##..", ".##.", "###."}},
    {1, {"....", ".##.", "...."}}, {1, {"....", ".##.", "##.."}}, {1, {"#...", ".##.", "...."}},
    {0, {".#..", ".##.", ".#.."}}, {0, {".##.", ".###", ".##."}}, {0, {"###.", "####", "###."}},
    {0, {".#..", ".##.", "###."}}, {0, {"###.", "####", "###."}}, {4, {"###.", ".##.", "###."}},
    {4, {"###.", "####", "###."}}, {4, {"#...", "####", "####"}}, {4, {"##..", "####", "#..."}},
    {4, {".#..", ".##.", ".#.."}}, {4, {"####", "###.", "###."}}, {4, {"###.", "####", "###."}},
    {5, {"###.", "####", "...."}}, {5, {"##..", ".##.", "...."}}, {5, {"##..", ".##.", "##.."}},
    {5, {"###.", ".##.", "###."}}, {5, {"###.", "####", "###."}}, {5, {"###.", "####", "###."}},
    {5, {"###.", "###.", "###."}}, {5, {"###.", "####", "###."}}, {6, {"##..", ".##.", "...."}},
    {6, {"###.", ".##.", "###."}}, {6, {"....", "###.", "##.."}}, {6, {"##..", "##..", "##.."}},
    {6, {"###.", "###.", "###."}}, {6, {"##..", ".##.", "##.."}}, {6, {".##.", "####", "###."}},
    {6, {"###.", "####", "###."}}, {6, {"##..", "###.", "##.."}},
};

namespace {

// The distance of each pixel of a footprint to the nearest pixel outside it
// (the frame's edges count as outside), by a two-pass chamfer.
class Inset {
 public:
  explicit Inset(int footprint) : d_(static_cast<size_t>(kBlockW) * kBlockH, 0) {
    const BlockFootprint& b = kBlockFootprints[footprint];
    for (int r = 0; r < 3; ++r)
      for (int col = 0; col < 4; ++col) {
        if (b.rows[r][col] != '#') continue;
        const Pt corner = BlockCellCorner(r, col);
        for (int y = 0; y < kCellH; ++y)
          for (int x = 0; x < kCellW; ++x) {
            // Some hexes reach past the frame, so their pixels are moved to block coordinates and
            // tested before they are stored.
            const int bx = x + static_cast<int>(corner.x), by = y + static_cast<int>(corner.y);
            // Marks the pixel as inside with a distance still unknown; the passes below only ever
            // lower it.
            if (InsideHex(x, y) && bx >= 0 && by >= 0 && bx < kBlockW && by < kBlockH) d_[Index(bx, by)] = 1e9;
          }
      }
    inside_.resize(d_.size());
    for (size_t i = 0; i < d_.size(); ++i) inside_[i] = d_[i] > 0;
    constexpr double kDiagonal = 1.41421356;
    // The first pass runs from the top left and uses the four neighbours already visited; the
    // second runs back from the bottom right and uses the other four. After both, a pixel beside
    // the outside holds 1 and the next one inward 2. Both passes are needed, in opposite
    // directions.
    for (int y = 0; y < kBlockH; ++y)
      for (int x = 0; x < kBlockW; ++x)
        if (d_[Index(x, y)] > 0)
          d_[Index(x, y)] = std::min({d_[Index(x, y)], At(x - 1, y) + 1, At(x, y - 1) + 1, At(x - 1, y - 1) + kDiagonal,
                                      At(x + 1, y - 1) + kDiagonal});
    for (int y = kBlockH - 1; y >= 0; --y)
      for (int x = kBlockW - 1; x >= 0; --x)
        if (d_[Index(x, y)] > 0)
          d_[Index(x, y)] = std::min({d_[Index(x, y)], At(x + 1, y) + 1, At(x, y + 1) + 1, At(x + 1, y + 1) + kDiagonal,
                                      At(x - 1, y + 1) + kDiagonal});
  }
  // Accepts coordinates outside the frame and returns 0 there, which the passes, Inward and
  // RectInside rely on.
  double At(int x, int y) const {
    if (x < 0 || y < 0 || x >= kBlockW || y >= kBlockH) return 0;
    return d_[Index(x, y)];
  }
  // Has no range check, unlike At, so x and y must lie within the frame.
  bool Inside(int x, int y) const { return inside_[Index(x, y)]; }
  // The direction in which the inset grows, toward the block's middle.
  Pt Inward(int x, int y) const { return {At(x + 2, y) - At(x - 2, y), At(x, y + 2) - At(x, y - 2)}; }
  // Tests the corners, the middles of the sides and the centre: i = 0 is (-hu, -hv), 4 the centre,
  // 8 (hu, hv). Corners alone would not do, as a footprint can have notches between them.
  bool RectInside(Pt centre, double hu, double hv, double degrees, double margin) const {
    const double a = degrees * kPi / 180, ca = std::cos(a), sa = std::sin(a);
    for (int i = 0; i < 9; ++i) {
      const double u = (i % 3 - 1) * hu, v = (i / 3 - 1) * hv;
      if (At(static_cast<int>(centre.x + u * ca - v * sa), static_cast<int>(centre.y + u * sa + v * ca)) < margin)
        return false;
    }
    return true;
  }

 private:
  static size_t Index(int x, int y) { return static_cast<size_t>(y) * kBlockW + x; }
  std::vector<double> d_;
  std::vector<bool> inside_;
};

// A perimeter block: a ring of pitched roofs following the outline of the
// footprint, set back from the street, around a courtyard. The ring is cut
// into houses (the cells of a few seed points), each in its own tone.
void PerimeterBlock(Canvas& c, const Inset& inset, Rng& rng, const std::vector<RoofInk>& inks, double depth) {
  constexpr double kStreet = 3;
  double deepest = 0;
  for (int y = 0; y < kBlockH; ++y)
    for (int x = 0; x < kBlockW; ++x) deepest = std::max(deepest, inset.At(x, y));
  // Too small a footprint for a courtyard becomes one solid hipped mass.
  const bool solid = deepest < kStreet + depth + 4;
  // For a solid block the limit lies above the deepest inset, so no pixel is left out as
  // courtyard. Otherwise, with a depth of 17, the ring runs from 3 to 20 and its ridge lies at
  // 11.5.
  const double inner = solid ? deepest + 1 : kStreet + depth;
  const double ridge = solid ? deepest - 0.7 : kStreet + depth / 2;
  std::vector<Pt> seeds;
  std::vector<RoofInk> tones;
  // Throws random points and keeps those on the ring that are at least 11 from the others. The
  // limit on tries ends the loop when a small ring has no room for 40 houses.
  for (int tries = 0; tries < 4000 && seeds.size() < 40; ++tries) {
    const Pt p{rng.Uniform(0, kBlockW), rng.Uniform(0, kBlockH)};
    const double e = inset.At(static_cast<int>(p.x), static_cast<int>(p.y));
    if (e < kStreet || e > inner) continue;
    bool crowded = false;
    for (const Pt& q : seeds) crowded = crowded || Length(p - q) < 11;
    if (crowded) continue;
    // Seeds and tones grow together, so that one index finds both a house's place and its colours.
    seeds.push_back(p);
    tones.push_back(rng.Pick(inks));
  }
  for (int y = 0; y < kBlockH; ++y)
    for (int x = 0; x < kBlockW; ++x) {
      const double e = inset.At(x, y);
      if (e < kStreet || e > inner) continue;
      size_t best = 0;
      // Keeps the squared distances to the nearest and second nearest seed. The nearest one owns
      // the pixel; where both are almost equally far, the pixel lies on the wall between two
      // houses and gets the eave colour below.
      double d1 = 1e9, d2 = 1e9;
      for (size_t i = 0; i < seeds.size(); ++i) {
        const double dx = x - seeds[i].x, dy = y - seeds[i].y, d = dx * dx + dy * dy;
        if (d < d1) {
          d2 = d1;
          d1 = d;
          best = i;
        } else if (d < d2) {
          d2 = d;
        }
      }
      d1 = std::sqrt(d1);
      d2 = std::sqrt(d2);
      // With no seeds there is no tone to look up, so the first ink stands in; inks must therefore
      // hold at least one entry.
      const RoofInk& ink = seeds.empty() ? inks[0] : tones[best];
      const Pt in = inset.Inward(x, y);
      // The outer slope faces the street, the inner one the courtyard.
      const double sign = e < ridge ? -1 : 1;
      int colour = Shade(ink, sign * in.x, sign * in.y);
      if (std::fabs(e - ridge) < 0.7) colour = ink.ridge;
      if (e < kStreet + 1 || (!solid && e > inner - 1) || d2 - d1 < 0.9) colour = ink.eave;
      c.Plot(x, y, colour);
    }
  if (solid) return;
  // Back buildings in a large courtyard.
  int yard = 0;
  for (int y = 0; y < kBlockH; ++y)
    for (int x = 0; x < kBlockW; ++x) yard += inset.At(x, y) > inner + 3;
  // One back building for every 600 pixels of open yard, rounded down: 1500 pixels give 2 and 599
  // give none.
  const int wanted = yard / 600;
  int placed = 0;
  for (int tries = 0; tries < 300 && placed < wanted; ++tries) {
    const Pt p{rng.Uniform(0, kBlockW), rng.Uniform(0, kBlockH)};
    const double a = rng.Chance(50) ? 0 : 90, hu = rng.Uniform(6, 10), hv = rng.Uniform(4, 6);
    if (!inset.RectInside(p, hu + 2, hv + 2, a, inner + 1)) continue;
    bool free = true;
    // Probes nine points of the slightly enlarged rectangle for paint. The ring left the courtyard
    // clear, so a painted point means that an earlier back building stands in the way.
    for (int k = -1; k <= 1 && free; ++k)
      for (int j = -1; j <= 1 && free; ++j)
        free = c.At(static_cast<int>(p.x + k * (hu + 2)), static_cast<int>(p.y + j * (hv + 2))) == Canvas::kClear;
    if (!free) continue;
    PitchedRoof(c, p, hu, hv, a, rng.Pick(inks), true);
    ++placed;
  }
}

// A hex cut by the frame's left edge (row 1, column 0) keeps only its right
// half; a building standing on it moves into that half.
Pt Visible(Pt centre) { return centre.x < 26 ? Pt{13, centre.y} : centre; }

}  // namespace

// Draws a whole block on one canvas: it collects the centres of the covered hexes, builds by
// class, adds chimneys, and finally wipes whatever lies outside the footprint. The inset supplies
// both the room for each building and that last mask.
Canvas PaintBlock(int footprint, uint32_t seed) {
  const BlockFootprint& b = kBlockFootprints[footprint];
  const Inset inset(footprint);
  Rng rng(seed);
  Canvas c(kBlockW, kBlockH);
  std::vector<Pt> centres;
  for (int r = 0; r < 3; ++r)
    for (int col = 0; col < 4; ++col)
      if (b.rows[r][col] == '#') centres.push_back(BlockCellCorner(r, col) + kHexCentre);
  // A rectangle that fits the footprint, shrunk until it does.
  auto fitted = [&](Pt p, double& hu, double& hv, double degrees) {
    // Changes the caller's hu and hv, so that the roof is drawn at the size that fits. If they
    // shrink until hu is 3 or less the result is false and the callers draw nothing there.
    while (!inset.RectInside(p, hu, hv, degrees, 2) && hu > 3) {
      hu *= 0.9;
      hv *= 0.9;
    }
    return hu > 3;
  };
  switch (b.buildingClass) {
    case 2:  // wooden houses, two or three on each hex
      for (const Pt& p : centres) {
        const int houses = 2 + rng.Below(2);
        for (int i = 0; i < houses; ++i) {
          const double a = rng.Chance(50) ? 0 : 90;
          const Pt q{p.x + rng.Uniform(-11, 11), p.y + rng.Uniform(-12, 12)};
          double hu = rng.Uniform(7, 10), hv = rng.Uniform(4.5, 6.5);
          if (fitted(q, hu, hv, a)) PitchedRoof(c, q, hu, hv, a, rng.Chance(60) ? kBrownBoards : kThatch, true);
        }
      }
      break;
    case 0:  // government: slate, deep wings and a copper dome
      PerimeterBlock(c, inset, rng, {kSlate, {80, 82, 85, 81, 63}}, 21);
      if (!centres.empty()) Dome(c, centres[centres.size() / 2], 9, {105, 107, 109, 104, 104});
      break;
    case 1:  // mixed houses
      PerimeterBlock(c, inset, rng, {kRedTiles, kSlate, kDarkTiles, kBrownBoards}, 17);
      break;
    case 3:  // stone town houses
      PerimeterBlock(c, inset, rng, {kRedTiles, kDarkTiles, {101, 102, 103, 98, 97}}, 18);
      break;
    case 4: {  // factory: one sawtooth hall over the whole footprint
      for (int y = 0; y < kBlockH; ++y)
        for (int x = 0; x < kBlockW; ++x) {
          const double e = inset.At(x, y);
          // Leaves the same street strip of 3 pixels as the perimeter blocks; the next pixel
          // inward forms the hall's edge.
          if (e < 3) continue;
          // The roof repeats every five rows: one dark, one bright and three in the middle tone.
          const int band = y % 5;
          c.Plot(x, y, e < 4 ? 80 : band == 0 ? 81 : band == 1 ? 92 : 86);
        }
      const Pt p = centres[static_cast<size_t>(rng.Below(static_cast<int>(centres.size())))];
      Dome(c, p, 3, {62, 81, 84, 63, 62});  // the chimney stack
      break;
    }
    case 5:  // airfield: a hangar on each hex
      for (const Pt& centre : centres) {
        const Pt p = Visible(centre);
        const double a = rng.Chance(50) ? 0 : 90;
        double hu = 20, hv = 14;
        if (fitted(p, hu, hv, a)) Hangar(c, p, hu, hv, a);
      }
      break;
    default:  // other: warehouses and tanks
      for (size_t i = 0; i < centres.size(); ++i) {
        const Pt p = Visible(centres[i]);
        // Every third hex in reading order gets two tanks, the others a warehouse if one fits. The
        // tanks are not fitted, so the mask at the end trims them.
        if (i % 3 == 2) {
          Tank(c, {p.x - 8, p.y - 2}, 8.5);
          Tank(c, {p.x + 10, p.y + 5}, 6.5);
        } else {
          double hu = 19, hv = 13;
          if (fitted(p, hu, hv, 0)) FlatRoof(c, p, hu, hv, 0, {81, 85, 89, 84, 80});
        }
      }
      break;
  }
  if (b.buildingClass != 4 && b.buildingClass != 5)
    for (const Pt& p : centres)
      if (rng.Chance(50)) {
        const Pt q{p.x + rng.Uniform(-10, 10), p.y + rng.Uniform(-10, 10)};
        // Checks the first and the diagonally opposite pixel of the 2 by 2 chimney, so that none
        // is placed with either of them over bare ground.
        if (c.At(static_cast<int>(q.x), static_cast<int>(q.y)) != Canvas::kClear && c.At(static_cast<int>(q.x) + 1, static_cast<int>(q.y) + 1) != Canvas::kClear)
          Chimney(c, q);
      }
  // Takes the place of ClipToHex, which serves single cells: roofs, domes and tanks may spill over
  // the footprint, and this has to run after all drawing.
  for (int y = 0; y < kBlockH; ++y)
    for (int x = 0; x < kBlockW; ++x)
      if (!inset.Inside(x, y)) c.Plot(x, y, Canvas::kClear);
  return c;
}

// --- Smoke and fire --------------------------------------------------------------------------------

namespace {

// A ragged disc shaded from the top left, whose edge moves with noise below the full radius. Three
// offsets of the seed give edge, light and holes patterns of their own. Skipped pixels keep what
// was drawn before, so overlapping puffs show through one another.
void Puff(Canvas& c, Pt p, double r, int holesPercent, bool light, uint32_t seed) {
  static const int kGrey[] = {81, 84, 86, 88, 90};
  static const int kPale[] = {88, 90, 91, 92, 93};
  const int* shades = light ? kPale : kGrey;
  for (int y = static_cast<int>(p.y - r) - 1; y <= static_cast<int>(p.y + r) + 1; ++y)
    for (int x = static_cast<int>(p.x - r) - 1; x <= static_cast<int>(p.x + r) + 1; ++x) {
      const double dx = x - p.x, dy = y - p.y, d = std::sqrt(dx * dx + dy * dy);
      const double edge = r * (0.8 + 0.2 * Noise(x / 3.0, y / 3.0, seed));
      if (d > edge) continue;
      // Thin smoke lets the ground show through in a fine pattern.
      if (holesPercent > 0 && Noise(x / 1.6, y / 1.6, seed + 2) * 100 < holesPercent) continue;
      const double lit = -(dx + dy) / (edge * 1.41 + 0.01) + (Noise(x / 2.5, y / 2.5, seed + 1) - 0.5) * 0.6;
      // Maps light from -1 to 1 onto five shades: -1 gives 0, 0 gives 2 and 1 gives 5, which the
      // clamp lowers to 4, as it does for noise beyond the range.
      c.Plot(x, y, shades[std::clamp(static_cast<int>((lit + 1) * 2.5), 0, 4)]);
    }
}

void Flame(Canvas& c, Pt base, double height, double width) {
  for (int y = static_cast<int>(base.y - height); y <= static_cast<int>(base.y + 1); ++y)
    for (int x = static_cast<int>(base.x - width) - 1; x <= static_cast<int>(base.x + width) + 1; ++x) {
      const double t = (base.y - y) / height;  // 0 at the base, 1 at the tip
      // Also keeps the square root and the power below defined, as both need an argument of 0 or
      // more.
      if (t < -0.15 || t > 1) continue;
      // Below the base the flame closes in a half ellipse that reaches zero width at t = -0.15;
      // above it tapers to the tip. Halfway up, 0.5 to the power 0.7 leaves 0.62 of the width.
      const double half = width * (t < 0 ? std::sqrt(1 - (t / 0.15) * (t / 0.15)) : std::pow(1 - t, 0.7));
      // The sine bends the centre line sideways as it rises, by up to 0.3 of the width, and the
      // colours follow the bent line.
      const double dx = std::fabs(x - base.x - std::sin(t * 4) * width * 0.3);
      if (dx > half) continue;
      // The cycled fire colours make the flames flicker.
      c.Plot(x, y, dx < half * 0.35 && t < 0.6 ? 118 : dx < half * 0.7 ? 117 : 119);
    }
}

}  // namespace

// The frame number selects the picture: 0 to 4 dense smoke, 5 to 14 medium, 15 to 19 thin and
// pale, 20 to 29 flames, and from 30 burning ground. Within a range the seed makes most of the
// difference.
Canvas PaintSmokeOrFire(int frame, uint32_t seed) {
  Rng rng(seed);
  Canvas c(kCellW, kCellH);
  if (frame < 20) {
    const bool dense = frame < 5, medium = frame >= 5 && frame < 15;
    const int puffs = dense ? 11 + rng.Below(3) : medium ? 5 + rng.Below(3) : 3 + rng.Below(3);
    for (int i = 0; i < puffs; ++i) {
      const double r = dense ? rng.Uniform(9, 13) : rng.Uniform(6, 9.5);
      const Pt p{rng.Uniform(8, 44), rng.Uniform(9, 48)};
      Puff(c, p, r, dense ? 0 : medium ? 22 : 45, !dense && !medium, static_cast<uint32_t>(rng.Next()));
    }
  } else if (frame < 30) {
    // Two to four flames, in turn: frame 20 has 2, frame 22 has 4 and frame 23 has 2 again.
    const int flames = 2 + (frame - 20) % 3;
    for (int i = 0; i < flames; ++i) {
      const Pt base{rng.Uniform(14, 38), rng.Uniform(30, 46)};
      Flame(c, base, rng.Uniform(10, 17), rng.Uniform(3, 5));
      if (rng.Chance(60))
        Puff(c, {base.x + rng.Uniform(-2, 4), base.y - 20}, 4, 50, false, static_cast<uint32_t>(rng.Next()));
    }
  } else {
    // Burning ground: charred patches, embers and a few flames.
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x) {
        // Unlike the flames and embers, the charred patches depend on the seed alone and use
        // nothing from the rng. Higher noise gives the inner colour 63, with 62 around it.
        const double n = Fbm(x / 7.0, y / 7.0, seed);
        if (n > 0.56) c.Plot(x, y, n > 0.64 ? 63 : 62);
      }
    for (int i = 0; i < 14; ++i) {
      const Pt p{rng.Uniform(4, 48), rng.Uniform(6, 50)};
      c.Plot(static_cast<int>(p.x), static_cast<int>(p.y), 117 + rng.Below(3));
    }
    const int flames = 2 + (frame - 30) % 3;
    for (int i = 0; i < flames; ++i) Flame(c, {rng.Uniform(12, 40), rng.Uniform(22, 50)}, rng.Uniform(8, 15), rng.Uniform(2.5, 4.5));
    if (frame % 2 == 0) Puff(c, {rng.Uniform(16, 36), rng.Uniform(10, 20)}, 6, 45, false, static_cast<uint32_t>(rng.Next()));
  }
  ClipToHex(c);
  return c;
}

// --- The cursor -----------------------------------------------------------------------------

Canvas PaintCursor() {
  Canvas c(kCellW, kCellH);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      if (!InsideHex(x, y)) continue;
      const Pt p{static_cast<double>(x), static_cast<double>(y)};
      const double d = BorderDistance(p);
      if (d < 2.2) {
        // Dashes of the three cycled fire colours: they march round the
        // ring as the palette turns.
        const double a = std::atan2(p.y - kHexCentre.y, p.x - kHexCentre.x) + kPi;
        // The angle runs from 0 to a full turn and is cut into 36 steps. As 36 is a multiple of 3
        // the colours carry on unbroken where the turn closes: step 35 gives 119 and the next
        // gives 117.
        c.Plot(x, y, 117 + static_cast<int>(a / (2 * kPi) * 36) % 3);
      } else if (d < 3.2) {
        c.Plot(x, y, 63);
      }
    }
  return c;
}

}  // namespace terrain_paint
