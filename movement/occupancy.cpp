/*
 * Rebuilds the occupancy grid from zero in one pass over the unit rows, so nothing counted by an
 * earlier call survives.
 */
#include "movement/occupancy.h"

#include <cstring>

#include "flow/tables.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"

namespace {

void Count(uint8_t* cell) {
  // Stops at 255, where one more step would wrap the byte round to an empty hex.
  if (*cell < 255) ++*cell;
}

}  // namespace

void BuildOccupancyGrid(int side) {
  std::memset(OccupancyGrid, 0, sizeof OccupancyGrid);
  const int rows = UnitRowLimit();
  for (int r = 0; r < rows; ++r) {
    const LocRec& place = gLoc[r];
    if (HexOffMap(place.column, place.row)) continue;
    uint8_t* cell = &OccupancyGrid[place.column * 200 + place.row];
    Count(cell);
    if (place.ownerSide == side && PlayerControl == side && gUnit[r].status > kStatusRouted) Count(cell);
  }
}

