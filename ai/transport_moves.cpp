/*
 * Moves the empty transports of computer sides, away from nearby enemies or towards infantry that
 * needs a ride. LoadTransports walks the unit rows: LoadsThisTurn admits a transport,
 * FindInfantryToCarry picks its passenger, DriveToInfantry brings them onto one hex, and only then
 * is the passenger loaded. WithdrawTransport works on its own and uses global switches that have
 * to be restored before it returns. Both drive by repeated calls of MoveUnitIntoHex and check
 * status and remaining movement between steps.
 */
#include "ai/transport_moves.h"

#include "movement/computer_common.h"
#include "combat/enemy_searches.h"
#include "ai/tables.h"
#include "ai/unit_orders.h"
#include "combat/smoke.h"
#include "combat/spotting.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "forces/passengers.h"
#include "forces/unit_slots.h"
#include "movement/move_unit.h"
#include "movement/retreat_and_rally.h"
#include "oobfiles/weapon_class_codes.h"
#include "platform/window.h"
#include "saves/tables.h"
#include "core/hex_geometry.h"
#include "terrain/tables.h"

namespace {

// Bounds every walk of this file: no unit has movement for more hexes.
constexpr int kWalkLimit = 255;

int16_t RowWithin(int row) { return static_cast<int16_t>(row < 2 ? 2 : row > gMaxY - 2 ? gMaxY - 2 : row); }

// A row near the unit's own, two either way, held inside the map.
int16_t NearbyRow(int unit) {
  const int a = RandomBelow(3);
  const int b = RandomBelow(3);
  return RowWithin(gLoc[unit].row + a - b);
}

bool MovementLeft(const UnitRec& u) { return u.movementUsed < u.speed; }

// After backing off, the transport turns towards the enemy's side.
void FaceEnemySide(int unit, int side) {
  UnitRec& u = gUnit[unit];
  LocRec& p = gLoc[unit];
  const int16_t column = static_cast<int16_t>(HomeEdgeOf(side) == 0 ? gMaxX - 2 : 2);
  const int16_t row = NearbyRow(unit);
  const int16_t direction = HexDirections(nullptr, p.column, p.row, column, row);
  const int16_t bearing = static_cast<int16_t>(HexBearing(p.column, p.row, column, row) + 17);
  // A unit without speed keeps its hull where it is and turns only the second direction.
  if (u.speed > 0) {
    p.direction1 = direction;
    u.hullFacing = bearing;
  }
  p.direction2 = direction;
  u.turretFacing = bearing;
}

bool CanCarryInfantry(int carrier, int candidate, int maxDistance) {
  const UnitRec& c = gUnit[carrier];
  const UnitRec& i = gUnit[candidate];
  if (!i.inPlay || i.side != c.side || i.offMap || i.unitClass == kClassHq || i.unitClass == kClassCrew) return false;
  // The range test has to precede the gForm lookup. Only units whose formation has orders 0 are
  // offered as passengers.
  if (i.formation >= kFormationRows || gForm[i.formation].orders != 0) return false;
  if (CarriesPassenger(i) || IsCarried(i) || i.status >= kStatusRetreating) return false;
  if (KindOf(i) != kKindInfantry && KindOf(i) != kKindSupportWeapon) return false;
  const LocRec& a = gLoc[carrier];
  const LocRec& b = gLoc[candidate];
  // The limit is exclusive: with a maximum of 20, a unit 20 hexes away is refused.
  if (HexDistance(a.column, a.row, b.column, b.row) >= maxDistance) return false;
  return PassengerLoad(carrier) + UnitLoadWeight(candidate) <= CarryCapacity(carrier);
}

bool LoadsThisTurn(int c, int mission) {
  const UnitRec& u = gUnit[c];
  // The side is checked against ActiveSide, not against the side passed to LoadTransports.
  if (!u.inPlay || u.formation >= kFormationRows || gFormCon[u.formation] != 1 || u.side != ActiveSide) return false;
  if (u.offMap || CarriesPassenger(u) || DismountedMark(u) || u.speed == 0 || u.reinforcementTurn) return false;
  if (KindOf(u) != kKindCarrier && KindOf(u) != kKindSoftTransport) return false;
  if (IsCarried(u)) return false;
  // Missions up to advance load freely; under delay only formations with orders 0 do.
  if (mission > kMissionAdvance && !(mission == kMissionDelay && gForm[u.formation].orders == 0)) return false;
  return NearestEnemy(c) > 19;
}

// The transport drives to the infantry; true when both stand on one hex,
// fit to load.
bool DriveToInfantry(int carrier, int infantry) {
  UnitRec& c = gUnit[carrier];
  const int16_t column = gLoc[infantry].column, row = gLoc[infantry].row;
  for (int step = 0; step < kWalkLimit; ++step) {
    const int moved = MoveUnitIntoHex(column, row, carrier, 1, 1, 1, 0);
    // The status is read again after each step, since the drive itself can cost the transport its
    // crew or its order.
    if (c.status >= kStatusAbandoned) return false;
    if (gLoc[carrier].column == column && gLoc[carrier].row == row) {
      HaltFlag(c) = 1;
      return c.status < kStatusRetreating && gUnit[infantry].status < kStatusRetreating;
    }
    // Running out of movement leaves the transport where it got to, without loading.
    if (!moved || !MovementLeft(c)) return false;
  }
  return false;
}

}  // namespace

void WithdrawTransport(int unit, int forced) {
  if (!InUnitTable(unit)) return;
  UnitRec& u = gUnit[unit];
  const int kind = KindOf(u);
  if (!IsComputerSide(u.side) || u.speed == 0 || (kind != kKindCarrier && kind != kKindSoftTransport)) return;
  // With 20 turns the limit is 15.2, so transports withdraw through turn 15 and stay put
  // afterwards.
  if (gScenario.CurrentTurn > gScenario.TurnCount * 0.76) return;
  if (u.offMap || u.reinforcementTurn || u.dugIn || !MovementLeft(u) || CarriesPassenger(u)) return;
  const bool soft = IsSoftTarget(unit);
  const bool unarmed = !HasAnyWeapon(u) || soft;
  // Steps allowed: 3 for an armed, armoured transport, 6 for one that is forced or merely unarmed,
  // 99 for a soft one that is not forced.
  const int allowed = !unarmed ? 3 : forced ? 6 : soft ? 99 : 6;
  const int16_t animation = gPref[kPrefAnimation];
  // This preference and EvadingFlag are global. There must be no return between here and their
  // reset at the end, or the changed values would outlive the withdrawal.
  gPref[kPrefAnimation] = 1;
  EvadingFlag = 1;
  const int side = u.side;
  const int16_t homeColumn = static_cast<int16_t>(HomeEdgeOf(side) == 0 ? 2 : gMaxX - 2);
  const int16_t retreatRow = NearbyRow(unit);
  const int16_t d = NearestVisibleEnemy(unit, nullptr);
  // With the enemy within 5 hexes and more than 8 movement left, a forced transport reverses
  // instead of driving for its home edge.
  if (forced && d < 6 && u.speed - u.movementUsed > 8) {
    if (RandomBelow(99) > 70) FireSmokeDischargers(unit);
    ReverseVehicle(unit, side, 0);
    SpottingPass(unit, 1, 0);
  } else if ((d < 21 && unarmed) || (d < 6 && !unarmed)) {
    // Unarmed transports come here with a visible enemy within 20 hexes, armed ones only within 5.
    int steps = 0;
    while (steps < allowed) {
      const int moved = MoveUnitIntoHex(homeColumn, retreatRow, unit, 1, 1, 1, 0);
      SpottingPass(unit, 1, 0);
      if (!moved) break;
      ++steps;
      if (u.status >= kStatusAbandoned || !MovementLeft(u)) break;
    }
    if (u.status < kStatusRetreating) FaceEnemySide(unit, side);
  }
  gPref[kPrefAnimation] = animation;
  EvadingFlag = 0;
}

int FindInfantryToCarry(int carrier, int formation) {
  if (!InUnitTable(carrier)) return -1;
  int best = -1, bestDistance = 20;
  const int count = UnitRowLimit();
  // The best distance carries over into the second pass, so a unit of another formation wins only
  // if it is strictly nearer: the formation's own at 8 hexes loses to an outsider at 5 but holds
  // against one at 8.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < count; ++i) {
      if (pass == 0 && gUnit[i].formation != formation) continue;
      if (!CanCarryInfantry(carrier, i, 20)) continue;
      const int d = HexDistance(gLoc[carrier].column, gLoc[carrier].row, gLoc[i].column, gLoc[i].row);
      // The enemy search runs only for a candidate that would improve the result.
      if (d < bestDistance && NearestEnemy(i) > 19) {
        bestDistance = d;
        best = i;
      }
    }
  }
  return best;
}

void LoadTransports(int side, int mission) {
  if (mission > kMissionDelay) return;
  const int count = UnitRowLimit();
  for (int c = 0; c < count; ++c) {
    Present().TurnPanel(c, side, mission);
    if (!LoadsThisTurn(c, mission)) continue;
    const int infantry = FindInfantryToCarry(c, gUnit[c].formation);
    // A failed drive skips the loading, but the movement already made stands.
    if (infantry < 0 || !DriveToInfantry(c, infantry)) continue;
    LoadPassenger(c, infantry);
    AnnounceUnitOrder(c, "%.15s loads onto %.15s", gUnit[infantry].name, gUnit[c].name);
  }
}

bool HelicopterHasStrikeWeapon(int unit) {
  if (!InUnitTable(unit)) return false;
  const UnitRec& u = gUnit[unit];
  if (u.unitClass != kClassHelicopter && u.unitClass != kClassLightHelicopter) return false;
  for (int k = 0; k < 4; ++k) {
    const int16_t w = u.weapons[k];
    if (w < 0 || w >= kWeaponRows) continue;
    const WeaponRec& weapon = WeaponTable[w];
    // The warhead test binds both alternatives, so a missile with a warhead of 1 does not count.
    // Slot state and rounds left are not examined.
    if ((weapon.kill[kAmmoHe] > 12 ||
         Among(weapon.weaponClass, {kWeaponAtgm, kWeaponTopAttackAtgm, kWeaponMultiChargeAtgm})) &&
        weapon.warhead > 1)
      return true;
  }
  return false;
}
