// Hedgerows, trenches, railways and tramlines: line features laid and joined
// like streams (hedgerows and trenches share the stream's layer gRiver and its
// pattern table) and secondary roads (railways and tramlines share gRoad and
// the road pattern table), plus the generator's two hedgerow passes.
#pragma once

#include <cstdint>

#include "core/hex_map.h"

// Railway and tramline pieces are drawn from the rail tile set, 33 tile sets
// above the road set: a railway piece is the secondary-road piece of the same
// shape + 8250, a tramline piece the paved-road piece + 8250 (the secondary
// piece + 8302).
constexpr int kRailwayTileOffset = 8250;
constexpr int kTramlineTileOffset = 8302;

// Joining choosers (out side as for the stream and road choosers). The
// hedgerow and trench choosers also clear a stone or wooden building off a
// hex where no piece fits.
TileCode HedgerowJoinTile(int16_t x, int16_t y, int16_t& outSide);
TileCode TrenchJoinTile(int16_t x, int16_t y, int16_t& outSide);
TileCode RailwayJoinTile(int16_t x, int16_t y, int16_t& outSide);
TileCode TramlineJoinTile(int16_t x, int16_t y, int16_t& outSide);

// Tracers from (x0, y0) to (x1, y1): the last heading, or -1 when the line
// stops short (left the map; a trench also when the engineering budget runs
// out). The previous heading is passed on as the road tracers do.
int16_t TraceHedgerow(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading);
int16_t TraceTrench(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading);
int16_t TraceRailway(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading);
int16_t TraceTramline(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading);

// Prepare a hex for a rail piece: a road keeps its pieces and gains the rail
// flag; trees and buildings are cleared.
void ClearForRailway(int16_t x, int16_t y);
void ClearForTramline(int16_t x, int16_t y);


// The generator's hedgerow passes: along paved and/or secondary roads, and
// around fields and crops.
void LayHedgesAlongRoads(uint8_t alongPaved, uint8_t alongSecondary);
void LayHedgesAroundFields();
void ThinHedgeCandidates();
void RelinkHedgerows();
// Makes a dry hex a bare hedgerow hex (tiles, trees and buildings go).
void ResetHedgerowHex(int16_t x, int16_t y);
