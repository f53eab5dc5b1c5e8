/*
 * Clears out targets and shots that should not carry over. The routines work on the unit records
 * and on gLosList, where a row belongs to the observer. A unit's orderWord holds either the row of
 * its target or an order code such as 1001, with -1 for none, so code that clears or compares it
 * must allow for both uses.
 */
#include "combat/target_upkeep.h"

#include <algorithm>

#include "combat/line_of_sight.h"
#include "combat/rate_of_fire.h"
#include "combat/tables.h"
#include "core/unit_classes.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "shell/tables.h"

namespace {

bool ValidUnit(int unit) { return unit >= 0 && unit < kUnitRows; }
bool Seen(int observer, int target) { return gLosList[observer][target] != 0; }
int MovementLeft(const UnitRec& u) { return u.speed - u.movementUsed; }
// The count is a byte, so it stops at 255 instead of wrapping round to a small number.
void AddMovement(UnitRec& u, int points) { u.movementUsed = static_cast<uint8_t>(std::min(255, u.movementUsed + points)); }

}  // namespace

void ClearUnitTarget(int unit, int hide) {
  if (!ValidUnit(unit)) return;
  UnitRec& u = gUnit[unit];
  u.missionColumn = 0;
  u.missionRow = 0;
  u.spotter = -1;
  u.rangingCount = 0;
  u.orderWord = -1;
  // Giving up a target costs 2 movement points, but a unit with only 1 left pays nothing.
  if (MovementLeft(u) >= 2) AddMovement(u, 2);
  if (!hide) return;
  gLoc[unit].hidden = 1;
  for (int i = 0; i < kUnitRows; ++i) {
    if (gUnit[i].orderWord != unit) continue;
    gUnit[i].orderWord = -1;
    gUnit[i].rangingCount = 0;
  }
}

bool HasAllRoundArmour(int unit) {
  if (!ValidUnit(unit)) return false;
  const UnitRec& u = gUnit[unit];
  return u.vehicle && u.armour[0][0] > 0 && u.armour[1][0] > 0 && u.armour[3][0] > 0;
}

void PruneSeenTargets(int unit) {
  if (!ValidUnit(unit)) return;
  for (int t = 0; t < UnitRowLimit(); ++t) {
    if (!Seen(unit, t)) continue;
    const UnitRec& target = gUnit[t];
    // Only this unit's view is cleared; what the target sees stays. The line of sight is tested
    // last, so it is worked out only for targets that pass the other checks.
    if (target.status > kStatusRouted || !target.inPlay || gLoc[t].hidden == 1 ||
        LineOfSight(unit, t, SightRange(unit)) > 998)
      gLosList[unit][t] = 0;
  }
}

void CapShotsForEnemyTurn(int side) {
  for (int r = 0; r < UnitRowLimit(); ++r) {
    UnitRec& u = gUnit[r];
    if (!u.inPlay || u.side != side || u.orderWord == 1001) continue;
    for (int slot = 0; slot < 4; ++slot) {
      // A rate of 5 leaves at most 2 shots; a weapon already below the cap gains none.
      const int cap = RateOfFire(r, slot, 1) / 2;
      if (u.shotsThisTurn[slot] > cap) u.shotsThisTurn[slot] = static_cast<int8_t>(cap);
    }
    u.fireCount = 0;
    u.hasFired = 0;
  }
}
