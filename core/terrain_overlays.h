// Where two terrain kinds meet, the higher-ranked kind's edge is drawn over
// the lower one's tile. The transition pass works out, for every hex, the
// overlay tiles it needs (its gEdge record) and marks hexes that lie below a
// higher neighbour as slopes. Beside it, the pieces of the line tracers
// (streams, roads, hedgerows, trenches) become tile codes of the tile set
// that suits the season.
#pragma once

#include <cstdint>

#include "core/hex_map.h"

// Direction masks of the 31 overlay frames: bit d stands for the hex side
// toward direction d (0 east, then clockwise).
constexpr int kOverlayPatterns = 31;
extern const uint8_t OverlayPatternTable[kOverlayPatterns];

// A terrain type's place in the transitions: its rank plus 1000 per height
// level. A neighbour overlays a hex when its key is greater; -1 for a type
// that takes no part.
int TransitionKey(int type);

// Rebuilds the overlays of one hex from its neighbours (also setting its
// slope flag and height under a higher neighbour).
void BuildHexTransitions(int col, int row);
// BuildHexTransitions for every hex of the current map.
void BuildTerrainTransitions();

// The frame a line tracer's piece number stands for: 133..146 give 0..13,
// 157..168 give 11..22.
int LinePieceFrame(int piece);
// Tile codes of line pieces in the season's tile set. TrenchTileCode also
// sets the text ink to suit the season's ground.
TileCode StreamTileCode(int piece);
TileCode RoadTileCode(int piece);
TileCode HedgeTileCode(int piece);
TileCode TrenchTileCode(int piece);
