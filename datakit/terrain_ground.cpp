// Ground tiles and their transition overlays.
#include <algorithm>
#include <cmath>

#include "datakit/terrain_painters.h"

namespace terrain_paint {

namespace {

constexpr double kPi = 3.14159265358979;

// Draws points in the cell's box until one lies at least margin inside the hex border. The margin
// must leave some room, or the loop would not end; the marks here ask for at most 4.6. Misses use
// up random numbers too, but a given seed repeats them.
Pt RandomInside(Rng& rng, double margin) {
  for (;;) {
    const Pt p{rng.Uniform(0, 52), rng.Uniform(0, 56)};
    if (BorderDistance(p) >= margin) return p;
  }
}

// A short list repeats its last colour, so marks may be given fewer colours than they can show.
// The list must hold at least one.
int Colour(const std::vector<int>& colours, size_t i) { return colours[std::min(i, colours.size() - 1)]; }

// Floor rather than truncation keeps stripes even across zero: -0.25 gives 0.75.
double Frac(double v) { return v - std::floor(v); }

// Stripes square to a direction picked from a few that suit a field.
double StripeCoordinate(int x, int y, double degrees) {
  const double a = degrees * kPi / 180;
  // 0 degrees gives y, so level stripes; 90 gives -x, so upright ones with negative coordinates,
  // which Frac brings back into 0..1.
  return -x * std::sin(a) + y * std::cos(a);
}

// Paints one kind of mark over the ground. Scattered marks take their places from rng, which the
// marks of a tile share, so changing one amount moves the scattered marks after it; pattern marks
// work from seed and leave rng alone. Strokes may cross the hex border, as PaintGround clips last.
void PaintMark(Canvas& c, const MarkStyle& m, uint32_t seed, Rng& rng) {
  const std::vector<int>& col = m.colours;
  switch (m.kind) {
    case Mark::kTufts:
      for (int i = 0; i < m.amount; ++i) {
        const Pt p = RandomInside(rng, 2);
        const int len = 2 + rng.Below(2), slant = rng.Below(3) - 1;
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        // Integer division leans a tuft at its third pixel alone: slant * 1 / 2 is 0, slant * 2 /
        // 2 is slant.
        for (int j = 0; j < len; ++j) c.Plot(x + (slant * j) / 2, y - j, j == len - 1 ? Colour(col, 1) : col[0]);
      }
      break;
    case Mark::kRocks:
      for (int i = 0; i < m.amount; ++i) {
        const double rx = rng.Uniform(1.5, 3.6), ry = rx * rng.Uniform(0.6, 0.85);
        const Pt p = RandomInside(rng, rx + 1);
        for (int y = static_cast<int>(p.y - ry) - 1; y <= static_cast<int>(p.y + ry) + 1; ++y)
          for (int x = static_cast<int>(p.x - rx) - 1; x <= static_cast<int>(p.x + rx) + 1; ++x) {
            // nx and ny measure from the centre in radii, so the stone is the unit circle. Their
            // sum grows from upper left to lower right and picks the shade.
            const double nx = (x - p.x) / rx, ny = (y - p.y) / ry;
            if (nx * nx + ny * ny > 1) continue;
            int colour = Colour(col, 1);
            if (nx + ny < -0.45) colour = Colour(col, 2);
            if (nx + ny > 0.55) colour = col[0];
            c.Plot(x, y, colour);
          }
      }
      break;
    case Mark::kScrub:
      for (int i = 0; i < m.amount; ++i) {
        const double r = rng.Uniform(1.5, 2.9);
        const Pt p = RandomInside(rng, r + 1);
        for (int y = static_cast<int>(p.y - r) - 1; y <= static_cast<int>(p.y + r) + 1; ++y)
          for (int x = static_cast<int>(p.x - r) - 1; x <= static_cast<int>(p.x + r) + 1; ++x) {
            const double dx = x - p.x, dy = y - p.y;
            if (dx * dx + dy * dy > r * r) continue;
            int colour = Colour(col, 1);
            if (dx + dy > r * 0.6) colour = col[0];
            if (dx + dy < -r * 0.8) colour = Colour(col, 2);
            c.Plot(x, y, colour);
          }
      }
      break;
    case Mark::kRows:
    case Mark::kFurrows:
    case Mark::kStubble: {
      static const double kAngles[] = {0, 30, 150, 60, 120, 90, 15, 165};
      const double angle = kAngles[Hash(seed, 5) % 8];
      const double period = m.amount;
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          const double f = Frac(StripeCoordinate(x, y, angle) / period);
          if (m.kind == Mark::kFurrows) {
            c.Plot(x, y, f < 0.5 ? col[0] : Colour(col, 1));
          } else if (m.kind == Mark::kStubble) {
            // In the first third of a period about three pixels in four take the first colour; the
            // rest fall through to the test below and take the second, if there is one.
            if (f < 0.34 && (Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) & 3) != 0)
              c.Plot(x, y, col[0]);
            else if (f < 0.5 && col.size() > 1)
              c.Plot(x, y, col[1]);
          } else if (Noise(x / 3.0, y / 3.0, seed + 3) < 0.82) {
            if (f < 0.42)
              c.Plot(x, y, col[0]);
            else if (f < 0.58 && col.size() > 1)
              c.Plot(x, y, col[1]);
          }
        }
      break;
    }
    case Mark::kRipples:
    case Mark::kDrifts: {
      const bool drift = m.kind == Mark::kDrifts;
      const double phase = (Hash(seed, 6) % 100) / 10.0;
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          const double w = drift ? y * 0.8 + x * 0.35 + 3.5 * std::sin(x / 9.0 + phase) + 6 * Noise(x / 14.0, y / 14.0, seed)
                                 : y + 1.8 * std::sin(x / 6.5 + phase) + 4 * Noise(x / 15.0, y / 15.0, seed);
          // The amount is the spacing: with 9, the first 17 percent of each ripple is about 1.5
          // pixels wide, followed by the second tone up to 28 percent.
          const double f = Frac(w / m.amount);
          if (f < (drift ? 0.14 : 0.17))
            c.Plot(x, y, col[0]);
          else if (f < (drift ? 0.24 : 0.28) && col.size() > 1)
            c.Plot(x, y, col[1]);
        }
      break;
    }
    case Mark::kWaves:
      for (int i = 0; i < m.amount; ++i) {
        const Pt p = RandomInside(rng, 2);
        const int len = 2 + rng.Below(4), colour = rng.Pick(col);
        for (int j = 0; j < len; ++j) c.Plot(static_cast<int>(p.x) + j, static_cast<int>(p.y), colour);
      }
      break;
    case Mark::kCracks:
      for (int i = 0; i < m.amount; ++i) {
        // The margin holds for the start alone; the walk of 7 to 16 one-pixel steps, turning by up
        // to 0.7 radians each time, may leave the hex.
        Pt p = RandomInside(rng, 3);
        double a = rng.Uniform(0, 2 * kPi);
        const int steps = 7 + rng.Below(10);
        for (int j = 0; j < steps; ++j) {
          c.Plot(static_cast<int>(p.x), static_cast<int>(p.y), col[0]);
          a += rng.Uniform(-0.7, 0.7);
          p = p + Pt{std::cos(a), std::sin(a)};
        }
      }
      break;
    case Mark::kPools: {
      const double threshold = m.amount / 100.0;
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          const double n = Fbm(x / 8.0 + 3.7, y / 8.0 + 1.3, seed + 50);
          if (n > threshold) {
            // Depth picks the colour, and the last one is held back for the rim. With four
            // colours, 0.05 above the threshold gives entry 0, 0.1 gives 1, and from about 0.17 on
            // it is 2. With a single colour size() - 2 wraps to a huge number, which is why the
            // next line tests the size.
            const size_t k = std::min(col.size() - 2, static_cast<size_t>((n - threshold) * 12));
            c.Plot(x, y, col[col.size() >= 2 ? k : 0]);
          } else if (n > threshold - 0.035) {
            c.Plot(x, y, col.back());
          }
        }
      break;
    }
    case Mark::kReeds:
      for (int i = 0; i < m.amount; ++i) {
        const Pt p = RandomInside(rng, 4);
        const int strokes = 3 + rng.Below(4);
        for (int s = 0; s < strokes; ++s) {
          const int x = static_cast<int>(p.x) + rng.Below(5) - 2, y = static_cast<int>(p.y) + rng.Below(3) - 1;
          const int len = 2 + rng.Below(3), colour = rng.Pick(col);
          for (int j = 0; j < len; ++j) c.Plot(x, y - j, colour);
        }
      }
      break;
    case Mark::kCobbles:
    case Mark::kBricks:
    case Mark::kSlabs: {
      // Courses of stones: height and stone length per kind, every other
      // course shifted by half a stone.
      const int course = m.kind == Mark::kSlabs ? 10 : 3;
      const int stone = m.kind == Mark::kSlabs ? 13 : m.kind == Mark::kBricks ? 6 : 4;
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          const int row = y / course;
          // Odd courses move by half a stone, 3 pixels for bricks and 6 for slabs; cobbles add 0
          // to 2 more per course, which makes their joints less regular.
          const int shift = (row & 1) * (stone / 2) + (m.kind == Mark::kCobbles ? static_cast<int>(Hash(row, seed) % 3) : 0);
          const int unit = (x + shift) / stone;
          const bool joint = (y % course == course - 1) || ((x + shift) % stone == stone - 1);
          if (joint) {
            c.Plot(x, y, col[0]);
          } else if (col.size() > 1) {
            // Hashed by stone and course, not by pixel, so a stone has one colour throughout.
            const uint32_t h = Hash(static_cast<uint32_t>(unit), static_cast<uint32_t>(row), seed);
            c.Plot(x, y, col[1 + h % (col.size() - 1)]);
          }
        }
      break;
    }
    case Mark::kLeaves:
      for (int i = 0; i < m.amount; ++i) {
        const Pt p = RandomInside(rng, 1);
        const int colour = rng.Pick(col), x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        c.Plot(x, y, colour);
        if (rng.Chance(50)) c.Plot(x + 1, y, colour);
      }
      break;
    case Mark::kPaddies: {
      const double a = (Hash(seed, 8) % 2 ? 0.0 : 30.0) * kPi / 180;
      const double ca = std::cos(a), sa = std::sin(a);
      const double ox = Hash(seed, 9) % 14, oy = Hash(seed, 10) % 11;
      for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
          const double u = x * ca + y * sa + ox, v = -x * sa + y * ca + oy;
          const bool bund = Frac(u / 14) * 14 < 1.6 || Frac(v / 11) * 11 < 1.6;
          int colour;
          if (bund)
            colour = col[0];
          else if (Frac(v / 3) < 0.34 && Noise(x / 4.0, y / 4.0, seed) < 0.75)
            colour = Colour(col, 3);
          else
            colour = Noise(x / 6.0, y / 6.0, seed + 2) < 0.5 ? Colour(col, 1) : Colour(col, 2);
          c.Plot(x, y, colour);
        }
      break;
    }
    case Mark::kPuddles:
      for (int i = 0; i < m.amount; ++i) {
        const double rx = rng.Uniform(1.5, 3.5), ry = rx * 0.6;
        const Pt p = RandomInside(rng, rx + 1);
        for (int y = static_cast<int>(p.y - ry) - 1; y <= static_cast<int>(p.y + ry) + 1; ++y)
          for (int x = static_cast<int>(p.x - rx) - 1; x <= static_cast<int>(p.x + rx) + 1; ++x) {
            const double nx = (x - p.x) / rx, ny = (y - p.y) / ry, d = nx * nx + ny * ny;
            if (d <= 1) c.Plot(x, y, d > 0.55 ? col[0] : Colour(col, 1));
          }
      }
      break;
  }
}

}  // namespace

namespace {

// Noise over the cell's pixels at one scale, with the lattice and the
// interpolation weights worked out once per row and column; the same values
// as Noise(x / scale + ox, y / scale + oy, seed).
class CellNoise {
 public:
  CellNoise(double scale, double ox, double oy, uint32_t seed) {
    Axis(ox, scale, kCellW, &xs_);
    Axis(oy, scale, kCellH, &ys_);
    x0_ = xs_[0].cell;
    y0_ = ys_[0].cell;
    // Coordinates grow with x, so the first and last steps bound the lattice. The 2 added covers
    // the last cell itself and its right neighbour: at scale 9 and offset 0 the columns reach 52 /
    // 9 = 5.8, cell 5, so 7 lattice points, 0..6. The height below follows the same rule.
    w_ = xs_[kCellW - 1].cell - x0_ + 2;
    const int h = ys_[kCellH - 1].cell - y0_ + 2;
    lattice_.resize(static_cast<size_t>(w_) * h);
    for (int j = 0; j < h; ++j)
      for (int i = 0; i < w_; ++i)
        lattice_[static_cast<size_t>(j) * w_ + i] =
            Hash(static_cast<uint32_t>(x0_ + i), static_cast<uint32_t>(y0_ + j), seed) / 4294967295.0;
  }
  // Blends the four lattice points round the pixel, first along x and then along y. x must be
  // 0..kCellW - 1 and y 0..kCellH - 1, the range the steps were worked out for.
  double At(int x, int y) const {
    const Step& sx = xs_[static_cast<size_t>(x)];
    const Step& sy = ys_[static_cast<size_t>(y)];
    const double* row = &lattice_[static_cast<size_t>(sy.cell - y0_) * w_ + (sx.cell - x0_)];
    const double a = row[0], b = row[1], c = row[w_], d = row[w_ + 1];
    const double top = a + (b - a) * sx.t, bottom = c + (d - c) * sx.t;
    return top + (bottom - top) * sy.t;
  }

 private:
  struct Step {
    int cell;
    // The weight after smoothing, not the bare fraction: Axis turns 0.25 into about 0.156.
    double t;
  };
  static void Axis(double origin, double scale, int n, std::vector<Step>* out) {
    for (int i = 0; i < n; ++i) {
      const double v = i / scale + origin, f = std::floor(v), t = v - f;
      out->push_back({static_cast<int>(f), t * t * (3 - 2 * t)});
    }
  }
  std::vector<Step> xs_, ys_;
  int x0_ = 0, y0_ = 0, w_ = 0;
  std::vector<double> lattice_;
};

}  // namespace

// Builds a tile in layers: noise bands, flecks, marks, the hill's lightening, then the clip. The
// order matters: marks cover flecks, a hill lightens its marks as well, and clipping comes last to
// cut strokes that ran over the border. The look needs at least one band.
Canvas PaintGround(const GroundLook& look, uint32_t seed, bool hill) {
  Canvas c(kCellW, kCellH);
  const double ox = (Hash(seed, 1) % 1000) / 7.0, oy = (Hash(seed, 2) % 1000) / 7.0;
  const int bands = static_cast<int>(look.bands.size());
  // Fbm's two octaves.
  const CellNoise coarse(look.grain, ox, oy, seed), fine(look.grain / 2, 2 * ox + 17.3, 2 * oy + 5.1, seed + 1);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      const double n = (2 * coarse.At(x, y) + fine.At(x, y)) / 3;
      // Stretches 0.22..0.78 to the full range, so that the end bands get a larger share. The cap
      // at 0.999 keeps the index in range: with four bands, 0.5 gives band 2 and the top 3.996,
      // band 3.
      const double v = std::clamp((n - 0.22) / 0.56, 0.0, 0.999);
      int colour = look.bands[static_cast<size_t>(v * bands)];
      if (!look.flecks.empty()) {
        const uint32_t h = Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed + 77);
        if (static_cast<int>(h % 1000) < look.fleckPerMille) colour = look.flecks[(h >> 10) % look.flecks.size()];
      }
      c.Plot(x, y, colour);
    }
  Rng rng(seed);
  for (const MarkStyle& m : look.marks) PaintMark(c, m, Hash(seed, static_cast<uint32_t>(m.kind) + 100), rng);
  if (hill)
    for (int y = 0; y < kCellH; ++y)
      for (int x = 0; x < kCellW; ++x) c.Plot(x, y, Lighter(c.At(x, y)));
  ClipToHex(c);
  return c;
}

namespace {

constexpr double kOverlayDepth = 12;  // how far a neighbour's ground reaches in

// How far inside the edge of side d's intrusion each pixel lies, for the
// four ways the side's two corners may be shared with the next sides of the
// mask: a side's intrusion thins out toward a corner unless the next side
// also comes in there, so that neighbouring overlays run together. The same
// for every overlay of every set, so it is worked out once.
struct SideReach {
  // Indexed by side, shared corners, row and column; values above 0 lie inside the intrusion. At 6
  // x 4 x 57 x 53 floats it takes about 290 KB, a reason to keep it on the heap, where Reach puts
  // it.
  float reach[6][4][kCellH][kCellW];
  SideReach() {
    // Depth factor near a corner: 0 at the corner itself, 0.65 a tenth along the side and 1 from
    // four tenths on.
    auto taper = [](double u) { return u <= 0 ? 0.0 : 0.3 + 0.7 * std::sqrt(std::min(1.0, u / 0.4)); };
    for (int d = 0; d < 6; ++d)
      for (int shared = 0; shared < 4; ++shared)
        for (int y = 0; y < kCellH; ++y)
          for (int x = 0; x < kCellW; ++x) {
            const Pt p{static_cast<double>(x), static_cast<double>(y)};
            const double t = SideAlong(p, d);
            const double profile = std::min((shared & 1) ? 1.0 : taper(t), (shared & 2) ? 1.0 : taper(1 - t));
            reach[d][shared][y][x] = static_cast<float>(kOverlayDepth * profile - SideDistance(p, d));
          }
  }
};

const SideReach& Reach() {
  static const SideReach* table = new SideReach;
  return *table;
}

}  // namespace

// Works out the wobble of the edge once for a run of overlays: up to 3.5 pixels either way in slow
// waves and 1 in fine grain. PaintOverlay adds it to each mask's reach, so the overlays of a set
// share one ragged line.
OverlayEdge::OverlayEdge(uint32_t seed) : seed_(seed), ragged_(static_cast<size_t>(kCellW) * kCellH) {
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x)
      ragged_[static_cast<size_t>(y) * kCellW + x] =
          3.5 * (Fbm(x / 8.0, y / 8.0, seed) - 0.5) * 2 + (Noise(x / 2.5, y / 2.5, seed + 7) - 0.5) * 2;
}

// Copies the ground wherever an intrusion of the mask's sides, shifted by the edge's wobble,
// reaches; other pixels stay unplotted, so the cell's own ground can show there.
Canvas PaintOverlay(const Canvas& ground, const OverlayEdge& edge, int mask, bool contour, int edgeColour) {
  const SideReach& table = Reach();
  int sides[6], shared[6], n = 0;
  for (int d = 0; d < 6; ++d)
    if (mask & (1 << d)) {
      sides[n] = d;
      // Bit 0 says the side before d comes in too, bit 1 the side after. For mask 0x06, side 1
      // gets 2 and side 2 gets 1, so both stay deep at their common corner.
      shared[n++] = ((mask >> ((d + 5) % 6)) & 1) | (((mask >> ((d + 1) % 6)) & 1) << 1);
    }
  Canvas c(kCellW, kCellH);
  for (int y = 0; y < kCellH; ++y)
    for (int x = 0; x < kCellW; ++x) {
      if (!InsideHex(x, y)) continue;
      float reach = -1e9f;
      for (int i = 0; i < n; ++i) reach = std::max(reach, table.reach[sides[i]][shared[i]][y][x]);
      const double r = reach + edge.Ragged(x, y);
      if (r < 0) continue;
      int colour = ground.At(x, y);
      // Hill sets take this branch for the whole edge zone, so the rim colour and the thinning
      // below apply to level ground alone.
      if (contour && r < 3.6) {
        // A rise: a shaded step along the edge with a lit rim above it.
        if (r < 1.3)
          for (int i = 0; i < 5; ++i) colour = Darker(colour);
        else if (r < 2.6)
          for (int i = 0; i < 3; ++i) colour = Darker(colour);
        else
          colour = Lighter(colour);
      } else if (r < 1.5) {
        // Without a rim colour about half the pixels of the outermost 1.5 are left out, so the
        // ground fades in. The hash uses the edge's seed, so a set's overlays make the same choice
        // at the same pixel.
        if (edgeColour >= 0)
          colour = edgeColour;
        else if (Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), edge.seed()) & 1)
          continue;
      }
      c.Plot(x, y, colour);
    }
  return c;
}

}  // namespace terrain_paint
