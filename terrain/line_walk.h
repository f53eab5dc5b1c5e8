// Pieces shared by the line-feature tracers: the heading and turn rules, the
// protected-hex test and the road-form tracer with its kind record. Internal
// to terrain/ (streams_roads.cpp and line_features.cpp).
#pragma once

#include <cstdint>

#include "core/hex_map.h"

namespace line_walk {

constexpr int16_t kNoSide = 99;
constexpr int kTurnNone = 0, kTurnAnti = 1, kTurnClock = 2;
// A stream-form trace that could otherwise orbit its end hex stops after this
// many steps.
constexpr int kTraceStepLimit = 4 * kMapCells;

inline int16_t Opposite(int16_t d) { return static_cast<int16_t>((d + 3) % 6); }

// The stream's turn toward d from heading h (h already valid and different).
inline int StreamTurn(int16_t d, int16_t h) {
  const int e = d - h;
  if (e == 1 || e == 2 || e <= -3) return kTurnClock;
  return kTurnAnti;  // e >= 3, -1, -2
}

inline int16_t ApplyTurn(int16_t h, int turn) {
  if (turn == kTurnAnti) return static_cast<int16_t>((h + 5) % 6);
  if (turn == kTurnClock) return static_cast<int16_t>((h + 1) % 6);
  return h;
}

// The heading choice of the stream-form tracers: head for d, turning one side
// at a time. Updates h and returns the turn to apply after laying the piece.
inline int ChooseStreamTurn(int16_t d, int16_t& h) {
  if (d == h || h < 0) {
    h = d;
    return kTurnNone;
  }
  return StreamTurn(d, h);
}

inline bool HasFlag(int16_t x, int16_t y, uint32_t flag) { return (gBlock[x][y].flags & flag) != 0; }

// A building hex laid by a city grid: roads and rails never enter it.
inline bool ProtectedHex(int16_t x, int16_t y) {
  if (!OnMap(x, y)) return false;
  return HasFlag(x, y, kHexStoneBuilding | kHexWoodenBuilding) && gCityHex[x][y] == 1;
}

// Prepares a hex for a road-form piece: a hex that already has one of the
// other kinds keeps its pieces and gains ownFlag; trees and buildings are
// cleared and leave ownFlag alone.
void ClearForRoadForm(int16_t x, int16_t y, uint32_t ownFlag, uint32_t keepIfFlags);

// What tells the road-form tracer's kinds apart.
struct RoadKind {
  bool paved;                       // paved road: its own layer, shifting crossings
  bool rail;                        // railway or tramline: no trees, no crossing merge
  TileCode (&layer)[kMapColumns][kMapRows];
  uint32_t flag;
  uint32_t bridgeFlag;
  const int16_t (&turns)[6][3];
  const int16_t (&straights)[6];
  const int16_t (&bridges)[6];
  int columnCodeOffset;             // column pieces 954/955 + this
  int tileOffset;                   // tile = RoadTileCode(code) + this
  void (*prepare)(int16_t, int16_t);
  TileCode (*chooser)(int16_t, int16_t, int16_t&);
  int limitMargin;   // the loop stops beyond column gMaxX - margin
  int treeDistance;  // roadside trees only farther from the end than this
};

int16_t TraceRoadForm(const RoadKind& k, int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                      int16_t previousHeading);

}  // namespace line_walk
