// Streams, paved roads and secondary roads: chains of hexes whose pieces join
// their neighbours' pieces. The tracers walk from a start hex to an end hex
// laying pieces; the joining choosers pick one hex's piece from what its six
// neighbours show; the crossing merge and the relink pass tidy road pieces
// afterwards; three generator passes lay the streams of a river-crossing map
// and the roads of a generated map. Pieces are named by line code and turned
// into tile codes by StreamTileCode / RoadTileCode (a paved piece is the
// secondary piece of the same shape + 52). The fire plans that aim along a
// road pick a road row of a column here too.
#pragma once

#include <cstdint>

#include "core/hex_map.h"

// One row of a line-piece pattern table: a line code and the sides it joins
// (directions from the hex; unused entries are -1).
struct LinePatternRec {
  int16_t code;
  int8_t sideCount;
  int8_t sides[4];
};

constexpr int kStreamPatternRows = 23;
extern const LinePatternRec StreamPatternTable[kStreamPatternRows];
constexpr int kRoadPatternRows = 41;
extern const LinePatternRec RoadPatternTable[kRoadPatternRows];
constexpr int kPavedOffset = 52;  // paved piece = secondary piece + 52

// Pieces by heading: [h][0] straight, [h][1] turning anticlockwise (leaving on
// h - 1), [h][2] turning clockwise (leaving on h + 1).
extern const int16_t StreamTurnTable[6][3];
extern const int16_t SecondaryTurnTable[6][3];
extern const int16_t PavedTurnTable[6][3];
// Straight and bridge pieces by heading.
extern const int16_t SecondaryStraightTable[6];
extern const int16_t PavedStraightTable[6];
extern const int16_t SecondaryBridgeTable[6];
extern const int16_t PavedBridgeTable[6];

// Two road pieces on one hex and the crossing piece that joins both.
struct CrossingPairRec {
  int16_t a, b, crossing;
};
constexpr int kCrossingPairRows = 44;
extern const CrossingPairRec CrossingPairTable[kCrossingPairRows];


// Zone cells by block (column / divisor, row / divisor): cells outside
// ZoneGrid read as 0 and take no marks.
uint8_t ZoneCellAt(int zoneColumn, int zoneRow);
void AddZoneCell(int zoneColumn, int zoneRow, int amount);
// Sets the zone cell of a hex's block (nothing for a hex outside the grid).
void SetZoneCellOfHex(int16_t x, int16_t y, uint8_t value);

// True when a road treats the hex as water to bridge (negative height or a
// wet terrain type). False off the arrays.
bool RoadWetHex(int16_t x, int16_t y);

// Joining choosers: the piece of (x, y) from its neighbours' pieces, or -1.
// outSide = the direction from the single joined neighbour into the hex, else
// 99.
TileCode StreamJoinTile(int16_t x, int16_t y, int16_t& outSide);
TileCode PavedRoadJoinTile(int16_t x, int16_t y, int16_t& outSide);
TileCode SecondaryRoadJoinTile(int16_t x, int16_t y, int16_t& outSide);

// The two chooser forms, shared with the other line features: the stream form
// reads gRiver through the given tile function; the road form reads gRoad,
// gPaved and gField for paved (code + 52) or secondary pieces, every tile
// shifted by tileOffset (0 for roads).
TileCode StreamFormJoinTile(int16_t x, int16_t y, int16_t& outSide, TileCode (*tileOf)(int));
TileCode RoadFormJoinTile(int16_t x, int16_t y, int16_t& outSide, bool paved, int tileOffset);

// Tracers from (x0, y0) to (x1, y1). They return the last heading (roads: the
// end's out side), or -1 when they stop short; what was laid stays.
int16_t TraceStream(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading);
int16_t TracePavedRoad(int16_t x0, int16_t y0, int16_t x1, int16_t y1, int16_t previousHeading);
int16_t TraceSecondaryRoad(int16_t x0, int16_t y0, int16_t x1, int16_t y1,
                           int16_t previousHeading);

// Merges two road pieces of one hex into their crossing piece when the pair is
// known.
void MergeCrossingTiles(int16_t x, int16_t y);
// Walks the river or stream water ahead of (x, y) on heading h (stopping at
// the map edge), drains a marsh hex just beyond it, and reports whether the
// run is too long to bridge.
bool WaterRunAhead(int16_t h, int16_t x, int16_t y);
// Prepare a hex for a road piece (a road over the other road keeps both;
// trees and buildings are cleared).
void ClearForPavedRoad(int16_t x, int16_t y);
void ClearForSecondaryRoad(int16_t x, int16_t y);
// Re-chooses every road and railway piece of the playable area.
void RelinkRoads();

// Generator passes.
int16_t LayTwoStreams();
void LayPavedRoads(int16_t urbanisation);
void LaySecondaryRoads(int16_t urbanisation);

// A row of the column whose hex has a paved or secondary road or a bridge,
// among rows 1..height-3; each later one replaces the one found with even
// chance. -1 when there is none or the column is off the map.
int16_t PickRoadRowInColumn(int16_t column);
