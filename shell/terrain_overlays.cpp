#include "shell/terrain_overlays.h"

#include "flow/scenario.h"
#include "shell/hex_geometry.h"
#include "shell/palette.h"

const uint8_t OverlayPatternTable[kOverlayPatterns] = {
    0x04, 0x08, 0x10, 0x20, 0x01, 0x02,  // one side
    0x06, 0x0C, 0x18, 0x30, 0x21, 0x03,  // two sides
    0x0E, 0x1C, 0x38, 0x31, 0x23, 0x07,  // three
    0x1E, 0x3C, 0x39, 0x33, 0x27, 0x0F,  // four
    0x1F, 0x3E, 0x3D, 0x3B, 0x37, 0x2F,  // five
    0x3F,                                // all six
};

namespace {

constexpr int kDirections = 6;
constexpr int kLevelKey = 1000;
constexpr int kDesert = 0, kSummer = 1, kWinter = 2;
constexpr int kJungle = 3;

// Terrain types whose tile sets hold the line pieces.
constexpr int kStreamType = 11, kFrozenStreamType = 432;
constexpr int kHedgeType = 280, kWinterHedgeType = 281;
constexpr int kSummerTrenchType = 282, kDesertTrenchType = 283, kWinterTrenchType = 284;
constexpr int kRoadType = 16;
constexpr int kFirstRoadPiece = 936;
constexpr int kTextInkEntry = 9;

int Rank(int type) { return TerrainValue(type, kTtRank); }
int Level(int type) { return TerrainValue(type, kTtLevel); }
int TileSetOf(int type) { return TerrainValue(type, kTtTileSet); }

TileCode Code(int tileSet, int frame) { return static_cast<TileCode>(tileSet * kFramesPerTileSet + frame); }

}  // namespace

int TransitionKey(int type) {
  const int rank = Rank(type);
  return rank < 0 ? -1 : rank + kLevelKey * Level(type);
}

void BuildHexTransitions(int col, int row) {
  HexRec* hex = HexAt(col, row);
  if (!hex) return;
  EdgeRec& edge = gEdge[col][row];
  edge.count = 0;
  const int type = TerrainTypeAt(col, row);
  if (Rank(type) < 0) return;
  const int key = TransitionKey(type);

  // The higher neighbours, by direction; -1 where none overlays.
  int candidate[kDirections];
  for (int d = 0; d < kDirections; ++d) {
    candidate[d] = -1;
    int16_t nc, nr;
    HexStep(d, 1, static_cast<int16_t>(col), static_cast<int16_t>(row), &nc, &nr);
    if (HexOffMap(nc, nr)) continue;
    const int other = TerrainTypeAt(nc, nr);
    if (Rank(other) < 0 || TransitionKey(other) <= key) continue;
    candidate[d] = other;
  }

  int n = 0;
  for (;;) {
    // The lowest of the higher kinds goes on first, so higher ones cover it.
    int best = -1;
    for (int d = 0; d < kDirections; ++d)
      if (candidate[d] >= 0 && (best < 0 || TransitionKey(candidate[d]) < TransitionKey(best))) best = candidate[d];
    if (best < 0) break;
    unsigned sides = 0;
    for (int d = 0; d < kDirections; ++d)
      if (candidate[d] == best) sides |= 1u << d;

    // Within one level the kind's level-0 art makes the edge; a kind coming
    // down from a higher level shows its own and makes this hex a slope.
    int overlay = best;
    if (Level(best) == Level(type)) {
      const int head = TerrainValue(best, kTtHead);
      if (head >= 0) overlay = head;
    }
    // Widest patterns first: two adjacent sides make one pair overlay.
    for (int k = kOverlayPatterns - 1; k >= 0 && sides; --k) {
      const unsigned pattern = OverlayPatternTable[k];
      if ((pattern & sides) != pattern) continue;
      if (Level(type) < Level(best)) {
        hex->flags |= kHexSlope;
        if (hex->height >= 0) hex->height = static_cast<int16_t>(Level(best) * 10 - 5);
      }
      if (n < kMaxOverlays) edge.tiles[n++] = Code(TileSetOf(overlay), k);
      sides &= ~pattern;
    }
    for (int d = 0; d < kDirections; ++d)
      if (candidate[d] == best) candidate[d] = -1;
  }
  edge.count = static_cast<uint8_t>(n);
}

void BuildTerrainTransitions() {
  const int columns = gMaxX < kMapColumns ? gMaxX : kMapColumns;
  const int rows = gMaxY < kMapRows ? gMaxY : kMapRows;
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y) BuildHexTransitions(x, y);
}

int LinePieceFrame(int piece) {
  const int f = piece - 133;
  return f <= 13 ? f : piece - 146;
}

TileCode StreamTileCode(int piece) {
  // Frozen streams only in the depth of winter, and never where the battle
  // is about crossing water.
  const bool frozen = gScenario.Season == kWinter && gScenario.Climate != kJungle && !gBeach && !gWideRiver &&
                      gScenario.Month < 3;
  return Code(TileSetOf(frozen ? kFrozenStreamType : kStreamType), LinePieceFrame(piece));
}

TileCode HedgeTileCode(int piece) {
  return Code(TileSetOf(gScenario.Season == kWinter ? kWinterHedgeType : kHedgeType), LinePieceFrame(piece));
}

TileCode TrenchTileCode(int piece) {
  const int season = gScenario.Season;
  const int type = season == kDesert ? kDesertTrenchType : season == kSummer ? kSummerTrenchType : kWinterTrenchType;
  // Text drawn over trenches must stand out from the season's ground.
  TextColours[0][kTextInkEntry] = season == kDesert || season == kSummer ? 10 : 14;
  return Code(TileSetOf(type), LinePieceFrame(piece));
}

TileCode RoadTileCode(int piece) { return Code(TileSetOf(kRoadType), piece - kFirstRoadPiece); }
