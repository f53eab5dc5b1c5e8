#include "shell/terrain_overlays.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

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

namespace {

// What the pass asks of a terrain type, looked up once for every type: every
// hex asks it of six neighbours.
struct TransitionType {
  bool takesPart = false;  // a rank of 0 or more
  int32_t key = -1;
  int32_t overKey = INT32_MIN;  // the key of a type that takes part, else below every key
  int16_t level = 0;
  int16_t headOrSelf = 0;  // the kind's level-0 type where it has one
  int16_t tileSet = 0;
  int16_t headTileSet = 0;  // the tile set of headOrSelf: the edge it makes within its level
};

const std::array<TransitionType, kTerrainTypes>& TransitionTypes() {
  static const std::array<TransitionType, kTerrainTypes> table = [] {
    std::array<TransitionType, kTerrainTypes> t{};
    for (int type = 0; type < kTerrainTypes; ++type) {
      TransitionType& r = t[type];
      r.takesPart = Rank(type) >= 0;
      r.key = TransitionKey(type);
      if (r.takesPart) r.overKey = r.key;
      r.level = static_cast<int16_t>(Level(type));
      const int head = TerrainValue(type, kTtHead);
      r.headOrSelf = static_cast<int16_t>(head >= 0 ? head : type);
      r.tileSet = static_cast<int16_t>(TileSetOf(type));
      r.headTileSet = static_cast<int16_t>(TileSetOf(r.headOrSelf));
    }
    return t;
  }();
  return table;
}

// The overlay frames that cover a set of sides, in the order the widest
// patterns take them (from the last frame of the table down, each frame
// whose sides all remain taking them away). One pass always covers all.
struct SideFrames {
  int count = 0;
  uint8_t frames[kDirections] = {};
};

const std::array<SideFrames, 64>& FramesForSides() {
  static const std::array<SideFrames, 64> table = [] {
    std::array<SideFrames, 64> t{};
    for (unsigned mask = 0; mask < 64; ++mask) {
      unsigned sides = mask;
      for (int k = kOverlayPatterns - 1; k >= 0 && sides; --k) {
        const unsigned pattern = OverlayPatternTable[k];
        if ((pattern & sides) != pattern) continue;
        t[mask].frames[t[mask].count++] = static_cast<uint8_t>(k);
        sides &= ~pattern;
      }
    }
    return t;
  }();
  return table;
}

// The six neighbours of a hex, by direction, as HexStep finds them: odd rows
// lie half a hex to the right.
struct Neighbours {
  int16_t column[kDirections], row[kDirections];
  Neighbours(int col, int row) {
    const int16_t c = static_cast<int16_t>(col), r = static_cast<int16_t>(row);
    const int16_t odd = static_cast<int16_t>(r & 1), even = static_cast<int16_t>(odd ^ 1);
    const int16_t down = static_cast<int16_t>(r + 1), up = static_cast<int16_t>(r - 1);
    const int16_t columns[kDirections] = {static_cast<int16_t>(c + 1),    static_cast<int16_t>(c + odd),
                                          static_cast<int16_t>(c - even), static_cast<int16_t>(c - 1),
                                          static_cast<int16_t>(c - even), static_cast<int16_t>(c + odd)};
    const int16_t rows[kDirections] = {r, down, down, r, up, up};
    for (int d = 0; d < kDirections; ++d) {
      column[d] = columns[d];
      this->row[d] = rows[d];
    }
  }
};

}  // namespace

void BuildHexTransitions(int col, int row) {
  HexRec* hex = HexAt(col, row);
  if (!hex) return;
  EdgeRec& edge = gEdge[col][row];
  edge.count = 0;
  const std::array<TransitionType, kTerrainTypes>& types = TransitionTypes();
  const int type = TerrainTypeAt(col, row);
  const TransitionType& own = types[type];
  if (!own.takesPart) return;

  // The neighbours' types by direction (0 outside the arrays), whether each
  // lies inside the arrays and whether inside the map's border.
  const int16_t self = gTerId[col][row];
  int16_t raw[kDirections];
  bool inArrays[kDirections], onMap[kDirections];
  if (col >= 2 && col <= std::min<int>(gMaxX, kMapColumns) - 3 && row >= 2 && row <= std::min<int>(gMaxY, kMapRows) - 3) {
    // Every neighbour of a hex this far in lies on the map: read straight
    // from the columns. Odd rows lie half a hex to the right.
    const int16_t *left = gTerId[col - 1], *own = gTerId[col], *right = gTerId[col + 1];
    const int16_t* a = (row & 1) ? own : left;
    const int16_t* b = (row & 1) ? right : own;
    const int16_t found[kDirections] = {right[row], b[row + 1], a[row + 1], left[row], a[row - 1], b[row - 1]};
    for (int d = 0; d < kDirections; ++d) {
      raw[d] = found[d];
      inArrays[d] = onMap[d] = true;
    }
  } else {
    const Neighbours next(col, row);
    for (int d = 0; d < kDirections; ++d) {
      inArrays[d] = InMapArray(next.column[d], next.row[d]);
      onMap[d] = !HexOffMap(next.column[d], next.row[d]);
      raw[d] = inArrays[d] ? gTerId[next.column[d]][next.row[d]] : 0;
    }
  }
  // The higher neighbours, by direction; -1 where none overlays. Inside a
  // stretch of one kind there are none.
  bool alike = true;
  for (int d = 0; d < kDirections && alike; ++d) alike = inArrays[d] && raw[d] == self;
  if (alike) return;
  int candidate[kDirections], key[kDirections];
  bool any = false;
  for (int d = 0; d < kDirections; ++d) {
    candidate[d] = -1;
    if (!onMap[d]) continue;
    const int other = ValidTerrainType(raw[d]) ? raw[d] : 0;
    const TransitionType& t = types[other];
    if (t.overKey <= own.key) continue;
    candidate[d] = other;
    key[d] = t.key;
    any = true;
  }
  // No higher neighbour: no overlays.
  if (!any) return;

  int n = 0;
  for (;;) {
    // The lowest of the higher kinds goes on first, so higher ones cover it.
    int best = -1, bestKey = 0;
    for (int d = 0; d < kDirections; ++d)
      if (candidate[d] >= 0 && (best < 0 || key[d] < bestKey)) {
        best = candidate[d];
        bestKey = key[d];
      }
    if (best < 0) break;
    unsigned sides = 0;
    for (int d = 0; d < kDirections; ++d)
      if (candidate[d] == best) sides |= 1u << d;

    // Within one level the kind's level-0 art makes the edge; a kind coming
    // down from a higher level shows its own and makes this hex a slope.
    const TransitionType& higher = types[best];
    const int overlaySet = higher.level == own.level ? higher.headTileSet : higher.tileSet;
    if (own.level < higher.level) {
      hex->flags |= kHexSlope;
      if (hex->height >= 0) hex->height = static_cast<int16_t>(higher.level * 10 - 5);
    }
    // Widest patterns first: two adjacent sides make one pair overlay.
    const SideFrames& frames = FramesForSides()[sides];
    for (int i = 0; i < frames.count; ++i)
      if (n < kMaxOverlays) edge.tiles[n++] = Code(overlaySet, frames.frames[i]);
    for (int d = 0; d < kDirections; ++d)
      if (candidate[d] == best) candidate[d] = -1;
  }
  edge.count = static_cast<uint8_t>(n);
}

namespace {

// What the last pass over the whole map left, so that the next pass rebuilds
// only the hexes a pass would change: a hex's overlays, slope flag and height
// come from its own type, its neighbours' types and its own height and flag
// alone, and a pass run again over its own result changes nothing. So a hex
// whose type, neighbours' types, overlays, height and slope flag are all as
// the last pass left them is left alone, and the map ends exactly as a pass
// over every hex leaves it.
struct LastPass {
  bool valid = false;
  int32_t columns = 0, rows = 0;
  int16_t type[kMapColumns][kMapRows];
  EdgeRec edge[kMapColumns][kMapRows];
  // Of the hex records only what a pass reads and writes: a far smaller
  // table to keep and compare than the records whole.
  int16_t height[kMapColumns][kMapRows];
  bool slope[kMapColumns][kMapRows];
};
LastPass gLast;

void RememberColumn(int x, int rows) {
  const size_t n = size_t(rows);
  std::memcpy(gLast.type[x], gTerId[x], sizeof(int16_t) * n);
  std::memcpy(gLast.edge[x], gEdge[x], sizeof(EdgeRec) * n);
  for (size_t y = 0; y < n; ++y) {
    gLast.height[x][y] = gBlock[x][y].height;
    gLast.slope[x][y] = (gBlock[x][y].flags & kHexSlope) != 0;
  }
}

// Whether the heights and slope flags of a column's first rows are as the
// last pass left them.
bool ReliefAsLeft(int x, int rows) {
  bool same = true;
  for (int y = 0; y < rows; ++y)
    same &= gLast.height[x][y] == gBlock[x][y].height && gLast.slope[x][y] == ((gBlock[x][y].flags & kHexSlope) != 0);
  return same;
}

// Whether the six neighbours of row y of a column all have its type, from
// the columns to its left, its own and to its right; for a row inside the
// arrays' border.
inline bool Alike(const int16_t* left, const int16_t* own, const int16_t* right, int y) {
  const int16_t t = own[y];
  if (left[y] != t || right[y] != t) return false;
  // Odd rows lie half a hex to the right.
  const int16_t* a = (y & 1) ? own : left;
  const int16_t* b = (y & 1) ? right : own;
  return a[y - 1] == t && b[y - 1] == t && a[y + 1] == t && b[y + 1] == t;
}

// BuildHexTransitions over the first rows of a column, or only those marked
// in `only`. A hex inside the arrays' border among neighbours of its own type
// (most of them) has no overlays and nothing else changes: that is seen
// first.
void BuildColumn(int x, int rows, const bool* only) {
  const bool inside = x >= 1 && x <= kMapColumns - 2;
  const int16_t* left = inside ? gTerId[x - 1] : nullptr;
  const int16_t* own = gTerId[x];
  const int16_t* right = inside ? gTerId[x + 1] : nullptr;
  for (int y = 0; y < rows; ++y) {
    if (only && !only[y]) continue;
    if (inside && y >= 1 && y <= kMapRows - 2 && Alike(left, own, right, y))
      gEdge[x][y].count = 0;
    else
      BuildHexTransitions(x, y);
  }
}

// Whether what a pass reads and writes of the hex is as the last pass left it.
bool AsLeft(int x, int y) {
  const HexRec& now = gBlock[x][y];
  return gLast.type[x][y] == gTerId[x][y] && now.height == gLast.height[x][y] &&
         ((now.flags & kHexSlope) != 0) == gLast.slope[x][y] &&
         std::memcmp(&gLast.edge[x][y], &gEdge[x][y], sizeof(EdgeRec)) == 0;
}

}  // namespace

void BuildTerrainTransitions() {
  // A damaged size below 0 covers no hex.
  const int columns = std::clamp<int>(gMaxX, 0, kMapColumns);
  const int rows = std::clamp<int>(gMaxY, 0, kMapRows);
  // A map made anew (every column's types changed) is quicker passed over
  // whole than sorted out hex by hex.
  bool fresh = !gLast.valid || gLast.columns != columns || gLast.rows != rows;
  if (!fresh) {
    int retyped = 0;
    for (int x = 0; x < columns; ++x)
      retyped += std::memcmp(gLast.type[x], gTerId[x], sizeof(int16_t) * size_t(rows)) != 0;
    fresh = retyped == columns;
  }
  if (fresh) {
    for (int x = 0; x < columns; ++x) {
      BuildColumn(x, rows, nullptr);
      RememberColumn(x, rows);
    }
    gLast.valid = true;
    gLast.columns = columns;
    gLast.rows = rows;
    return;
  }
  // Most columns are untouched since the last pass, which is quick to see:
  // only the hexes of touched ones are looked at one by one.
  static bool stale[kMapColumns][kMapRows];
  bool touched[kMapColumns] = {}, retyped[kMapColumns] = {};
  const size_t n = size_t(rows);
  for (int x = 0; x < columns; ++x) {
    retyped[x] = std::memcmp(gLast.type[x], gTerId[x], sizeof(int16_t) * n) != 0;
    touched[x] = retyped[x] || std::memcmp(gLast.edge[x], gEdge[x], sizeof(EdgeRec) * n) != 0 ||
                 !ReliefAsLeft(x, rows);
    if (touched[x])
      for (int y = 0; y < rows; ++y) stale[x][y] = !AsLeft(x, y);
  }
  // A hex whose type changed changes what its neighbours show as well.
  for (int x = 0; x < columns; ++x) {
    if (!retyped[x]) continue;
    for (int y = 0; y < rows; ++y) {
      if (gLast.type[x][y] == gTerId[x][y]) continue;
      const Neighbours next(x, y);
      for (int d = 0; d < kDirections; ++d) {
        const int nc = next.column[d], nr = next.row[d];
        if (nc < 0 || nc >= columns || nr < 0 || nr >= rows) continue;
        if (!touched[nc]) {
          touched[nc] = true;
          std::memset(stale[nc], 0, n);
        }
        stale[nc][nr] = true;
      }
    }
  }
  for (int x = 0; x < columns; ++x) {
    if (!touched[x]) continue;
    BuildColumn(x, rows, stale[x]);
    RememberColumn(x, rows);
  }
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
