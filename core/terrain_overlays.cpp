#include "core/terrain_overlays.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "core/scenario_record.h"
#include "core/hex_geometry.h"
#include "core/presenter.h"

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
  // The place of the type's key among the keys of the types that take part
  // (equal keys, equal places), -1 for a type that takes no part: it orders
  // the types as their keys do, in 16 bits.
  int16_t order = -1;
  int16_t level = 0;
  int16_t headOrSelf = 0;  // the kind's level-0 type where it has one
  int16_t tileSet = 0;
  int16_t headTileSet = 0;  // the tile set of headOrSelf: the edge it makes within its level
};

const std::array<TransitionType, kTerrainTypes>& TransitionTypes() {
  static const std::array<TransitionType, kTerrainTypes> table = [] {
    std::array<TransitionType, kTerrainTypes> t{};
    std::array<int, kTerrainTypes> keys{};
    int count = 0;
    for (int type = 0; type < kTerrainTypes; ++type) {
      TransitionType& r = t[type];
      r.takesPart = Rank(type) >= 0;
      if (r.takesPart) keys[count++] = TransitionKey(type);
      r.level = static_cast<int16_t>(Level(type));
      const int head = TerrainValue(type, kTtHead);
      r.headOrSelf = static_cast<int16_t>(head >= 0 ? head : type);
      r.tileSet = static_cast<int16_t>(TileSetOf(type));
      r.headTileSet = static_cast<int16_t>(TileSetOf(r.headOrSelf));
    }
    std::sort(keys.begin(), keys.begin() + count);
    const int distinct = static_cast<int>(std::unique(keys.begin(), keys.begin() + count) - keys.begin());
    for (int type = 0; type < kTerrainTypes; ++type)
      if (t[type].takesPart)
        t[type].order = static_cast<int16_t>(std::lower_bound(keys.begin(), keys.begin() + distinct,
                                                              TransitionKey(type)) - keys.begin());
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

// The type a neighbour's cell stands for: a damaged value reads as type 0.
inline int CheckedType(int16_t raw) { return static_cast<uint16_t>(raw) < kTerrainTypes ? raw : 0; }

// The overlays, slope flag and height of a hex of a type that takes part,
// from its neighbours' types and key places by direction, where `higher`
// marks (a bit per direction) those above its own. True when a neighbour
// made the hex a slope.
bool LayOverlays(HexRec& hex, EdgeRec& edge, const TransitionType& own, const int16_t kind[kDirections],
                 const int16_t order[kDirections], unsigned higher) {
  const std::array<TransitionType, kTerrainTypes>& types = TransitionTypes();
  int n = 0;
  bool slope = false;
  while (higher) {
    // The lowest of the higher kinds goes on first, so higher ones cover it;
    // of equal keys the first direction's kind. (Six steps each time, which
    // the compiler makes without branches.)
    int first = 0;
    int lowest = INT32_MAX;
    for (int d = 0; d < kDirections; ++d) {
      const bool lower = (higher >> d & 1) && order[d] < lowest;
      first = lower ? d : first;
      lowest = lower ? order[d] : lowest;
    }
    const int best = kind[first];
    unsigned sides = 0;
    for (int d = 0; d < kDirections; ++d) sides |= unsigned(kind[d] == best) << d;
    sides &= higher;
    higher &= ~sides;

    // Within one level the kind's level-0 art makes the edge; a kind coming
    // down from a higher level shows its own and makes this hex a slope.
    const TransitionType& over = types[best];
    const int overlaySet = over.level == own.level ? over.headTileSet : over.tileSet;
    if (own.level < over.level) {
      slope = true;
      hex.flags |= kHexSlope;
      if (hex.height >= 0) hex.height = static_cast<int16_t>(over.level * 10 - 5);
    }
    // Widest patterns first: two adjacent sides make one pair overlay.
    const SideFrames& frames = FramesForSides()[sides];
    for (int i = 0; i < frames.count && n < kMaxOverlays; ++i) edge.tiles[n++] = Code(overlaySet, frames.frames[i]);
  }
  edge.count = static_cast<uint8_t>(n);
  return slope;
}

// BuildHexTransitions, true when a neighbour made the hex a slope.
bool BuildHex(int col, int row) {
  HexRec* hex = HexAt(col, row);
  if (!hex) return false;
  EdgeRec& edge = gEdge[col][row];
  edge.count = 0;
  const TransitionType& own = TransitionTypes()[TerrainTypeAt(col, row)];
  if (!own.takesPart) return false;
  // The neighbours' types by direction (0 outside the arrays); only those
  // inside the map's border overlay it.
  const std::array<TransitionType, kTerrainTypes>& types = TransitionTypes();
  int16_t kind[kDirections], order[kDirections];
  unsigned higher = 0;
  const Neighbours next(col, row);
  for (int d = 0; d < kDirections; ++d) {
    kind[d] = TerrainTypeAt(next.column[d], next.row[d]);
    order[d] = types[kind[d]].order;
    if (!HexOffMap(next.column[d], next.row[d]) && order[d] > own.order) higher |= 1u << d;
  }
  return LayOverlays(*hex, edge, own, kind, order, higher);
}

}  // namespace

void BuildHexTransitions(int col, int row) { BuildHex(col, row); }

namespace {

constexpr int kRowWords = (kMapRows + 63) / 64;

// What the last pass over the whole map left, so that the next pass rebuilds
// only the hexes a pass could change. A hex's overlays come from its own
// type and its neighbours' types alone; its slope flag and height are set
// only where a higher neighbour makes it a slope, and left alone elsewhere;
// and a pass run again over its own result changes nothing. So a hex is left
// alone when its type and its neighbours' types and its overlays are as the
// last pass left them, and, where the last pass made it a slope, its height
// and slope flag too: the map ends exactly as a pass over every hex leaves
// it.
struct LastPass {
  bool valid = false;
  int32_t maxX = 0, maxY = 0;  // the map size as set, which also says where the border lies
  int16_t type[kMapColumns][kMapRows];
  EdgeRec edge[kMapColumns][kMapRows];
  // A bit per row where the pass made a slope, and there the hex's Relief
  // as it left it.
  uint64_t sloped[kMapColumns][kRowWords];
  uint32_t relief[kMapColumns][kMapRows];
};
LastPass gLast;

// The height and slope flag of a hex in one value.
inline uint32_t Relief(const HexRec& hex) {
  return static_cast<uint16_t>(hex.height) | (hex.flags & kHexSlope) << 16;
}

inline bool Sloped(int x, int y) { return gLast.sloped[x][y >> 6] >> (y & 63) & 1; }

// Keeps what the rows of a column marked in `rebuilt` became: where a
// neighbour made a slope (`made`; 0 on the other rows), and there its relief.
void NoteColumn(int x, int rows, const uint8_t* rebuilt, const uint8_t* made) {
  for (int w = 0; w < kRowWords; ++w) {
    uint64_t marked = 0, slopes = 0;
    const int first = w * 64, end = std::min(rows - first, 64);
    for (int b = 0; b < end; ++b) {
      marked |= uint64_t(rebuilt[first + b]) << b;
      slopes |= uint64_t(made[first + b]) << b;
    }
    gLast.sloped[x][w] = (gLast.sloped[x][w] & ~marked) | slopes;
    for (; slopes; slopes &= slopes - 1) {
      const int y = first + std::countr_zero(slopes);
      gLast.relief[x][y] = Relief(gBlock[x][y]);
    }
  }
}

// The key places (TransitionType::order) of a column's hexes, worked out at
// most once a pass.
struct ColumnKeys {
  int16_t order[kMapColumns][kMapRows];
  uint32_t pass[kMapColumns] = {};
  uint32_t current = 0;
};
ColumnKeys gKeys;

// The rows of each column whose type changed since the last pass, marked
// afresh for every touched column before use.
uint8_t gRetypedRows[kMapColumns][kMapRows + 2];

// The key places by a cell's value, a damaged one (above the table) read
// as type 0 at the end.
const std::array<int16_t, kTerrainTypes + 1>& KeyPlaces() {
  static const std::array<int16_t, kTerrainTypes + 1> table = [] {
    std::array<int16_t, kTerrainTypes + 1> t{};
    for (int type = 0; type < kTerrainTypes; ++type) t[type] = TransitionTypes()[type].order;
    t[kTerrainTypes] = t[0];
    return t;
  }();
  return table;
}

const int16_t* KeysOf(int x, int rows) {
  if (gKeys.pass[x] != gKeys.current) {
    const std::array<int16_t, kTerrainTypes + 1>& places = KeyPlaces();
    for (int y = 0; y < rows; ++y)
      gKeys.order[x][y] = places[std::min<unsigned>(static_cast<uint16_t>(gTerId[x][y]), kTerrainTypes)];
    gKeys.pass[x] = gKeys.current;
  }
  return gKeys.order[x];
}

// All ones on odd rows.
constexpr std::array<int16_t, kMapRows> kOddRows = [] {
  std::array<int16_t, kMapRows> m{};
  for (int y = 1; y < kMapRows; y += 2) m[y] = -1;
  return m;
}();

// Marks the rows from 2 to `last` of an inner column (every neighbour in the
// playable area) where a neighbour's key is above the hex's own: the hexes
// that get overlays. Elsewhere a hex has none and nothing else changes. In
// plain loops over whole columns, which the compiler turns into vector code.
void MarkOverlaidRows(int x, int rows, int last, int16_t* overlaid) {
  const int16_t* own = KeysOf(x, rows);
  const int16_t* left = KeysOf(x - 1, rows);
  const int16_t* right = KeysOf(x + 1, rows);
  // The higher of the two neighbours a hex has in each of the rows above
  // and below: for an even row (odd rows beside it) its own column's and the
  // left one's; for an odd row the right one's. Odd rows lie half a hex to
  // the right.
  // (Maxima of values, not of references, so that the loops have no branches.)
  auto higher = [](int16_t a, int16_t b) { return a > b ? a : b; };
  int16_t vertical[kMapRows];
  for (int y = 0; y < rows; ++y) {
    const int16_t side = static_cast<int16_t>((left[y] & kOddRows[y]) | (right[y] & ~kOddRows[y]));
    vertical[y] = higher(own[y], side);
  }
  for (int y = 2; y <= last; ++y) {
    const int16_t highest = higher(higher(left[y], right[y]), higher(vertical[y - 1], vertical[y + 1]));
    overlaid[y] = static_cast<int16_t>((highest > own[y]) & (own[y] >= 0));
  }
}

// BuildHexTransitions over the rows of a column marked in `only`, noting
// what each became. A hex whose neighbours all lie inside the map's border
// reads them straight from the columns, where a neighbour's key is above its
// own.
void BuildColumn(int x, int rows, const uint8_t* only) {
  const bool innerColumn = x >= 2 && x <= std::min<int>(gMaxX, kMapColumns) - 3;
  int last = innerColumn ? std::min<int>(gMaxY, kMapRows) - 3 : -1;
  // No inner row to rebuild (a pass after the border is painted): the
  // column's keys are not needed.
  if (last >= 2 && std::none_of(only + 2, only + last + 1, [](uint8_t marked) { return marked != 0; })) last = 1;
  int16_t overlaid[kMapRows];
  if (last >= 2) MarkOverlaidRows(x, rows, last, overlaid);
  const int16_t* ownKeys = last >= 2 ? KeysOf(x, rows) : nullptr;
  const int16_t* leftKeys = last >= 2 ? KeysOf(x - 1, rows) : nullptr;
  const int16_t* rightKeys = last >= 2 ? KeysOf(x + 1, rows) : nullptr;
  const int16_t* own = gTerId[x];
  const int16_t* left = innerColumn ? gTerId[x - 1] : nullptr;
  const int16_t* right = innerColumn ? gTerId[x + 1] : nullptr;
  const std::array<TransitionType, kTerrainTypes>& types = TransitionTypes();
  uint8_t made[kMapRows] = {};
  // Rows with a neighbour outside the playable area: the long way.
  auto longWay = [&](int from, int to) {
    for (int y = from; y < to; ++y)
      if (only[y]) made[y] = BuildHex(x, y);
  };
  if (last >= 2) {
    longWay(0, 2);
    longWay(last + 1, rows);
  } else {
    longWay(0, rows);
  }
  if (last >= 2) {
    // The marked rows between lose their overlays; those with a higher
    // neighbour, listed first (no guessing which), get new ones.
    uint8_t list[kMapRows];
    int count = 0;
    for (int y = 2; y <= last; ++y) {
      if (only[y]) gEdge[x][y].count = 0;
      list[count] = static_cast<uint8_t>(y);
      count += only[y] & overlaid[y];
    }
    for (int i = 0; i < count; ++i) {
      const int y = list[i];
      // The neighbours by direction: odd rows lie half a hex to the right.
      const bool odd = y & 1;
      const int16_t* a = odd ? own : left;
      const int16_t* b = odd ? right : own;
      const int16_t* ka = odd ? ownKeys : leftKeys;
      const int16_t* kb = odd ? rightKeys : ownKeys;
      const int16_t raw[kDirections] = {right[y], b[y + 1], a[y + 1], left[y], a[y - 1], b[y - 1]};
      const int16_t order[kDirections] = {rightKeys[y], kb[y + 1], ka[y + 1], leftKeys[y], ka[y - 1], kb[y - 1]};
      const TransitionType& self = types[CheckedType(own[y])];
      int16_t kind[kDirections];
      unsigned higher = 0;
      for (int d = 0; d < kDirections; ++d) {
        kind[d] = static_cast<int16_t>(CheckedType(raw[d]));
        higher |= unsigned(order[d] > self.order) << d;
      }
      made[y] = LayOverlays(gBlock[x][y], gEdge[x][y], self, kind, order, higher);
    }
  }
  NoteColumn(x, rows, only, made);
}

// Whether two edge records hold the same bytes.
inline bool SameEdge(const EdgeRec& a, const EdgeRec& b) {
  static_assert(sizeof(EdgeRec) == 13);
  uint64_t a0, a1, b0, b1;
  std::memcpy(&a0, &a, 8);
  std::memcpy(&b0, &b, 8);
  std::memcpy(&a1, reinterpret_cast<const uint8_t*>(&a) + 5, 8);
  std::memcpy(&b1, reinterpret_cast<const uint8_t*>(&b) + 5, 8);
  return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// Whether a sloped hex of a column lost its slope flag or height since the
// last pass.
bool SlopeChanged(int x, int y) { return Sloped(x, y) && gLast.relief[x][y] != Relief(gBlock[x][y]); }

}  // namespace

void ResetTerrainOverlaysCache() {
  // No last pass: the next one goes over every hex, as the first does.
  gLast.valid = false;
  gLast.maxX = gLast.maxY = 0;
  std::memset(gLast.type, 0, sizeof gLast.type);
  std::memset(gLast.edge, 0, sizeof gLast.edge);
  std::memset(gLast.sloped, 0, sizeof gLast.sloped);
  std::memset(gLast.relief, 0, sizeof gLast.relief);
  std::memset(gKeys.order, 0, sizeof gKeys.order);
  std::memset(gKeys.pass, 0, sizeof gKeys.pass);
  gKeys.current = 0;
  std::memset(gRetypedRows, 0, sizeof gRetypedRows);
}

void BuildTerrainTransitions() {
  // A damaged size below 0 covers no hex.
  const int columns = std::clamp<int>(gMaxX, 0, kMapColumns);
  const int rows = std::clamp<int>(gMaxY, 0, kMapRows);
  const size_t n = size_t(rows);
  const bool fresh = !gLast.valid || gLast.maxX != gMaxX || gLast.maxY != gMaxY;
  if (fresh) std::memset(gLast.sloped, 0, sizeof gLast.sloped);
  gLast.valid = true;
  gLast.maxX = gMaxX;
  gLast.maxY = gMaxY;
  ++gKeys.current;
  // Most columns are untouched since the last pass, which is quick to see:
  // only the rows of touched ones are looked at one by one. The rows whose
  // type changed are marked (one row of padding above and below) before any
  // column's new types are kept.
  uint8_t(&retypedRows)[kMapColumns][kMapRows + 2] = gRetypedRows;
  bool retyped[kMapColumns + 2] = {};  // column x at x + 1
  for (int x = 0; x < columns; ++x) {
    retyped[x + 1] = fresh || std::memcmp(gLast.type[x], gTerId[x], sizeof(int16_t) * n) != 0;
    if (retyped[x + 1] && !fresh) {
      for (int y = 0; y < rows; ++y) retypedRows[x][y + 1] = gLast.type[x][y] != gTerId[x][y];
      retypedRows[x][rows + 1] = 0;
    }
  }
  uint8_t stale[kMapRows];
  for (int x = 0; x < columns; ++x) {
    const bool near = retyped[x] || retyped[x + 1] || retyped[x + 2];
    const bool edgesChanged = !fresh && std::memcmp(gLast.edge[x], gEdge[x], sizeof(EdgeRec) * n) != 0;
    bool slopesChanged = false;
    if (!fresh)
      for (int w = 0; w < kRowWords && !slopesChanged; ++w)
        for (uint64_t bits = gLast.sloped[x][w]; bits && !slopesChanged; bits &= bits - 1)
          slopesChanged = SlopeChanged(x, w * 64 + std::countr_zero(bits));
    if (!near && !edgesChanged && !slopesChanged) continue;
    if (fresh) {
      std::fill_n(stale, n, uint8_t(1));
    } else {
      // A hex whose type changed changes what its neighbours show as well:
      // every row beside a retyped row of this column or the next ones.
      uint8_t around[kMapRows + 2] = {};
      for (int c = std::max(x - 1, 0); c <= std::min(x + 1, columns - 1); ++c)
        if (retyped[c + 1])
          for (int y = 0; y < rows + 2; ++y) around[y] |= retypedRows[c][y];
      for (int y = 0; y < rows; ++y) stale[y] = around[y] | around[y + 1] | around[y + 2];
      if (edgesChanged)
        for (int y = 0; y < rows; ++y) stale[y] |= !SameEdge(gLast.edge[x][y], gEdge[x][y]);
      if (slopesChanged)
        for (int y = 0; y < rows; ++y) stale[y] |= SlopeChanged(x, y);
    }
    BuildColumn(x, rows, stale);
    std::memcpy(gLast.edge[x], gEdge[x], sizeof(EdgeRec) * n);
  }
  for (int x = 0; x < columns; ++x)
    if (retyped[x + 1]) std::memcpy(gLast.type[x], gTerId[x], sizeof(int16_t) * n);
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
  Present().TextInk(season == kDesert || season == kSummer ? 10 : 14);
  return Code(TileSetOf(type), LinePieceFrame(piece));
}

TileCode RoadTileCode(int piece) { return Code(TileSetOf(kRoadType), piece - kFirstRoadPiece); }
