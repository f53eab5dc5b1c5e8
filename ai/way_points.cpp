/*
 * Measures the hex distance from each counted unit of a formation to the first point of its route,
 * then keeps the route or shifts it forward. The reach grows during the pass and is compared only
 * afterwards, so unit order does not matter. A goal below 1 ends the route.
 */
#include "ai/way_points.h"

#include <algorithm>

#include "movement/computer_common.h"
#include "ai/tables.h"
#include "forces/unit_slots.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

void AdvanceFormationWayPoint(int formation) {
  if (formation < 0 || formation >= kFormationRows) return;
  WayPointRec* route = gWay[formation];
  const WayPointRec goal = route[0];
  if (goal.column < 1 || goal.row < 1) return;
  int reach = 4, farthest = 0, onField = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != ActiveSide || u.formation != formation) continue;
    const LocRec& p = gLoc[i];
    // A unit without a place on the map (carried, or not yet arrived) has no
    // distance to the goal and does not count.
    if (p.column < 0 || p.row < 0) continue;
    const int statusLimit = LocomotionOf(u) == 0 ? kStatusDestroyed : kStatusBurning;
    if (u.status >= statusLimit || u.speed <= 5) continue;
    const int d = HexDistance(goal.column, goal.row, p.column, p.row);
    if (d < 5) reach += 4;
    if (InMapArray(p.column, p.row) && (gBlock[p.column][p.row].flags & kHexField)) ++onField;
    farthest = std::max(farthest, d);
  }
  // Units 2, 3 and 11 hexes away give a reach of 4 + 4 + 4 = 12, so the farthest one, at 11, does
  // not hold the route back.
  if (farthest > reach && onField == 0) return;
  std::copy(route + 1, route + kWayPointsPerFormation, route);
  route[kWayPointsPerFormation - 1] = {-1, -1};
}
