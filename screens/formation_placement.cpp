/*
 * Lines a formation's units up from the cursor hex along one map row, one column apart, in
 * unit-row order.
 */
#include "screens/formation_placement.h"

#include "flow/tables.h"
#include "forces/tables.h"
#include "shell/map_objects.h"
#include "shell/tables.h"
#include "terrain/tables.h"

void DeployFormationAtHex(int formation) {
  if (formation < 0 || formation >= kFormationRows) return;
  const int side = gForm[formation].side == 1 ? 1 : 0;
  // Home edge 0 runs towards lower columns, another value towards higher ones.
  const int u = gScenario.HomeEdge[side] == 0 ? -1 : 1;
  int c = CursorHex.col, r = CursorHex.row;
  for (int unit = 0; unit < gUnitRowCount && unit < kUnitRows; ++unit) {
    const UnitRec& x = gUnit[unit];
    if (!x.inPlay || x.formation != formation || x.carrier >= 0 || x.offMap || x.status >= 4) continue;
    if (c < 1 || c > gMaxX - 2) continue;
    SetObjectHex(unit, c, r);
    c += u;
  }
}
