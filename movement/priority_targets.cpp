/*
 * Keeps each side's marked hexes in gPri, where only the first entries up to the allowance can be
 * marked or unmarked, while the lookup scans the whole table and so still finds a mark beyond a
 * shrunken allowance. The allowance is counted afresh from the missions and the units in play on
 * each call.
 */
#include "movement/priority_targets.h"

#include "flow/tables.h"
#include "forces/tables.h"
#include "core/unit_classes.h"
#include "screens/tables.h"
#include "core/map_objects.h"
#include "shell/tables.h"

namespace {
bool ValidSide(int side) { return side == 0 || side == 1; }
}  // namespace

int PriorityTargetAllowance(int side) {
  if (!ValidSide(side)) return 0;
  const bool sameMission = gScenario.Mission[0] == gScenario.Mission[1];
  constexpr int kByMission[4] = {5, 3, 2, 4};  // assault, advance, delay, defend
  const int mission = gScenario.Mission[side];
  int n = sameMission ? 1 : (mission < 4 ? kByMission[mission] : 1);
  for (int u = 0; u < kUnitRows; ++u) {
    const UnitRec& r = gUnit[u];
    if (!r.inPlay || r.side != side || !InObserverClasses(r.unitClass)) continue;
    if (!sameMission) ++n;
    // For an assault against a delay in year 75, one observer with rangeFinder 20 and no
    // electronicWarfare gives 5 + 1 + 1 + 1 = 8; with equal missions it gives 1 + 1 + 1 = 3.
    if (gScenario.Year > 69) ++n;
    if (r.electronicWarfare == 15) n += 2;
    if (r.rangeFinder > 19) ++n;
  }
  if (ScenarioEditorActive == 1 || n > kPriorityTargets) return kPriorityTargets;
  return n;
}

void TogglePriorityTarget(int side) {
  const int n = PriorityTargetAllowance(side);
  if (n >= 1) {
    PriorityTargetRec* entries = gPri[side];
    int freeEntry = -1, marked = -1;
    for (int i = 0; i < n; ++i) {
      const PriorityTargetRec& e = entries[i];
      if (e.used && e.column == CursorHex.col && e.row == CursorHex.row) {
        marked = i;
        break;
      }
      // The scan goes on past a free entry, since a later one may already hold the hex.
      if (!e.used && freeEntry < 0) freeEntry = i;
    }
    // An unmarked entry keeps its hex.
    if (marked >= 0) {
      entries[marked].used = 0;
    } else if (freeEntry >= 0) {
      entries[freeEntry].used = 1;
      entries[freeEntry].column = CursorHex.col;
      entries[freeEntry].row = CursorHex.row;
    }
  }
  ShowSupportTargetMarkers();
}

bool IsPriorityTarget(int side, int column, int row) {
  if (!ValidSide(side)) return false;
  for (const PriorityTargetRec& e : gPri[side])
    if (e.used && e.column == column && e.row == row) return true;
  return false;
}
