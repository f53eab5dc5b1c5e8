#include "ai/orphan_flags.h"

#include <cstring>

#include "ai/tables.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

// The hexes that hold a marker, written whole before every use.
uint8_t marked[kMapColumns][kMapRows];

}  // namespace

void ResetOrphanFlagsCache() { std::memset(marked, 0, sizeof marked); }

void ClearOrphanHexFlags() {
  // One pass over the markers instead of a search of all 1000 per hex.
  std::memset(marked, 0, sizeof marked);
  for (int r = kLocEntrenchFirst; r < kLocEntrenchFirst + 1000; ++r) {
    const LocRec& place = gLoc[r];
    if (place.ownerSide == -1) continue;
    if (place.column >= 0 && place.column < kMapColumns && place.row >= 0 && place.row < kMapRows)
      marked[place.column][place.row] = 1;
  }
  const int columns = gMaxX < kMapColumns ? gMaxX : kMapColumns;
  const int rows = gMaxY < kMapRows ? gMaxY : kMapRows;
  for (int x = 0; x < columns; ++x)
    for (int y = 0; y < rows; ++y)
      if (!marked[x][y]) gBlock[x][y].flags &= ~static_cast<uint32_t>(kHexInfantryEntrenched);
}
