/*
 * Converts between map hexes, directions, bearings and distances. Odd rows sit half a hex to the
 * right, so HexDirections and HexBearing first go through DoubledDelta, where that shift becomes a
 * whole number. Direction 0 is east and 3 west; 1 and 2 point to higher rows, 4 and 5 to lower
 * ones, and bearings grow the same way round.
 */
#include "core/hex_geometry.h"

#include <cmath>
#include <cstdlib>

#include "core/scenario_record.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

int16_t I16(int v) { return static_cast<int16_t>(v); }

}  // namespace


void ToDoubledCoords(int16_t column, int16_t row, int16_t* outX, int16_t* outY) {
  // Column 3 gives x 6 in row 4 but 7 in row 5.
  if (outX) *outX = I16(2 * column + (row & 1));
  if (outY) *outY = I16(2 * row);
}

void FromDoubledCoords(int16_t x, int16_t y, int16_t* outColumn, int16_t* outRow) {
  // Halving as unsigned suits coordinates of 0 and up: (7, 10) returns to column 3, row 5.
  // Negative ones do not convert back.
  const uint16_t ux = static_cast<uint16_t>(x), uy = static_cast<uint16_t>(y);
  const uint16_t row = static_cast<uint16_t>(uy / 2);
  const uint16_t shifted = static_cast<uint16_t>(ux - (row & 1));
  if (outRow) *outRow = I16(row);
  if (outColumn) *outColumn = I16(shifted / 2);
}

void DoubledDelta(int16_t column1, int16_t row1, int16_t column2, int16_t row2,
                  DoubledDeltaRec* out) {
  if (!out) return;
  int16_t x1, y1, x2, y2;
  ToDoubledCoords(column1, row1, &x1, &y1);
  ToDoubledCoords(column2, row2, &x2, &y2);
  out->dx = I16(x2 - x1);
  out->dy = I16(y2 - y1);
  out->ax = I16(std::abs(x2 - x1));
  out->ay = I16(std::abs(y2 - y1));
}


int16_t HexDirections(int16_t* flags, int16_t column1, int16_t row1, int16_t column2,
                      int16_t row2) {
  DoubledDeltaRec d;
  DoubledDelta(column1, row1, column2, row2, &d);
  bool set[6] = {};
  // Indexed by quadrant: 1 for dx and dy not negative, 2 for dx negative, 5 for dy negative, 4 for
  // both.
  static constexpr int kDiagonal[4] = {1, 2, 5, 4};
  const int quadrant = (d.dx < 0 ? 1 : 0) + (d.dy < 0 ? 2 : 0);
  const int diagonal = kDiagonal[quadrant];
  // The east and west sectors are the ones whose doubled slope is below 3/2.
  const int wide = 2 * d.ax, tall = 3 * d.ay;
  if (wide < tall) {
    set[diagonal] = true;
  } else {
    set[d.dx >= 0 ? 0 : 3] = true;
    // Exactly on the border both sectors are set: from (0, 0) to (1, 1) dx is 3 and dy 2, so 6
    // equals 6 and directions 0 and 1 are flagged. The lower one is returned.
    if (wide == tall) set[diagonal] = true;
  }
  int lowest = -1;
  for (int i = 0; i < 6; ++i) {
    if (set[i] && lowest < 0) lowest = i;
    if (flags) flags[i] = set[i] ? 1 : 0;
  }
  return I16(lowest);
}

int16_t DirectionTo(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  // Neighbours are matched exactly by stepping, since the estimate below works on plain columns
  // and ignores the row shift.
  for (int16_t d = 0; d < 6; ++d) {
    int16_t c, r;
    HexStep(d, 1, x0, y0, &c, &r);
    if (c == x1 && r == y1) return d;
  }
  const int dColumns = std::abs(x1 - x0), dRows = std::abs(y1 - y0);
  int16_t base = x1 > x0 ? 0 : 3;
  // For 10 columns, 7 rows choose a diagonal and 6 rows stay east or west. An equal column counts
  // as west.
  if (dRows > 0.67 * dColumns) {
    if (base == 0) base = y1 < y0 ? 5 : 1;
    else base = y1 < y0 ? 4 : 2;
  }
  return base;
}

int16_t HexBearing(int16_t column1, int16_t row1, int16_t column2, int16_t row2) {
  DoubledDeltaRec d;
  DoubledDelta(column1, row1, column2, row2, &d);
  const double dx = d.dx, dy = d.dy;
  const double h = std::sqrt(dx * dx + dy * dy);
  // The same hex has no direction, and dividing by zero must be avoided.
  if (h == 0.0) return 0;
  double a = std::acos(dx / h) * 180.0 * kBearingInversePi;
  // acos covers only 0..180, so lower rows are mirrored into the other half circle.
  if (d.dy < 0) a = 360.0 - a;
  return I16(static_cast<int>(a + 0.5));
}

int16_t DirectionBearing(int16_t direction) {
  // The bearings of single steps in doubled coordinates: direction 1 is dx 1, dy 2, which is 63
  // degrees.
  static constexpr int16_t kBearings[6] = {0, 63, 117, 180, 243, 297};
  return direction >= 0 && direction <= 5 ? kBearings[direction] : 0;
}

int16_t AngleDiff(int16_t a, int16_t b) {
  int d = std::abs(a - b);
  // Takes the shorter way round: 350 and 10 differ by 340, which becomes 20.
  if (d > 180) d = std::abs(d - 360);
  return I16(d);
}

// Corrects by one turn only, as do WrapDirection and WrapIndex; values further out stay out of
// range.
int16_t WrapBearing(int16_t bearing) {
  if (bearing >= 360) return I16(bearing - 360);
  if (bearing < 0) return I16(bearing + 360);
  return bearing;
}

int16_t WrapDirection(int16_t direction) {
  if (direction < 0) return I16(direction + 6);
  if (direction > 5) return I16(direction - 6);
  return direction;
}

int16_t WrapIndex(int16_t value, int16_t n) {
  if (value < 0) return I16(value + n);
  if (value >= n) return I16(value - n);
  return value;
}

int16_t RingDiff(int16_t start, int16_t end, int16_t n) {
  const int d = end - start;
  // From 5 to 1 on a ring of 6 the difference -4 becomes 2. Exactly half way round keeps its sign,
  // 3 or -3.
  const int half = n / 2;
  if (d < -half) return I16(d + n);
  if (d > half) return I16(d - n);
  return I16(d);
}

int16_t IntDistance(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  // 64-bit so that differences beyond the supported range stay defined; the
  // results inside it are those of 32-bit arithmetic.
  const int64_t dx = std::abs(x1 - x2), dy = std::abs(y1 - y2);
  const int64_t s = dx * dx + dy * dy;
  // The root is at least the longer side and below twice it. Sides 3 and 4 start with 4..8, try 6,
  // then hit 5 exactly.
  int64_t lo = dx > dy ? dx : dy;
  int64_t hi = 2 * lo;
  int64_t m = 0;
  // Bisect for the root between the longer side and twice it.
  while (lo < hi - 1) {
    m = (lo + hi) / 2;
    if (m * m == s) {
      lo = hi = m;
    } else if (m * m > s) {
      hi = m;
    } else {
      lo = m;
    }
  }
  // Also covers two equal points, where the loop never runs and m is still 0.
  if (lo == hi) return I16(static_cast<int>(m));
  // Between lo and lo + 1: nearer lo + 1 exactly when s > lo^2 + lo.
  return I16(static_cast<int>(lo * lo + lo < s ? hi : lo));
}


bool DateInRange(int16_t firstMonth, int16_t firstYear, int16_t lastMonth, int16_t lastYear) {
  const int m = gScenario.Month, y = gScenario.Year;
  if (y > lastYear || y < firstYear) return false;
  // Months count only in the first and last year; both end months are included.
  if (y == firstYear && m < firstMonth) return false;
  if (y == lastYear && m > lastMonth) return false;
  return true;
}
