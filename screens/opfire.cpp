/*
 * Keeps a unit's overwatch marker in step with a hex in the shared gLoc table, and fills the
 * hexes' mark bytes from line-of-sight tests.
 */
#include "screens/opfire.h"

#include "combat/line_of_sight.h"
#include "core/map_objects.h"
#include "shell/screen_resources.h"
#include "core/hex_map.h"

namespace {

constexpr int kOverwatchPicture = 1800;

}  // namespace

void PlaceOverwatchMarker(int unit, int column, int row) {
  const int marker = TargetMarkerRow(unit);
  if (marker < 0) return;
  SetObjectHex(marker, column, row);
  LocRec& m = gLoc[marker];
  m.ownerSide = gLoc[unit].ownerSide;
  m.hidden = 1;
  m.picture1 = kOverwatchPicture;
  m.picture2 = -1;
  m.direction1 = 5;
  m.direction2 = -1;
  if (column < 1 || row < 1) ClearObjectHex(marker);
}

void MarkHexesOutOfSight(int unit) {
  SelectCursor(MouseShapes, 2);
  for (int x = 1; x <= gMaxX - 2; ++x)
    for (int y = 0; y < gMaxY; ++y) {
      if (!InMapArray(x, y)) continue;
      // The hex goes in as negated coordinates, 3, 4 as -3, -4; a result of 998 still counts as
      // seen.
      gBlock[x][y].mark = LineOfSight(unit, -x, -y) > 998 ? 1 : 0;
    }
  SelectCursor(MouseShapes, 0);
}
