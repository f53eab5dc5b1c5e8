#include "movement/path_search.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "movement/occupancy.h"
#include "ai/tables.h"
#include "core/unit_classes.h"
#include "movement/entry_cost.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"

namespace {

// One hex of the searches (cell = column x 200 + row). A cell counts for the
// current search only while its stamp is that search's: a cell of another
// stamp is unvisited (budget -1) and not yet priced, so a search clears no
// cells (the byte stamps themselves every 255 searches). The stamps are a
// table of their own, small enough to stay near at hand, so that a cell the
// search reaches for the first time is written without being read.
constexpr int16_t kUnpriced = INT16_MIN;  // HexEntryCost is never negative
struct SearchCell {
  int16_t budget;  // the largest budget left with which the search reached the hex
  int16_t price;   // HexEntryCost of the hex for the searching unit
};
SearchCell Cells[kMapCells];
uint8_t CellStamp[kMapCells];
uint8_t SearchStamp = 0;
// The direction each hex was entered in on its best route, written when a
// node of the hex is taken; it outlives the search, as the route walk of a
// later search may read it.
uint8_t EntryDirection[kMapCells];

void NewSearchStamp() {
  if (++SearchStamp == 0) {
    std::memset(CellStamp, 0, sizeof CellStamp);
    SearchStamp = 1;
  }
}

SearchCell& Touch(int cell) {
  SearchCell& c = Cells[cell];
  if (CellStamp[cell] != SearchStamp) {
    CellStamp[cell] = SearchStamp;
    c = {-1, kUnpriced};
  }
  return c;
}

// The open list as one bucket per budget value, each bucket's nodes in the
// order inserted, and a bit per bucket that holds nodes. Taking from the
// highest bucket its first node gives the nodes in exactly the order in
// which a list kept sorted with InsertSortedNode gives them up from its end
// (the most budget left; of equal budgets the node inserted first), and it
// holds the same nodes, stale ones included, so the node limit strikes at
// the same insertion.
constexpr int kBudgetValues = 32768;
struct OpenNode {
  int16_t column, row;
  int16_t next;  // the next node of the bucket, -1 none
  uint8_t direction;
};
struct OpenBuckets {
  int16_t head[kBudgetValues];
  int16_t tail[kBudgetValues];
  uint64_t filled[kBudgetValues / 64];
  OpenNode nodes[kOpenNodeLimit];
  int16_t free[kOpenNodeLimit];
  int freeCount;
  int count;  // nodes held
  int top;    // no bucket above holds nodes
};
OpenBuckets Open;

void StartOpenList() {
  Open.freeCount = kOpenNodeLimit;
  for (int i = 0; i < kOpenNodeLimit; ++i) Open.free[i] = static_cast<int16_t>(kOpenNodeLimit - 1 - i);
  Open.count = 0;
  Open.top = -1;
}

// Empties the buckets a search left filled (a bucket's head and tail count
// only while its bit is set), so that the next one starts with none.
void EndOpenList() { std::memset(Open.filled, 0, sizeof Open.filled); }

// value is 0 .. 32767: a node is only inserted with more than -1 left.
void PushOpen(int value, int16_t column, int16_t row, int direction) {
  const int16_t n = Open.free[--Open.freeCount];
  Open.nodes[n] = {column, row, -1, static_cast<uint8_t>(direction)};
  const uint64_t bit = uint64_t{1} << (value % 64);
  if (Open.filled[value / 64] & bit)
    Open.nodes[Open.tail[value]].next = n;
  else
    Open.head[value] = n;
  Open.tail[value] = n;
  Open.filled[value / 64] |= bit;
  if (value > Open.top) Open.top = value;
  ++Open.count;
}

// The node the sorted list would give up next; the list must hold one.
OpenNode PopOpen(int* value) {
  int w = Open.top / 64;
  uint64_t bits = Open.filled[w] & (~uint64_t{0} >> (63 - Open.top % 64));
  while (bits == 0) bits = Open.filled[--w];
  const int v = w * 64 + 63 - std::countl_zero(bits);
  const int16_t n = Open.head[v];
  const OpenNode node = Open.nodes[n];
  if (node.next < 0) {
    Open.head[v] = -1;
    Open.filled[w] &= ~(uint64_t{1} << (v % 64));
  } else {
    Open.head[v] = node.next;
    // The node most likely taken next: its hex is wanted soon.
    const OpenNode& next = Open.nodes[node.next];
    __builtin_prefetch(&Cells[next.column * kMapRows + next.row]);
  }
  Open.free[Open.freeCount++] = n;
  --Open.count;
  Open.top = v;
  *value = v;
  return node;
}

int Cell(int column, int row) { return column * kMapRows + row; }

// One step back along the route: against the direction the hex was entered.
bool StepBack(int16_t* column, int16_t* row) {
  const int16_t back = WrapDirection(static_cast<int16_t>(EntryDirection[Cell(*column, *row)] + 3));
  HexStep(back, 1, *column, *row, column, row);
  return !HexOffMap(*column, *row);
}

// The length of the route found from the target back to the start; -1 when
// it leaves the map or does not close within the step limit.
int RouteLength(int16_t startColumn, int16_t startRow, int16_t column, int16_t row) {
  int length = 0;
  while (column != startColumn || row != startRow) {
    if (length >= kTakenNodeLimit) return -1;
    ++length;
    if (!StepBack(&column, &row)) return -1;
  }
  return length;
}

// Writes the route into PathSteps. A route longer than the buffer leaves out
// the hexes nearest the target, so that the stored steps still begin next to
// the start; what the caller reaches is then an intermediate hex.
int16_t StoreRoute(int16_t startColumn, int16_t startRow, int16_t targetColumn, int16_t targetRow) {
  const int length = RouteLength(startColumn, startRow, targetColumn, targetRow);
  if (length < 0) return -1;
  int16_t column = targetColumn, row = targetRow;
  for (int skip = length - kPathStepLimit; skip > 0; --skip) StepBack(&column, &row);
  int16_t n = 0;
  while ((column != startColumn || row != startRow) && n < kPathStepLimit) {
    PathSteps[n] = {column, row};
    ++n;
    StepBack(&column, &row);
  }
  return n;
}

// The column and row steps of the six directions from a hex of an even and
// an odd row, as HexStep takes them.
constexpr int8_t kStepColumn[2][6] = {{1, 0, -1, -1, -1, 0}, {1, 1, 0, -1, 0, 1}};
constexpr int8_t kStepRow[6] = {0, 1, 1, 0, -1, -1};

// The cells the current search priced, in the order it priced them: column
// and row bytes in the high half, the price in the low half; the count goes
// on past the buffer's end, but such a search is not kept.
constexpr int kRememberedCells = 8192;  // larger searches are not kept
uint32_t Priced[kRememberedCells];
int PricedCount = 0;
void NotePrice(int column, int row, int16_t price) {
  if (PricedCount < kRememberedCells)
    Priced[PricedCount] = static_cast<uint32_t>(column) << 24 | static_cast<uint32_t>(row) << 16 | static_cast<uint16_t>(price);
  ++PricedCount;
}

// The last two searches of each unit, asked differently (a unit often
// asks by turns for two hexes): what each was asked, the cells it priced
// with their prices, and what it answered. A search is a function of what it is
// asked, the map's size and the prices of the cells it prices, each asked
// only when what came before has gone alike; so when every one of those
// cells still has its price, the search would go exactly as before and
// gives the same answer. No change to the tables can make it wrong.
struct RememberedSearch {
  bool kept = false;
  int16_t sc, sr, tc, tr, start;
  int32_t columns, rows;
  int16_t result;
  std::vector<PathStepRec> steps;
  std::vector<uint32_t> priced;
};
// [0] the search answered latest.
using UnitSearches = std::array<RememberedSearch, 2>;
std::vector<UnitSearches> Remembered;

bool SameAsked(const RememberedSearch& r, int16_t sc, int16_t sr, int16_t tc, int16_t tr, int16_t start) {
  return r.kept && r.sc == sc && r.sr == sr && r.tc == tc && r.tr == tr && r.start == start && r.columns == gMaxX &&
         r.rows == gMaxY;
}

bool PricesHold(const RememberedSearch& r, const HexEntryPricer& price) {
  for (uint32_t p : r.priced)
    if (price(static_cast<int16_t>(p >> 24), static_cast<int16_t>(p >> 16 & 0xff)) != static_cast<int16_t>(p & 0xffff))
      return false;
  return true;
}

// The search proper, from the start node on: true when the target's node
// was taken; false when the list ran empty, the taken nodes reached their
// limit (*full) or the list had no room for a node (*overflow).
bool Search(const HexEntryPricer& price, int16_t sc, int16_t sr, int16_t tc, int16_t tr, int budget, bool* full,
            bool* overflow) {
  const int lastColumn = gMaxX - 2, lastRow = gMaxY - 2;
  int taken = 0;
  PushOpen(budget, sc, sr, 0);
  while (Open.count > 0 && taken < kTakenNodeLimit) {
    int value = 0;
    const OpenNode node = PopOpen(&value);
    ++taken;
    const int cell = Cell(node.column, node.row);
    SearchCell& here = Touch(cell);
    if (here.budget > value) continue;
    here.budget = static_cast<int16_t>(value);
    EntryDirection[cell] = node.direction;
    if (node.column == tc && node.row == tr) return true;
    const int8_t* stepColumn = kStepColumn[node.row & 1];
    for (int d = 0; d < 6; ++d) {
      const int nc = node.column + stepColumn[d], nr = node.row + kStepRow[d];
      __builtin_prefetch(&Cells[Cell(nc, nr)], 1);
      __builtin_prefetch(&gBlock[nc][nr]);
    }
    for (int d = 0; d < 6; ++d) {
      const int16_t nc = static_cast<int16_t>(node.column + stepColumn[d]);
      const int16_t nr = static_cast<int16_t>(node.row + kStepRow[d]);
      if (nc < 1 || nc > lastColumn || nr < 1 || nr > lastRow) continue;
      const int near = Cell(nc, nr);
      SearchCell& there = Cells[near];
      int cost;
      if (CellStamp[near] != SearchStamp) {
        // Reached for the first time: unvisited, so priced at once (the
        // budget here is never below 0).
        CellStamp[near] = SearchStamp;
        there.budget = -1;
        there.price = price(nc, nr);
        NotePrice(nc, nr, there.price);
        cost = there.price;
      } else {
        // A neighbour already holding this much budget cannot gain by any
        // cost, which is never negative: its price is not asked.
        if (there.budget >= value) continue;
        if (there.price == kUnpriced) {
          there.price = price(nc, nr);
          NotePrice(nc, nr, there.price);
        }
        cost = there.price;
      }
      const int v = value - cost;
      if (there.budget >= v) continue;
      there.budget = static_cast<int16_t>(v);
      if (Open.count >= kOpenNodeLimit) {
        *overflow = true;
        return false;
      }
      PushOpen(v, nc, nr, d);
    }
  }
  *full = taken >= kTakenNodeLimit;
  return false;
}

}  // namespace

int InsertSortedNode(int column, int row, int payload, int count, int value, SearchNode* list) {
  // Lower bound by halving: p = the number of nodes whose value is smaller.
  int lo = 0, hi = count + 1;
  while (hi > lo + 1) {
    const int mid = lo + (hi - lo + 1) / 2;
    if (list[mid - 1].value < value)
      lo = mid;
    else
      hi = mid;
  }
  const int p = lo;
  std::memmove(&list[p + 1], &list[p], static_cast<size_t>(count - p) * sizeof(SearchNode));
  list[p] = {static_cast<int16_t>(column), static_cast<int16_t>(row), static_cast<int16_t>(value),
             static_cast<int16_t>(payload)};
  return count + 1;
}

int16_t FindPath(int unit, int budget, int startColumn, int startRow, int targetColumn, int targetRow) {
  const int16_t sc = static_cast<int16_t>(startColumn), sr = static_cast<int16_t>(startRow);
  const int16_t tc = static_cast<int16_t>(targetColumn), tr = static_cast<int16_t>(targetRow);
  if (sc == tc && sr == tr) return 0;
  if (HexOffMap(sc, sr) || HexOffMap(tc, tr)) return -1;
  if (HexDistance(sc, sr, tc, tr) == 1) {
    if (HexEntryCost(tc, tr, unit, 0) >= kImpassable) return -1;
    PathSteps[0] = {tc, tr};
    return 1;
  }

  BuildOccupancyGrid(ActiveSide);
  // The start node holds the budget as a 16-bit value; one below 0 reaches
  // no hex.
  const int16_t start = static_cast<int16_t>(budget);
  if (start < 0) return -1;
  const HexEntryPricer price(unit, 0);
  const bool rememberable = unit >= 0 && unit < kUnitRows;
  if (rememberable) {
    if (Remembered.empty()) Remembered.resize(kUnitRows);
    UnitSearches& kept = Remembered[static_cast<size_t>(unit)];
    for (size_t k = 0; k < kept.size(); ++k) {
      if (!SameAsked(kept[k], sc, sr, tc, tr, start)) continue;
      if (!PricesHold(kept[k], price)) break;
      if (k != 0) std::swap(kept[0], kept[k]);
      std::copy(kept[0].steps.begin(), kept[0].steps.end(), PathSteps);
      return kept[0].result;
    }
  }
  NewSearchStamp();
  StartOpenList();
  PricedCount = 0;
  bool full = false, overflow = false;
  const bool reached = Search(price, sc, sr, tc, tr, start, &full, &overflow);
  EndOpenList();
  int16_t result = -1;
  if (!overflow && (reached || (!full && Touch(Cell(tc, tr)).budget >= 0))) result = StoreRoute(sc, sr, tc, tr);
  if (rememberable && PricedCount <= kRememberedCells) {
    // The search replaces the one asked alike, else the older one.
    UnitSearches& kept = Remembered[static_cast<size_t>(unit)];
    if (!SameAsked(kept[0], sc, sr, tc, tr, start)) std::swap(kept[0], kept[1]);
    RememberedSearch& r = kept[0];
    r.kept = true;
    r.sc = sc;
    r.sr = sr;
    r.tc = tc;
    r.tr = tr;
    r.start = start;
    r.columns = gMaxX;
    r.rows = gMaxY;
    r.result = result;
    r.steps.assign(PathSteps, PathSteps + std::max<int>(result, 0));
    r.priced.assign(Priced, Priced + PricedCount);
  }
  return result;
}

void ForgetRememberedSearches() {
  for (UnitSearches& kept : Remembered)
    for (RememberedSearch& r : kept) r.kept = false;
}

// The grids, the open list and the remembered searches can all be rebuilt:
// a fresh game starts them as a fresh process does.
void ResetPathSearchCache() {
  std::memset(Cells, 0, sizeof Cells);
  std::memset(CellStamp, 0, sizeof CellStamp);
  SearchStamp = 0;
  std::memset(EntryDirection, 0, sizeof EntryDirection);
  std::memset(&Open, 0, sizeof Open);
  std::memset(Priced, 0, sizeof Priced);
  PricedCount = 0;
  std::vector<UnitSearches>().swap(Remembered);
}
