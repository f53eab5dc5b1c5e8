// Hedgerows, trenches, railways and tramlines: line features laid and joined
// like streams (hedgerows, trenches) and secondary roads (railways,
// tramlines).
#pragma once

#include <cstdint>

#include "terrain/hex_map.h"

// Railway and tramline pieces are the secondary-road pieces drawn from the
// rail tile set: tile = RoadTileCode(code) + offset.
constexpr int kRailwayTileOffset = 8250;
constexpr int kTramlineTileOffset = 8302;

// Joining choosers (out side as for the road choosers).
TileCode RailwayJoinTile(int16_t x, int16_t y, int16_t& outSide);
TileCode TramlineJoinTile(int16_t x, int16_t y, int16_t& outSide);
