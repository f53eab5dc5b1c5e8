/*
 * Lets a unit that has been fired on turn hull and turret towards the shooter. Both entry points
 * refuse bad rows and unsuitable classes or states, then roll several times, ending with half the
 * unit's experience against the distance, and only then write facings. The vehicle path goes on to
 * decide about smoke and, when it fires the dischargers, raises InterruptFlag and FireInterrupted.
 * Results stay in gLoc, gUnit and those flags; nothing is returned.
 */
#include "movement/facing_reactions.h"

#include <algorithm>

#include "combat/class_groups.h"
#include "combat/tables.h"
#include "combat/line_of_sight.h"
#include "combat/smoke.h"
#include "flow/tables.h"
#include "core/unit_classes.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/random.h"

namespace {

bool ValidUnit(int u) { return u >= 0 && u < kUnitRows; }

int Distance(int unit, int other) {
  return RangeInHexes(gLoc[unit].column, gLoc[unit].row, gLoc[other].column, gLoc[other].row);
}

// Directions point from the unit's hex to the other's; bearings are the hex
// bearing plus 17 degrees.
int16_t DirectionTowards(int unit, int other) {
  return HexDirections(nullptr, gLoc[unit].column, gLoc[unit].row, gLoc[other].column, gLoc[other].row);
}
int16_t BearingTowards(int unit, int other) {
  return static_cast<int16_t>(HexBearing(gLoc[unit].column, gLoc[unit].row, gLoc[other].column, gLoc[other].row) + 17);
}
// The direction in gLoc and the bearing in gUnit describe the same facing, so both are written
// together.
void TurnHullTowards(int unit, int other) {
  gLoc[unit].direction1 = DirectionTowards(unit, other);
  gUnit[unit].hullFacing = BearingTowards(unit, other);
}
void TurnTurretTowards(int unit, int other) {
  gLoc[unit].direction2 = DirectionTowards(unit, other);
  gUnit[unit].turretFacing = BearingTowards(unit, other);
}

// Whether a vehicle under fire keeps its smoke for later.
bool KeepsSmoke(const UnitRec& u, bool attackerHidden) {
  // Smoke is kept only if every test passes; the first failure returns false and leaves the caller
  // free to fire it. A visible attacker needs no last roll.
  if (!(RandomFrom1(10) <= 7)) return false;
  if (!(RandomFrom1(3) >= u.damage)) return false;
  if (!(u.armour[0][kAmmoAp] >= RandomFrom1(5))) return false;
  if (!(u.status != kStatusPinned || RandomFrom1(10) <= 4)) return false;
  return !attackerHidden || RandomFrom1(3) <= 1;
}

}  // namespace

void TurnVehicleToAttacker(int unit, int attacker) {
  if (!ValidUnit(unit) || !ValidUnit(attacker)) return;
  UnitRec& u = gUnit[unit];
  const int kind = ClassKindTable[u.unitClass];
  if (u.status > kStatusRetreating || Among(gUnit[attacker].unitClass, {44, 223, 253, 62, 215}) ||
      (kind != kKindArmoured && kind != kKindCarrier) || u.unitClass == 0 || u.airborne || u.landingState == 4 ||
      u.landingState == 5)
    return;
  if (u.status == kStatusRetreating && RandomBelow(99) > 60) return;

  const bool turreted = ClassArmourTable[u.unitClass] != 0 && gLoc[unit].picture2 != -1;
  int g = turreted ? 2 : 4;
  int h = u.hexesMoved;
  if (!turreted && u.hexesMoved > 0) h += 2;
  if (u.hexesMoved > u.stabiliser) h += turreted ? 1 : 2;
  if (u.damage > 0) g += u.damage;
  // Percent chance of not reacting. A turreted vehicle with damage 1 that moved 3 hexes on
  // stabiliser 2 gets (3+1)*(2+1) = 12; without a turret it gets (3+2+2)*(4+1) = 35.
  const int m = std::clamp(h * g, 5, 90);
  if (RandomBelow(100) < m) return;

  const bool attackerHidden = gLoc[attacker].hidden != 0;
  int b = std::max(Distance(unit, attacker) - u.damage, 0);
  if (attackerHidden && b > 1 && RandomFrom1(8) == 1) b /= 2;
  // Half the experience, at most 60, must beat the draw: experience 80 at an effective distance of
  // 10 needs a draw below 40 out of 125.
  if (!(RandomFrom1(static_cast<int16_t>(b / 2 + 120)) < std::min(u.experience / 2, 60)) || u.status >= kStatusRetreating ||
      b <= 0)
    return;

  if (u.speed > 0 && (!turreted || LongRandomBelow(99) < 51 || u.stabiliser >= u.hexesMoved)) TurnHullTowards(unit, attacker);
  TurnTurretTowards(unit, attacker);

  if (u.dischargers == 0 || b < 2 || u.dischargerMode != 0) return;
  if (KeepsSmoke(u, attackerHidden)) return;
  if (b <= 40 + RandomBelow(15) && gUnit[attacker].vision < 40) {
    FireSmokeDischargers(unit);
    u.computerDone = 1;
    InterruptFlag = 1;
    FireInterrupted = 1;
  }
}

void TurnTeamToFirer(int unit, int firer) {
  if (!ValidUnit(unit) || !ValidUnit(firer)) return;
  UnitRec& u = gUnit[unit];
  if (u.status > kStatusRetreating || Among(gUnit[firer].unitClass, {44, 223, 215, 214, 62, 253}) || u.unitClass == 0 ||
      u.vehicle || u.airborne || u.landingState != 0)
    return;
  if (u.status == kStatusRetreating && RandomBelow(99) > 10) return;
  if (RandomBelow(99) > 50) return;
  const int d = std::max(Distance(unit, firer), 0);
  // A team turns only to a hidden firer more than one hex away; a visible one ends the reaction
  // here.
  if (!gLoc[firer].hidden || d <= 1 || !(RandomBelow(99) > 50) ||
      !(RandomFrom1(static_cast<int16_t>(d / 2 + 120)) < std::min(u.experience / 2, 60)) || u.status >= kStatusRetreating)
    return;
  if (u.speed > 0) TurnHullTowards(unit, firer);
  TurnTurretTowards(unit, firer);
}
