// Reads line pieces back from the map layers, whatever line feature laid
// them, so tests can check that every piece joins its neighbours.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "core/hex_geometry.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/streams_roads.h"

namespace line_pieces {

// The families of pieces that join one another.
enum Family { kNone, kStream, kHedge, kTrench, kSecondary, kPaved, kRailway, kTramline };

struct Piece {
  Family family = kNone;
  std::set<int> sides;
};

inline Piece StreamFormPiece(TileCode t) {
  if (t == kNoTile) return {};
  for (const LinePatternRec& r : StreamPatternTable) {
    const std::set<int> sides(r.sides, r.sides + r.sideCount);
    if (StreamTileCode(r.code) == t) return {kStream, sides};
    if (HedgeTileCode(r.code) == t) return {kHedge, sides};
    if (TrenchTileCode(r.code) == t) return {kTrench, sides};
  }
  return {};
}

inline Piece RoadFormPiece(TileCode t) {
  if (t == kNoTile) return {};
  for (const LinePatternRec& r : RoadPatternTable) {
    const std::set<int> sides(r.sides, r.sides + r.sideCount);
    if (RoadTileCode(r.code) == t) return {kSecondary, sides};
    if (RoadTileCode(r.code + kPavedOffset) == t) return {kPaved, sides};
    if (RoadTileCode(r.code) + kRailwayTileOffset == t) return {kRailway, sides};
    if (RoadTileCode(r.code) + kTramlineTileOffset == t) return {kTramline, sides};
  }
  return {};
}

// The pieces a hex shows: gRiver's and those of the three road layers.
inline std::vector<Piece> PiecesOf(int16_t x, int16_t y) {
  std::vector<Piece> out;
  if (!OnMap(x, y)) return out;
  for (const Piece& p : {StreamFormPiece(gRiver[x][y]), RoadFormPiece(gRoad[x][y]),
                         RoadFormPiece(gPaved[x][y]), RoadFormPiece(gField[x][y])})
    if (p.family != kNone) out.push_back(p);
  return out;
}

inline bool ShowsSide(int16_t x, int16_t y, Family family, int side) {
  for (const Piece& p : PiecesOf(x, y))
    if (p.family == family && p.sides.count(side)) return true;
  return false;
}

// Every side of every piece that no neighbour's piece of the same family
// answers, except at line ends: a two-sided piece joined on one side only.
// Each entry reads "x,y family side". only = one family, or kNone for all.
inline std::vector<std::string> UnjoinedSides(Family only = kNone) {
  std::vector<std::string> loose;
  for (int16_t x = 0; x < gMaxX; ++x) {
    for (int16_t y = 0; y < gMaxY; ++y) {
      for (const Piece& p : PiecesOf(x, y)) {
        if (only != kNone && p.family != only) continue;
        std::vector<int> open;
        for (int s : p.sides) {
          int16_t nx = 0, ny = 0;
          HexStep(static_cast<int16_t>(s), 1, x, y, &nx, &ny);
          if (!ShowsSide(nx, ny, p.family, (s + 3) % 6)) open.push_back(s);
        }
        const bool lineEnd = p.sides.size() == 2 && open.size() == 1;
        if (lineEnd) continue;
        for (int s : open)
          loose.push_back(std::to_string(x) + "," + std::to_string(y) + " family " +
                          std::to_string(p.family) + " side " + std::to_string(s));
      }
    }
  }
  return loose;
}

}  // namespace line_pieces
