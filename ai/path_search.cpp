#include "ai/path_search.h"

#include <cstring>

#include "ai/occupancy.h"
#include "movement/entry_cost.h"
#include "shell/hex_geometry.h"
#include "shell/map_view.h"
#include "terrain/hex_map.h"

namespace {

// The largest budget left with which the current search has reached each hex
// (-1 unvisited), and the direction it was entered in on that route; cell =
// column x 200 + row.
int16_t PathBudgetGrid[kMapCells];
uint8_t PathEntryDirGrid[kMapCells];
SearchNode OpenList[kOpenNodeLimit];

int Cell(int column, int row) { return column * kMapRows + row; }

bool InsideSearchArea(int column, int row) {
  return column >= 1 && column <= gMaxX - 2 && row >= 1 && row <= gMaxY - 2;
}

// One step back along the route: against the direction the hex was entered.
bool StepBack(int16_t* column, int16_t* row) {
  const int16_t back = WrapDirection(static_cast<int16_t>(PathEntryDirGrid[Cell(*column, *row)] + 3));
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

  std::memset(PathBudgetGrid, 0xff, sizeof PathBudgetGrid);
  int count = 0;
  OpenList[count++] = {sc, sr, static_cast<int16_t>(budget), 0};
  BuildOccupancyGrid(ActiveSide);

  int taken = 0;
  bool reached = false;
  while (count > 0 && taken < kTakenNodeLimit) {
    // The last node holds the most budget; of equal ones the first inserted.
    const SearchNode node = OpenList[--count];
    ++taken;
    const int here = Cell(node.column, node.row);
    if (PathBudgetGrid[here] > node.value) continue;
    PathBudgetGrid[here] = node.value;
    PathEntryDirGrid[here] = static_cast<uint8_t>(node.payload);
    if (node.column == tc && node.row == tr) {
      reached = true;
      break;
    }
    for (int16_t d = 0; d < 6; ++d) {
      int16_t nc, nr;
      HexStep(d, 1, node.column, node.row, &nc, &nr);
      if (!InsideSearchArea(nc, nr)) continue;
      // A neighbour already holding this much budget cannot gain by any
      // cost, which is never negative: its price is not asked.
      const int there = Cell(nc, nr);
      if (PathBudgetGrid[there] >= node.value) continue;
      const int v = node.value - HexEntryCost(nc, nr, unit, 0);
      if (PathBudgetGrid[there] >= v) continue;
      PathBudgetGrid[there] = static_cast<int16_t>(v);
      if (count >= kOpenNodeLimit) return -1;
      count = InsertSortedNode(nc, nr, d, count, v, OpenList);
    }
  }
  if (!reached && (taken >= kTakenNodeLimit || PathBudgetGrid[Cell(tc, tr)] < 0)) return -1;
  return StoreRoute(sc, sr, tc, tr);
}
