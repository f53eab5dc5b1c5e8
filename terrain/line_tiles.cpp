#include "terrain/line_tiles.h"

#include <algorithm>

#include "core/hex_map.h"
#include "terrain/line_features.h"
#include "terrain/streams_roads.h"

namespace {

struct LineKindRec {
  uint32_t flag, unless;
  TileCode (*chooser)(int16_t, int16_t, int16_t&);
  TileCode (*layer)[kMapRows];
};

void Relink(int16_t x, int16_t y, const LineKindRec& kind) {
  const uint32_t flags = gBlock[x][y].flags;
  if (!(flags & kind.flag) || (flags & kind.unless)) return;
  int16_t side = 0;
  const TileCode tile = kind.chooser(x, y, side);
  if (tile != kNoTile) kind.layer[x][y] = tile;
}

}  // namespace

void RelinkLineTiles() {
  RelinkRoads();
  const LineKindRec kinds[] = {
      {kHexTramline, kHexSecondaryRoad, TramlineJoinTile, gRoad},
      {kHexStream, 0, StreamJoinTile, gRiver},
      {kHexHedgerow, 0, HedgerowJoinTile, gRiver},
      {kHexTrench, 0, TrenchJoinTile, gRiver},
  };
  uint32_t anyLine = 0;
  for (const LineKindRec& kind : kinds) anyLine |= kind.flag;
  // The scan's hexes are all in the play area: its bounds say so once, not a
  // test per hex.
  const int lastX = std::min(gMaxX - 2, ClampMapColumns(gMaxX) - 2);
  const int lastY = std::min(gMaxY - 2, ClampMapRows(gMaxY) - 2);
  for (int16_t x = 1; x <= lastX; ++x)
    for (int16_t y = 1; y <= lastY; ++y) {
      // Most hexes carry none of the lines.
      if (!(gBlock[x][y].flags & anyLine)) continue;
      for (const LineKindRec& kind : kinds) Relink(x, y, kind);
    }
}
