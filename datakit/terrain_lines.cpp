// Line tiles: streams, hedgerows, trenches, shore banks, roads, railways and
// tramlines. Every tile is drawn around lines that end on the side
// midpoints, square to the side, with the same width at every end, so the
// tiles of neighbouring hexes meet without a step.
#include <algorithm>
#include <cmath>

#include "datakit/terrain_painters.h"

namespace terrain_paint {

namespace {

// Floored remainder: for a positive m the result stays from 0 up to m even when v is negative,
// where fmod would keep the sign. Mod(-1, 5) gives 4.
double Mod(double v, double m) { return v - m * std::floor(v / m); }

// Flowing water: bands across the stream in the narrow cycled water range,
// so that the palette's rotation moves them gently downstream.
int StreamWater(double along) { return 112 + static_cast<int>(Mod(std::floor(along / 2.5), 5)); }

// Counts the set bits among the six low ones, one for each side of the hex; higher bits are
// ignored. A mask of 13 (sides 0, 2 and 3) gives 3.
int SideCount(int sides) {
  int n = 0;
  for (int d = 0; d < 6; ++d) n += (sides >> d) & 1;
  return n;
}

}  // namespace

Canvas PaintLineTile(LineKind kind, int sides, uint32_t seed) {
  LineShape shape;
  // Has to stay above the widest band drawn below, as pixels farther out are skipped. The stream's
  // bank ends at 4.3 and the trench's loose edge at 3.9.
  double reach = 6;
  switch (kind) {
    case LineKind::kStream:
    case LineKind::kFrozenStream:
      shape.wobble = 2.2;
      break;
    case LineKind::kHedge:
    case LineKind::kWinterHedge:
      shape.wobble = 1.2;
      break;
    // The three trench kinds land here and run in zigzags instead of a wobble.
    default:
      shape.zigzag = 2.2;
      shape.zigPeriod = 6;
      break;
  }
  const std::vector<Path> paths = LinePaths(sides, seed, shape);
  DistanceField f(kCellW, kCellH);
  f.Stamp(paths, reach);
  Canvas c(kCellW, kCellH);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      const double d = f.Dist(x, y);
      if (d > reach) continue;
      const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed);
      const double n = Noise(x / 2.0, y / 2.0, seed);
      int colour = Canvas::kClear;
      switch (kind) {
        // Water up to 3.0 from the line, then a bank up to 4.3 where the hash gives 58 to about
        // three pixels in four. Farther out the colour stays clear.
        case LineKind::kStream:
          if (d <= 3.0)
            colour = StreamWater(f.Along(x, y));
          else if (d <= 4.3)
            colour = (h & 3) ? 58 : 34;
          break;
        case LineKind::kFrozenStream:
          if (d <= 3.0)
            colour = n < 0.3 ? 108 : n < 0.75 ? 109 : 110;
          else if (d <= 4.3)
            colour = 89;
          if (d <= 3.0 && (h % 23) == 0) colour = 106;
          break;
        case LineKind::kHedge:
        case LineKind::kWinterHedge: {
          // The hedge's half width swells and thins around 3.6 along its run. Which() picks a
          // separate row of the noise for each path, so that the arms of one tile do not bulge in
          // step, and seed + 4 keeps the bulges apart from the leaf pattern in n.
          const double r = 3.6 + 1.3 * (Noise(f.Along(x, y) / 3.0, f.Which(x, y) * 7.0, seed + 4) - 0.5) * 2;
          if (d > r) break;
          if (kind == LineKind::kHedge)
            colour = (d > r - 1 && f.Offset(x, y) > 0) ? 32 : n < 0.4 ? 32 : n < 0.72 ? 33 : n < 0.9 ? 34 : 36;
          else
            colour = d > r - 0.8 ? 61 : n < 0.3 ? 61 : n < 0.6 ? 58 : n < 0.82 ? 93 : 95;
          break;
        }
        case LineKind::kTrench:
        case LineKind::kWinterTrench:
        case LineKind::kDesertTrench: {
          const int spoil = kind == LineKind::kTrench ? 55 : kind == LineKind::kWinterTrench ? 92 : 24;
          if (d <= 1.2)
            colour = (h & 7) ? 63 : 61;
          else if (d <= 3.2)
            colour = n < 0.5 ? spoil : Lighter(spoil);
          else if (d <= 3.9 && (h & 1))
            colour = Darker(spoil);
          break;
        }
      }
      c.Plot(x, y, colour);
    }
  ClipToHex(c);
  return c;
}

Canvas PaintShoreBank(const Canvas& ground, bool ice, int sides, uint32_t seed) {
  LineShape shape;
  shape.wobble = 2.0;
  DistanceField f(kCellW, kCellH);
  f.Stamp(LinePaths(sides, seed, shape), 7);
  Canvas c = ground;
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      const double d = f.Dist(x, y);
      // The canvas starts as a copy of the ground, so pixels that are clear there stay clear and
      // the bank needs no clipping of its own.
      if (d > 7 || c.At(x, y) == Canvas::kClear) continue;
      const double n = Noise(x / 2.5, y / 2.5, seed);
      if (d <= 3.5) {
        c.Plot(x, y, ice ? (n < 0.3 ? 107 : n < 0.7 ? 108 : 109) : StreamWater(f.Along(x, y)));
      } else if (d <= 5.5 + n) {
        c.Plot(x, y, ice ? Darker(c.At(x, y)) : Darker(Darker(c.At(x, y))));
      }
    }
  return c;
}

Canvas PaintRoadTile(RoadKind kind, int sides, bool bridge, uint32_t seed) {
  LineShape shape;
  shape.wobble = kind == RoadKind::kSecondary ? 1.0 : 0;
  const double half = kind == RoadKind::kSecondary ? 2.6 : kind == RoadKind::kTramline ? 3.2 : kind == RoadKind::kPaved ? 3.6 : 3.8;
  const double deck = half + 3.5;  // half the width of a bridge
  // The distances must be known past the edge of the deck, not just of the road. A tramline has
  // half 3.2, deck 6.7 and reach 7.7.
  const double reach = deck + 1;
  // Secondary roads and tramlines cross on wooden bridges, paved roads and
  // railways on stone ones.
  const bool wooden = kind == RoadKind::kSecondary || kind == RoadKind::kTramline;
  const bool junction = SideCount(sides) > 2;
  DistanceField f(kCellW, kCellH);
  f.Stamp(LinePaths(sides, seed, shape), reach);
  Canvas c(kCellW, kCellH);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      const double d = f.Dist(x, y);
      if (d > reach) continue;
      const double along = f.Along(x, y), off = std::fabs(f.Offset(x, y));
      const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed);
      const double n = Noise(x / 2.0, y / 2.0, seed);
      int colour = Canvas::kClear;
      // The bridge comes first and the road below overwrites the colour within half, so that only
      // the strips on either side of the road remain of the deck.
      if (bridge && d <= deck) {
        const double len = f.PathLength(f.Which(x, y));
        // Only the middle of a path is decked: on one 50 long, from 11 to 39.
        if (along >= len * 0.22 && along <= len * 0.78) {
          if (wooden)
            colour = d > deck - 1.2 ? 62 : d > deck - 2.2 ? 49 : (static_cast<int>(along) & 1) ? 52 : 55;
          else
            colour = d > deck - 1.4 ? 81 : d > deck - 2.4 ? 92 : 88;
        }
      }
      if (d <= half) {
        switch (kind) {
          case RoadKind::kSecondary:
            colour = d > half - 0.8 ? 58 : (off > 0.7 && off < 1.4 && (h & 1)) ? 56 : n < 0.5 ? 53 : 54;
            break;
          case RoadKind::kPaved: {
            colour = d > half - 0.9 ? 87 : n < 0.5 ? 81 : 82;
            // Where more than two arms meet, the dashes stop 7 pixels from the centre, or the
            // centre lines would run into each other.
            const bool nearCentre = Length(Pt{x - kHexCentre.x, y - kHexCentre.y}) < 7;
            if (off < 0.55 && Mod(along, 6) < 3 && !(junction && nearCentre)) colour = 92;
            break;
          }
          case RoadKind::kRailway:
            colour = (h & 3) ? 86 : (h & 4) ? 85 : 88;
            // Sleepers, one in every 3 units along the track. The rails are set after them, so
            // that they lie on top where the two cross.
            if (Mod(along, 3) < 1.1 && off <= 3.2) colour = 58;
            if (off >= 1.6 && off <= 2.6) colour = 80;
            break;
          case RoadKind::kTramline:
            colour = ((x + y) & 1) ? 85 : 86;
            if (off >= 1.3 && off <= 2.3) colour = 80;
            break;
        }
      }
      c.Plot(x, y, colour);
    }
  ClipToHex(c);
  return c;
}

}  // namespace terrain_paint
