// The path search arrives with the orders issue; until then a route is the
// straight line of hexes.
#include "ai/path_search.h"

#include <algorithm>

#include "shell/hex_geometry.h"

PathStepRec PathSteps[kPathStepLimit];

int16_t FindPath(int, int, int startColumn, int startRow, int targetColumn, int targetRow) {
  int16_t column = static_cast<int16_t>(startColumn), row = static_cast<int16_t>(startRow);
  int n = 0;
  while ((column != targetColumn || row != targetRow) && n < kPathStepLimit) {
    const int16_t direction = DirectionTo(column, row, static_cast<int16_t>(targetColumn), static_cast<int16_t>(targetRow));
    HexStep(direction, 1, column, row, &column, &row);
    if (HexOffMap(column, row)) return -1;
    PathSteps[n++] = {column, row};
  }
  std::reverse(PathSteps, PathSteps + n);
  return static_cast<int16_t>(n);
}
