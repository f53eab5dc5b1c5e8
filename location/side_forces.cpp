#include "location/side_forces.h"

#include <algorithm>

#include "forces/formation_table.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "core/map_objects.h"

void SkipClearSideUnits(int) {}

void ClearSideUnits(int side) {
  // The count is read once: removing units may lower it, and every row below
  // it still loses its entrenchment marker.
  const int rows = std::clamp<int>(gUnitRowCount, 0, kUnitRows);
  for (int u = 0; u < rows; ++u) {
    if (gUnit[u].inPlay && gUnit[u].side == side) RemoveUnit(u);
    LocRec& marker = gLoc[EntrenchRow(u)];
    marker.column = -1;
    marker.row = -1;
  }
}

void ClearSideFormations(int side) {
  for (int row = 0; row < kFormationRows; ++row)
    if (gForm[row].inUse && gForm[row].side == side) ClearFormation(row);
}
