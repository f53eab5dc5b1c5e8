#include "ai/path_search.h"

#include "shell/hex_geometry.h"

int16_t FindPath(int, int, int startColumn, int startRow, int targetColumn, int targetRow) {
  const int16_t sc = static_cast<int16_t>(startColumn), sr = static_cast<int16_t>(startRow);
  const int16_t tc = static_cast<int16_t>(targetColumn), tr = static_cast<int16_t>(targetRow);
  if (sc == tc && sr == tr) return 0;
  if (HexOffMap(sc, sr) || HexOffMap(tc, tr)) return -1;
  // Walk from the start towards the target, then store the walk reversed.
  PathStepRec walk[kPathStepLimit];
  int n = 0;
  int16_t c = sc, r = sr;
  while ((c != tc || r != tr) && n < kPathStepLimit) {
    const int16_t d = DirectionTo(c, r, tc, tr);
    HexStep(d, 1, c, r, &c, &r);
    if (HexOffMap(c, r)) return -1;
    walk[n++] = {c, r};
  }
  for (int i = 0; i < n; ++i) PathSteps[i] = walk[n - 1 - i];
  return static_cast<int16_t>(n);
}
