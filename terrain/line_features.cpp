// Hedgerows, trenches, railways and tramlines.
#include "terrain/line_features.h"

#include "terrain/streams_roads.h"

uint8_t HedgeCandidates[kMapColumns][kMapRows];

TileCode RailwayJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, false, kRailwayTileOffset);
}
TileCode TramlineJoinTile(int16_t x, int16_t y, int16_t& outSide) {
  return RoadFormJoinTile(x, y, outSide, false, kTramlineTileOffset);
}
TileCode HedgerowJoinTile(int16_t, int16_t, int16_t& outSide) { outSide = 99; return kNoTile; }
TileCode TrenchJoinTile(int16_t, int16_t, int16_t& outSide) { outSide = 99; return kNoTile; }
int16_t TraceHedgerow(int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
int16_t TraceTrench(int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
int16_t TraceRailway(int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
int16_t TraceTramline(int16_t, int16_t, int16_t, int16_t, int16_t) { return -1; }
void ClearForRailway(int16_t, int16_t) {}
void ClearForTramline(int16_t, int16_t) {}
void LayHedgesAlongRoads(uint8_t, uint8_t) {}
void LayHedgesAroundFields() {}
void ThinHedgeCandidates() {}
void RelinkHedgerows() {}
void ResetHedgerowHex(int16_t, int16_t) {}
