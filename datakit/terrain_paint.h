// Drawing tools for the terrain tile sets: the hex cell of the full-size map
// view, deterministic noise, colour steps within the palette's art ramps,
// distance fields around the lines that streams, roads and hedges follow,
// and rotated rectangles for roofs.
//
// Geometry. A full-size cell is 53 x 57 pixels and its hex has the corners
// (26,0) (52,13) (52,44) (26,57) (0,44) (0,13). The bottom corner lies one row
// below the frame: cells step 52 across and 44 down (odd rows half a cell
// right), and with the corner at 57 the sloping sides of one row meet those of
// the next without a gap or a doubled row. Pixel (x, y) stands for the point
// (x, y). Side d (0 east, then clockwise: south-east, south-west, west,
// north-west, north-east) runs from corner d + 1 to corner d + 2, counting
// corners clockwise from the top one.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "datakit/canvas.h"

namespace terrain_paint {

constexpr int kCellW = 53, kCellH = 57;

struct Pt {
  double x, y;
};
inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline double Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
inline double Cross(Pt a, Pt b) { return a.x * b.y - a.y * b.x; }
inline double Length(Pt a) { return std::sqrt(Dot(a, a)); }

// --- The hex ------------------------------------------------------------------

inline constexpr Pt kHexCentre{26.0, 28.5};
bool InsideHex(int x, int y);  // the pixel belongs to the cell's own hex
Pt HexCorner(int i);           // 0 top, then clockwise
Pt SideMidpoint(int d);        // where a line tile leaves through side d
double SideDistance(Pt p, int d);  // from side d's line, positive inside
double SideAlong(Pt p, int d);     // 0 at the side's first corner, 1 at its second
double BorderDistance(Pt p);       // to the nearest side, positive inside
// Every pixel outside the hex becomes clear.
void ClipToHex(Canvas& c);

// --- Deterministic randomness ---------------------------------------------------

uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// Smooth noise in 0..1 with features about one unit across.
double Noise(double x, double y, uint32_t seed);
// Two octaves of Noise.
double Fbm(double x, double y, uint32_t seed);

// splitmix64: a fixed seed always gives the same art.
class Rng {
 public:
  explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
  uint64_t Next();
  int Below(int n);  // 0..n-1, 0 for n <= 0
  double Uniform(double lo, double hi);
  bool Chance(int percent) { return Below(100) < percent; }
  template <class T>
  const T& Pick(const std::vector<T>& v) {
    return v[static_cast<size_t>(Below(static_cast<int>(v.size())))];
  }

 private:
  uint64_t s_;
};

// --- Colours --------------------------------------------------------------------

// One step lighter or darker within the art ramp the colour belongs to
// (sand 16..31, greens 32..47, browns 48..63, yellows 64..79, stone 80..95,
// brick 96..103, blue-greys 104..111). The inks and the shadow colour inside
// the ramps are stepped over; water and fire colours stay as they are, since
// they cycle.
int Lighter(int c);
int Darker(int c);

// --- Lines across the hex ---------------------------------------------------------

// A polyline with the arc length at each point.
struct Path {
  std::vector<Pt> pts;
  std::vector<double> at;
  double length = 0;
};
Path MakePath(std::vector<Pt> pts);

struct LineShape {
  double wobble = 0;   // height of a gentle meander, vanishing at the ends
  double zigzag = 0;   // height of a zigzag of period zigPeriod (trenches)
  double zigPeriod = 6;
};
// The lines of a tile joining the sides in mask (bit d = side d): two sides
// give one curve from one midpoint past the centre to the other, leaving
// each side square to it; more sides give a branch from each midpoint to the
// centre.
std::vector<Path> LinePaths(int sides, uint32_t seed, const LineShape& shape);

// Per pixel of a canvas: the distance to the nearest line, how far along
// that line, which side of it, and which line.
class DistanceField {
 public:
  DistanceField(int w, int h);
  // Records every pixel within reach of the paths.
  void Stamp(const std::vector<Path>& paths, double reach);
  double Dist(int x, int y) const { return cell(x, y).dist; }
  double Along(int x, int y) const { return cell(x, y).along; }
  double Offset(int x, int y) const { return cell(x, y).offset; }  // signed
  int Which(int x, int y) const { return cell(x, y).path; }
  double PathLength(int path) const { return lengths_[static_cast<size_t>(path)]; }

 private:
  struct Cell {
    double dist = 1e9, along = 0, offset = 0;
    int path = -1;
  };
  const Cell& cell(int x, int y) const { return cells_[static_cast<size_t>(y) * w_ + x]; }
  int w_, h_;
  std::vector<Cell> cells_;
  std::vector<double> lengths_;
};

// --- Shapes ---------------------------------------------------------------------------

// A rectangle of half sizes hu (along angle a, in degrees clockwise from
// east) and hv, centred on centre, in local coordinates u, v: calls
// paint(x, y, u, v) for each pixel inside it.
template <class F>
void ForRotatedRect(Canvas& c, Pt centre, double hu, double hv, double degrees, F paint) {
  const double a = degrees * 3.14159265358979 / 180.0, ca = std::cos(a), sa = std::sin(a);
  const double r = std::sqrt(hu * hu + hv * hv) + 1;
  for (int y = static_cast<int>(centre.y - r); y <= static_cast<int>(centre.y + r); ++y)
    for (int x = static_cast<int>(centre.x - r); x <= static_cast<int>(centre.x + r); ++x) {
      if (x < 0 || y < 0 || x >= c.width() || y >= c.height()) continue;
      const double dx = x - centre.x, dy = y - centre.y;
      const double u = dx * ca + dy * sa, v = -dx * sa + dy * ca;
      if (std::fabs(u) <= hu && std::fabs(v) <= hv) paint(x, y, u, v);
    }
}

}  // namespace terrain_paint
