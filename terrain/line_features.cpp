// Hedgerows, trenches, railways and tramlines.
#include "terrain/line_features.h"

#include "terrain/streams_roads.h"

TileCode RailwayJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, false, kRailwayTileOffset);
}
TileCode TramlineJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, false, kTramlineTileOffset);
}
