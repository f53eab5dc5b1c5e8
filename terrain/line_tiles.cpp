#include "terrain/line_tiles.h"

#include "terrain/hex_map.h"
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
  for (int16_t x = 1; x <= gMaxX - 2; ++x)
    for (int16_t y = 1; y <= gMaxY - 2; ++y) {
      // Most hexes carry none of the lines.
      if (!InPlayArea(x, y) || !(gBlock[x][y].flags & anyLine)) continue;
      for (const LineKindRec& kind : kinds) Relink(x, y, kind);
    }
}
