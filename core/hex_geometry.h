// Hex geometry and the small numeric helpers every part of the game uses to
// reason about the map: steps, distances, directions and bearings, wrap-around
// arithmetic, an integer straight-line distance, the playable-area and
// battle-date tests, and the armour model's helpers for where a shot strikes.
//
// A hex is a column and a row (signed 16-bit). Rows run north (row 0) to
// south; odd rows are shifted half a hex east. -1,-1 is "not on the map".
// Directions are 0..5: 0 east, 1 south-east, 2 south-west, 3 west,
// 4 north-west, 5 north-east.
//
// Distances and angles work in doubled coordinates, X = 2 * column +
// (row & 1), Y = 2 * row, where an east step is +2 in X and a south-east step
// +1 in X and +2 in Y. Bearings are whole degrees clockwise from east in those
// coordinates (east 0, south 90, west 180, north 270).
#pragma once

#include <cstdint>

#include "core/random.h"  // RandomBelow and RandomFrom1 belong with these helpers
#include "core/hex_map.h"

// Steps count hexes from (column, row) in a direction; nothing happens for
// count <= 0 or a direction outside 0..5. Map edges are ignored (callers test
// HexOffMap). The final hex goes to both outs (either may be null); its column
// is also returned.
// Inline, with the distance and the playable-area test below: the map
// generator and the transition pass ask them millions of times a map.
inline int16_t HexStep(int16_t direction, int16_t count, int16_t column, int16_t row, int16_t* outColumn,
                       int16_t* outRow) {
  int16_t c = column, r = row;
  if (direction >= 0 && direction <= 5)
    for (int i = 0; i < count; ++i) switch (direction) {
        case 0: c = static_cast<int16_t>(c + 1); break;
        case 3: c = static_cast<int16_t>(c - 1); break;
        case 1:
          c = static_cast<int16_t>(c + (r & 1));
          r = static_cast<int16_t>(r + 1);
          break;
        case 5:
          c = static_cast<int16_t>(c + (r & 1));
          r = static_cast<int16_t>(r - 1);
          break;
        case 2:
          r = static_cast<int16_t>(r + 1);
          c = static_cast<int16_t>(c - (r & 1));
          break;
        case 4:
          r = static_cast<int16_t>(r - 1);
          c = static_cast<int16_t>(c - (r & 1));
          break;
      }
  if (outColumn) *outColumn = c;
  if (outRow) *outRow = r;
  return c;
}

// Doubled coordinates of a hex.
void ToDoubledCoords(int16_t column, int16_t row, int16_t* outX, int16_t* outY);
// The hex holding a doubled point: row = Y / 2, column = (X - (row & 1)) / 2,
// worked on the values taken as unsigned 16-bit, so a negative point lands on
// a far column or row that HexOffMap rejects.
void FromDoubledCoords(int16_t x, int16_t y, int16_t* outColumn, int16_t* outRow);

// Second hex minus first in doubled coordinates, with the absolute values.
struct DoubledDeltaRec {
  int16_t dx, dy;
  int16_t ax, ay;  // |dx|, |dy|
};
void DoubledDelta(int16_t column1, int16_t row1, int16_t column2, int16_t row2,
                  DoubledDeltaRec* out);

// Distance in hexes.
inline int16_t HexDistance(int16_t column1, int16_t row1, int16_t column2, int16_t row2) {
  const int x1 = 2 * column1 + (row1 & 1), x2 = 2 * column2 + (row2 & 1);
  const int dx = x2 > x1 ? x2 - x1 : x1 - x2;
  const int r = row2 > row1 ? row2 - row1 : row1 - row2;
  // Each row crossed absorbs one half-hex of sideways travel for free.
  if (dx < r) return static_cast<int16_t>(r);
  return static_cast<int16_t>(r + (dx - r) / 2);
}

// The directions from the first hex in which the second lies: fills flags[6]
// with 1 or 0 when flags is given and returns the lowest direction set. A
// target on the boundary between two sectors sets both; the same hex sets
// east and south-east and gives 0.
int16_t HexDirections(int16_t* flags, int16_t column1, int16_t row1, int16_t column2,
                      int16_t row2);

// The neighbour's direction when the second hex is one of the six neighbours
// of the first (directions tried 0..5); otherwise east (x1 > x0) or west,
// turned to the diagonal toward the second row when the row difference exceeds
// 0.67 times the column difference. Two equal hexes give 3.
int16_t DirectionTo(int16_t x0, int16_t y0, int16_t x1, int16_t y1);

// The factor that turns 180 * arccos into degrees: the reciprocal of 3.14159
// (not of pi), so that the direction bearings come out 0, 63, 117, 180, 243,
// 297.
constexpr double kBearingInversePi = 0.31831015504887655;
// Bearing 0..360 from the first hex to the second; 0 for the same hex. 360
// (a target a little north of due east) means the same as 0.
int16_t HexBearing(int16_t column1, int16_t row1, int16_t column2, int16_t row2);
// Bearing of a one-hex step in a direction: 0, 63, 117, 180, 243, 297; 0 for a
// direction outside 0..5.
int16_t DirectionBearing(int16_t direction);

// Difference of two bearings, 0..180.
int16_t AngleDiff(int16_t a, int16_t b);
// A bearing brought into 0..359 by one correction of 360.
int16_t WrapBearing(int16_t bearing);
// A direction -6..11 brought into 0..5.
int16_t WrapDirection(int16_t direction);
// A value -n..2n-1 brought into 0..n-1.
int16_t WrapIndex(int16_t value, int16_t n);
// Signed shortest step from start to end on a ring of n positions.
int16_t RingDiff(int16_t start, int16_t end, int16_t n);

// Straight-line distance between two points rounded to the nearest integer,
// by an integer square root. Coordinate differences must stay below 16384.
int16_t IntDistance(int16_t x1, int16_t y1, int16_t x2, int16_t y2);

// True when a hex lies outside the playable area (columns 1..gMaxX-2, rows
// 1..gMaxY-2); negative values are off the map.
inline bool HexOffMap(int16_t column, int16_t row) {
  const int c = static_cast<uint16_t>(column), r = static_cast<uint16_t>(row);
  return c >= gMaxX - 1 || r >= gMaxY - 1 || c == 0 || r == 0;
}

// True when the battle date (month and year of gScenario) lies between the
// two month-and-year points, both included. Years are years minus 1900.
bool DateInRange(int16_t firstMonth, int16_t firstYear, int16_t lastMonth, int16_t lastYear);
