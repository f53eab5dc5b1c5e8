/*
 * Keeps suppression and status in step and works out the men lost to fire. AddSuppression writes
 * both together, and SuppressReadyUnit and SpreadPanic go through it. MenKilledByHit returns a
 * count and leaves taking the men to its caller, though it may clear the unit's move and fire
 * marks; CasualtiesInHex takes the men itself. The move count links the two halves: pinning sets
 * it to 0 for most foot units, and a unit at 0 is harder to hit.
 */
#include "combat/suppression.h"

#include <algorithm>

#include "combat/class_groups.h"
#include "combat/line_of_sight.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "saves/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "core/hex_map.h"

namespace {

bool LiveRow(int unit) { return unit >= 0 && unit < UnitRowLimit(); }

// The infantry toughness of the side that owns the unit's place; a loaded
// game may carry 0, which is taken as 1.
int InfantryToughness(int unit) {
  // The floor of 1 matters because MenKilledByHit divides by this value.
  return std::max<int>(gPref[kPrefInfantryTough0 + (gLoc[unit].ownerSide == 1 ? 1 : 0)], 1);
}

bool SameHex(int a, int b) { return gLoc[a].column == gLoc[b].column && gLoc[a].row == gLoc[b].row; }

// Another vehicle of the unit's side on its hex gives the men cover.
bool FriendlyVehicleOnHex(int unit) {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (SameHex(i, unit) && i != unit && o.inPlay && o.vehicle && o.side == gUnit[unit].side) return true;
  }
  return false;
}

enum MoveState { kStationary, kMovedOne, kMovedMore };

}  // namespace

void AddSuppression(int unit, int amount) {
  if (unit < 0 || unit >= UnitRowLimit()) return;
  UnitRec& u = gUnit[unit];
  if (u.unitClass == kClassDemolition || u.status >= kStatusAbandoned || u.reinforcementTurn != 0) return;
  const bool had = u.suppression > 0;
  if (Among(u.unitClass,
            {kClassFighterBomber, kClassCoinFighter, kClassCoinBomber, kClassLevelBomber, kClassSeadAircraft,
             kClassParatroopTransport, kClassLightAircraft, kClassGunshipAircraft, kClassTransportAircraft})) {
    // Only a trace of earlier suppression is kept, and the status is left alone.
    u.suppression = had ? 1 : 0;
    return;
  }
  // At morale 75 a quarter of the draws halve the amount. Relief and amounts of 99 or more are
  // never halved, and a pinned unit may be halved again below: 4 becomes 2, then 1.
  if (RandomBelow(300) < u.morale && amount > 1 && amount < 99 && u.status <= kStatusRetreating) amount /= 2;
  if (u.status == kStatusPinned && amount > 1 && amount <= 3 && RandomBelow(100) <= u.morale) amount /= 2;
  int s = u.suppression + amount;
  // Relief of 8 on a suppression of 5 stops at 1, while a unit that had none stays at 0.
  if (s <= 0) s = had ? 1 : 0;
  if (s > 99) s = 99;

  const int m = u.morale;
  uint8_t status = kStatusReady;
  // The limits are about a half, three tenths and a tenth of morale, tested from the worst down.
  // At morale 70 a suppression of 8 to 22 pins, 23 to 35 makes the unit retreat, and 36 or more
  // routs it.
  if (s > (5 * m + 5) / 10) {
    status = kStatusRouted;
  } else if (s > (3 * m + 10) / 10) {
    status = kStatusRetreating;
  } else if (s > (m + 5) / 10) {
    status = kStatusPinned;
    if (!u.vehicle && !u.airborne &&
        !Among(u.unitClass, {kClassCavalry, kClassCavalryScouts, kClassMotorcycle, kClassMotorcycleLightInf,
                             kClassMotorcycleHeavyInf}))
      u.hexesMoved = 0;
  }
  if (u.unitClass == kClassGlider) status = kStatusReady;
  // With the morale preference off the unit stays ready, but its suppression is still stored
  // below.
  if (gPref[kPrefMorale] == 0) {
    status = kStatusReady;
    u.retreatMark = 0;
  }
  u.status = status;
  u.suppression = static_cast<uint8_t>(s);
}

void SuppressReadyUnit(int unit, int amount) {
  if (!LiveRow(unit)) return;
  const UnitRec& u = gUnit[unit];
  if (u.status == kStatusReady && u.reinforcementTurn == 0) AddSuppression(unit, amount);
}

void SpreadPanic(int unit) {
  if (unit < 0 || unit >= kUnitRows) return;
  const int16_t side = gLoc[unit].ownerSide;
  const bool vehicle = gUnit[unit].vehicle != 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& o = gUnit[i];
    if (!o.inPlay || o.offMap || gLoc[i].ownerSide != side) continue;
    // Steady troops shrug it off: with experience and morale adding up to 150, draws of 0 to 150
    // out of 300 leave the unit alone.
    if (RandomBelow(300) <= o.experience + o.morale) continue;
    const int d = UnitDistance(unit, i);
    if (!vehicle) {
      if (d <= 1)
        AddSuppression(i, 2 + RandomBelow(2));
      else if (d <= 4)
        AddSuppression(i, 1 + RandomBelow(2));
    } else {
      // A lost vehicle shakes its side harder and farther, 5 to 7 points within one hex and some
      // effect out to 6 hexes, against 2 to 3 points and 4 hexes for others.
      if (d <= 1)
        AddSuppression(i, 5 + RandomBelow(3));
      else if (d <= 3)
        AddSuppression(i, 3 + RandomBelow(3));
      else if (d <= 6)
        AddSuppression(i, 1 + RandomBelow(2));
    }
  }
}

int MenKilledByHit(int unit, int warhead, int kill, int hitPercent) {
  if (unit < 0 || unit >= UnitRowLimit()) return 0;
  UnitRec& u = gUnit[unit];
  const int certain = hitPercent / 100;
  int saved = 0;
  const int tough = InfantryToughness(unit);
  if (warhead < 3 || (u.hexesMoved == 0 && !u.vehicle) || u.dugIn) {
    // The division drops the remainder, so a toughness of 100 to 199 saves at the experience
    // itself and one below 100 never saves. The loop leaves out one certain casualty, which
    // therefore cannot be saved.
    const int chance = std::clamp(tough / 100 * u.experience, 0, 90);
    for (int i = 0; i < certain - 1; ++i)
      if (RandomBelow(100) < chance) ++saved;
  }
  kill = static_cast<int16_t>(kill * 100 / tough);
  int killed = certain - saved;

  const HexRec* hex = HexAt(gLoc[unit].column, gLoc[unit].row);
  const uint32_t flags = hex ? hex->flags : 0;
  int cover = 0;
  if (u.dugIn || (flags & (kHexStoneBuilding | kHexRough)))
    cover = 80;
  else if ((flags & (kHexTrees | kHexWoodenBuilding | kHexStream)) || FriendlyVehicleOnHex(unit))
    cover = 40;
  if (u.hasFired) cover /= 2;
  if (flags & kHexTrench) cover += 20;
  // Heavier warheads strip cover quickly: 3 takes off 6, 5 takes 15, 8 takes 36. A dug-in unit in
  // a trench that has fired has 80 / 2 + 20 = 60, and warhead 5 leaves it 45.
  cover = std::max(cover - warhead * (warhead + 1) / 2, 0);

  int chance[3];
  // Chances are out of 1200. A kill of 40 without cover gives 40 * 30 * 25 / 200 = 150, one in
  // eight. Cover above 30 makes the value negative, so no roll succeeds against a stationary unit.
  chance[kStationary] = kill * (30 - cover) * 25 / 200;
  chance[kMovedOne] = kill * (100 - cover) * 60 / 200;
  chance[kMovedMore] = kill * (100 - cover) * 90 / 200;
  const bool hardGround = u.dugIn || (flags & (kHexRough | kHexImpassable | kHexTrench));
  chance[kStationary] = std::min(chance[kStationary], hardGround ? 500 : 750);
  if (u.experience > 85) chance[kStationary] = std::min(chance[kStationary], 625);
  if (flags & kHexStoneBuilding) chance[kStationary] = std::min(chance[kStationary], 200);
  chance[kMovedOne] = std::min(chance[kMovedOne], 800);
  chance[kMovedMore] = std::min(chance[kMovedMore], 900);

  MoveState state = u.hexesMoved == 0 ? kStationary : u.hexesMoved == 1 ? kMovedOne : kMovedMore;
  // Veterans may drop to the ground before the rolls: at experience 90, 30 draws in 100 make them
  // count as stationary.
  if (u.experience > 80 && RandomBelow(100) < u.experience - 60 && !u.crewed) {
    state = kStationary;
    u.hexesMoved = 0;
    u.hasFired = 0;
  }
  // Each man still standing gets at most one roll, and a weak weapon fewer. The number goes
  // negative when the certain casualties exceed the men; the loop then does not run and the final
  // minimum caps the result.
  const int rolls = std::min(u.men - killed, kill / 2);
  for (int i = 0; i < rolls; ++i) {
    if (RandomBelow(1200) >= chance[state]) continue;
    ++killed;
    if (!u.crewed && RandomBelow(100) < u.experience / 2) {
      u.hexesMoved = 0;
      u.hasFired = 0;
      // Going to ground helps the men still to be rolled for only against warheads below 3.
      if (warhead < 3) state = kStationary;
    }
  }
  return std::min(killed, static_cast<int>(u.men));
}

void CasualtiesInHex(int16_t column, int16_t row, int maximum) {
  if (HexOffMap(column, row)) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || gLoc[i].column != column || gLoc[i].row != row) continue;
    if (ClassLocomotionTable[u.unitClass] != 0 || u.men == 0) continue;
    // The cap of men - 1 spares the last man: 5 men lose at most 4. It relies on the skip of empty
    // units above, since 0 men would give a loss of -1.
    const int loss = std::min<int>(RandomBelow(static_cast<int16_t>(maximum + 1)), u.men - 1);
    u.men = static_cast<uint8_t>(u.men - loss);
    u.damage = static_cast<uint16_t>(u.damage + loss);
    u.casualties = static_cast<uint8_t>(u.casualties + loss);
  }
}
