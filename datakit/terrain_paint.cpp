/*
 * Supplies the geometry, repeatable randomness, colour steps and curves from which hex tiles are
 * painted. The side functions all work from the one corner table, and the noise and line shapes
 * draw on the same integer hash, so equal seeds give equal results. For a line tile, LinePaths
 * turns a side mask into sampled curves, bends them, and measures their arc length;
 * DistanceField::Stamp then turns those paths into per-pixel values. Paths must be stamped before
 * the field's distances mean anything.
 */
#include "datakit/terrain_paint.h"

#include <algorithm>

namespace terrain_paint {

namespace {

// Clockwise order matters: SideDistance relies on it for its sign.
constexpr Pt kCorners[6] = {{26, 0}, {52, 13}, {52, 44}, {26, 57}, {0, 44}, {0, 13}};

// The slope is zero at 0 and 1, so neighbouring noise cells join without a crease.
double Smooth(double t) { return t * t * (3 - 2 * t); }

double Lattice(int x, int y, uint32_t seed) {
  return Hash(static_cast<uint32_t>(x), static_cast<uint32_t>(y), seed) / 4294967295.0;
}

// The art ramps: first and last index, and which end is the light one.
struct Ramp {
  int first, last;
  bool lightAtFirst;
};
constexpr Ramp kRamps[] = {{16, 31, true},  {32, 47, false}, {48, 63, true},   {64, 79, false},
                           {80, 95, false}, {96, 103, false}, {104, 111, false}};

// Colours inside the ramps that are inks or the shadow, not art.
bool Skipped(int c) { return c == 40 || c == 67 || c == 77 || c == 83 || c == 99 || c == 100; }

// Lighter and Darker share this walk. From 39, lighter moves up, steps over 40 and gives 41; from
// 16, lighter would leave the ramp, so 16 comes back unchanged.
int Step(int c, bool lighter) {
  for (const Ramp& r : kRamps) {
    if (c < r.first || c > r.last) continue;
    const int dir = (lighter == r.lightAtFirst) ? -1 : 1;
    int n = c + dir;
    while (n >= r.first && n <= r.last && Skipped(n)) n += dir;
    return (n < r.first || n > r.last) ? c : n;
  }
  return c;
}

}  // namespace

// --- The hex ------------------------------------------------------------------

bool InsideHex(int x, int y) {
  if (x < 0 || x > 52 || y < 0 || y > 56) return false;
  const int d = x < 26 ? 26 - x : x - 26;
  return 2 * y >= d && 2 * y <= 114 - d;
}

// The double modulo accepts any index, including negative ones: 7 gives corner 1 and -1 gives
// corner 5. The side functions need this, as side 5 asks for corners 6 and 7.
Pt HexCorner(int i) { return kCorners[((i % 6) + 6) % 6]; }

Pt SideMidpoint(int d) {
  const Pt a = HexCorner(d + 1), b = HexCorner(d + 2);
  return {(a.x + b.x) / 2, (a.y + b.y) / 2};
}

double SideDistance(Pt p, int d) {
  const Pt a = HexCorner(d + 1), b = HexCorner(d + 2);
  const Pt e = b - a;
  // Corners run clockwise on the y-down screen, so the inside is to the right
  // of each side: a positive cross product.
  return Cross(e, p - a) / Length(e);
}

// Projects p onto the side without clamping, so points beyond the corners give values below 0 or
// above 1.
double SideAlong(Pt p, int d) {
  const Pt a = HexCorner(d + 1), b = HexCorner(d + 2);
  const Pt e = b - a;
  return Dot(p - a, e) / Dot(e, e);
}

// The smallest of six signed distances, so one negative side is enough to make the result negative
// outside the hex.
double BorderDistance(Pt p) {
  double best = 1e9;
  for (int d = 0; d < 6; ++d) best = std::min(best, SideDistance(p, d));
  return best;
}

void ClipToHex(Canvas& c) {
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x)
      if (!InsideHex(x, y)) c.Plot(x, y, Canvas::kClear);
}

// --- Deterministic randomness ---------------------------------------------------

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

double Noise(double x, double y, uint32_t seed) {
  // floor, not a plain cast, keeps the fractions in 0..1 for negative coordinates too.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = Smooth(x - fx), ty = Smooth(y - fy);
  const double a = Lattice(ix, iy, seed), b = Lattice(ix + 1, iy, seed);
  const double c = Lattice(ix, iy + 1, seed), d = Lattice(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

double Fbm(double x, double y, uint32_t seed) {
  // Weights 2 and 1 over 3 keep the sum in 0..1. The shift and the other seed keep the finer
  // octave from lining up with the coarse one.
  return (2 * Noise(x, y, seed) + Noise(2 * x + 17.3, 2 * y + 5.1, seed + 1)) / 3;
}

uint64_t Rng::Next() {
  uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// For n <= 0 no number is drawn, so the sequence does not advance.
int Rng::Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint64_t>(n)); }

// The top 53 bits over 2^53 give a fraction from 0 to just under 1, which a double holds exactly.
double Rng::Uniform(double lo, double hi) { return lo + (hi - lo) * ((Next() >> 11) / 9007199254740992.0); }

// --- Colours ----------------------------------------------------------------------

int Lighter(int c) { return Step(c, true); }
int Darker(int c) { return Step(c, false); }

// --- Lines across the hex -----------------------------------------------------------

Path MakePath(std::vector<Pt> pts) {
  Path p;
  p.pts = std::move(pts);
  p.at.resize(p.pts.size(), 0);
  for (size_t i = 1; i < p.pts.size(); ++i) p.at[i] = p.at[i - 1] + Length(p.pts[i] - p.pts[i - 1]);
  p.length = p.at.empty() ? 0 : p.at.back();
  return p;
}

namespace {

// Samples of a curve with the offsets of a meander and a zigzag added
// square to it. Both offsets vanish at the ends, so a tile meets the next
// hex's tile at the side midpoint, heading the same way.
Path Shaped(const std::vector<Pt>& base, uint32_t seed, const LineShape& shape) {
  const Path plain = MakePath(base);
  const double phase = (Hash(seed, 91) % 628) / 100.0;
  const int n = static_cast<int>(base.size());
  std::vector<Pt> out(base.size());
  for (int i = 0; i < n; ++i) {
    // Clamping the neighbours gives the end points a one-sided tangent.
    const Pt prev = base[std::max(i - 1, 0)], next = base[std::min(i + 1, n - 1)];
    Pt t = next - prev;
    const double len = Length(t);
    t = len > 0 ? t * (1 / len) : Pt{1, 0};
    const Pt normal{-t.y, t.x};
    const double u = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
    const double s = plain.at[static_cast<size_t>(i)];
    // Squared below, so the meander's slope as well as its height fades out at both ends.
    const double env = std::sin(3.14159265358979 * u);
    double off = shape.wobble * env * env * std::sin(6.28318530717959 * u + phase);
    if (shape.zigzag > 0) {
      const double q = s / shape.zigPeriod;
      // A triangle wave from -1 to 1 over arc length: with period 6, s = 0 gives -1, 1.5 gives 0
      // and 3 gives 1. The ramp then fades it in over 4 pixels at each end.
      const double tri = 4 * std::fabs(q - std::floor(q + 0.5)) - 1;
      const double ramp = std::clamp(std::min(s, plain.length - s) / 4, 0.0, 1.0);
      off += shape.zigzag * tri * ramp;
    }
    out[static_cast<size_t>(i)] = base[static_cast<size_t>(i)] + normal * off;
  }
  // Measured afresh, since the offsets change the arc lengths.
  return MakePath(std::move(out));
}

}  // namespace

std::vector<Path> LinePaths(int sides, uint32_t seed, const LineShape& shape) {
  std::vector<int> list;
  for (int d = 0; d < 6; ++d)
    if (sides & (1 << d)) list.push_back(d);
  std::vector<Path> paths;
  const Pt c = kHexCentre;
  if (list.size() == 2) {
    const Pt a = SideMidpoint(list[0]), b = SideMidpoint(list[1]);
    std::vector<Pt> base;
    constexpr int kSamples = 40;
    for (int i = 0; i <= kSamples; ++i) {
      const double t = static_cast<double>(i) / kSamples;
      // A quadratic Bezier with the centre as control point. Opposite sides pass through the
      // centre; sides 0 and 1 only bend towards it, reaching (35.75, 34) halfway.
      base.push_back(a * ((1 - t) * (1 - t)) + c * (2 * t * (1 - t)) + b * (t * t));
    }
    paths.push_back(Shaped(base, seed, shape));
    return paths;
  }
  // Also handles a single side, as one branch ending at the centre; an empty mask gives no paths.
  // Hashing the side into the seed makes the branches meander differently.
  for (int d : list) {
    const Pt a = SideMidpoint(d);
    std::vector<Pt> base;
    constexpr int kSamples = 20;
    for (int i = 0; i <= kSamples; ++i) base.push_back(a + (c - a) * (static_cast<double>(i) / kSamples));
    paths.push_back(Shaped(base, Hash(seed, static_cast<uint32_t>(d)), shape));
  }
  return paths;
}

DistanceField::DistanceField(int w, int h) : w_(w), h_(h), cells_(static_cast<size_t>(w) * h) {}

void DistanceField::Stamp(const std::vector<Path>& paths, double reach) {
  for (size_t i = 0; i < paths.size(); ++i) {
    const Path& p = paths[i];
    lengths_.push_back(p.length);
    // Numbering continues over repeated calls, so path indices stay valid for PathLength.
    const int index = static_cast<int>(lengths_.size()) - 1;
    for (size_t k = 0; k + 1 < p.pts.size(); ++k) {
      const Pt a = p.pts[k], b = p.pts[k + 1];
      const Pt e = b - a;
      // The floor on ee avoids dividing by zero when two points coincide.
      const double ee = std::max(Dot(e, e), 1e-9), seg = std::sqrt(ee);
      const int x0 = std::max(0, static_cast<int>(std::floor(std::min(a.x, b.x) - reach)));
      const int x1 = std::min(w_ - 1, static_cast<int>(std::ceil(std::max(a.x, b.x) + reach)));
      const int y0 = std::max(0, static_cast<int>(std::floor(std::min(a.y, b.y) - reach)));
      const int y1 = std::min(h_ - 1, static_cast<int>(std::ceil(std::max(a.y, b.y) + reach)));
      for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
          const Pt q{static_cast<double>(x), static_cast<double>(y)};
          const double u = std::clamp(Dot(q - a, e) / ee, 0.0, 1.0);
          const double d = Length(q - (a + e * u));
          Cell& cell = cells_[static_cast<size_t>(y) * w_ + x];
          // Only a strictly nearer segment replaces a cell, so on a tie the first one stamped
          // stays.
          if (d > reach || d >= cell.dist) continue;
          cell.dist = d;
          cell.along = p.at[k] + u * seg;
          // Positive lies to the right of the direction of travel on the y-down screen.
          cell.offset = Cross(e, q - a) >= 0 ? d : -d;
          cell.path = index;
        }
    }
  }
}

}  // namespace terrain_paint
