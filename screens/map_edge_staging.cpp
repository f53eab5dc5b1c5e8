#include "screens/map_edge_staging.h"

#include "combat/class_groups.h"
#include "combat/strength_icons.h"
#include "flow/scenario.h"
#include "forces/unit_slots.h"
#include "forces/unit_tables.h"
#include "location/map_edges.h"
#include "shell/map_objects.h"
#include "terrain/hex_map.h"

namespace {

constexpr int kUnitsPerHex = 3;

}  // namespace

void UpdateMapEdges() { SetMapEdges(); }

void PlaceUnitsAtMapEdge(int) {
  const int rows = gMaxY - 2;  // the playable rows 1..height-2
  if (rows < 1 || gMaxX < 3) return;
  int placed[2] = {0, 0};
  const int bound = UnitRowLimit();
  // Every unit still in the fight gets its pictures, as the staging's icon
  // pass gives them, so that the map shows the forces.
  for (int u = 0; u < bound; ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.status > kStatusRouted || (unit.men == 0 && unit.unitClass != kDemolitionClass)) continue;
    SetUnitIcon(unit.side, u);
    SetStrengthIcon(u);
  }
  for (int u = 0; u < bound; ++u) {
    UnitRec& unit = gUnit[u];
    if (!unit.inPlay || unit.offMap || unit.carrier >= 0 || gLoc[u].column >= 0) continue;
    const int s = unit.side == 1 ? 1 : 0;
    const int column = gScenario.HomeEdge[s] == 0 ? 1 : gMaxX - 2;
    // Rows from the middle out: middle, one above, one below, two above ...
    const int step = placed[s]++ / kUnitsPerHex;
    const int offset = (step + 1) / 2 * (step % 2 ? -1 : 1);
    const int row = 1 + ((rows / 2 + offset) % rows + rows) % rows;
    SetObjectHex(u, column, row);
  }
}
