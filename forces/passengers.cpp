/*
 * Puts units aboard carriers, takes them off again, and finds rides for foot units. A carrier and
 * its load form one chain linked both ways: nextPassenger leads down from the carrier, and carrier
 * leads back up to the row just before, which may itself be a passenger. LoadPassenger makes the
 * checks and builds the links; the mount-up functions choose pairs and leave the verdict to it.
 * UnloadPassengers takes the chain apart from the top, each unit inheriting its state from the one
 * it leaves. Because a damaged saved game may hold looped links, the chain walks here are bounded.
 */
#include "forces/passengers.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "movement/occupancy.h"
#include "combat/destruction.h"
#include "movement/path_search.h"
#include "combat/hit_effects.h"
#include "combat/line_of_sight.h"
#include "combat/rate_of_fire.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "forces/formation_table.h"
#include "forces/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "movement/crews.h"
#include "movement/move_unit.h"
#include "movement/obstacles.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/map_objects.h"
#include "shell/tables.h"
#include "forces/unit_pictures.h"
#include "core/random.h"
#include "core/hex_map.h"

namespace {

// A carrier from this order-of-battle slot serves for one trip: UnloadPassengers removes it once
// its load is out.
constexpr int kUsedUpCarrierSlot = 246;

bool IsIn(int v, std::initializer_list<int> set) { return std::find(set.begin(), set.end(), v) != set.end(); }
// Tests the range only, so a chain walk can end on -1; LiveUnit also wants the row to be in play.
bool ValidRow(int unit) { return unit >= 0 && unit < kUnitRows; }
bool LiveUnit(int unit) { return unit >= 0 && unit < UnitRowLimit() && gUnit[unit].inPlay; }

// Flagged as a vehicle but moved by one man. The weight and lift rules treat it apart, since its
// load cost of 0 would otherwise make it weigh nothing.
bool IsAmmoCarrierOnFoot(const UnitRec& u) {
  return u.unitClass == kClassAmmoCarrier && u.loadCost == 0 && u.speed == 0 && u.men == 1;
}

bool IsFixedWing(int c) {
  return IsIn(c, {kClassFighterBomber, kClassLightAircraft, kClassLevelBomber, kClassSeadAircraft,
                  kClassGunshipAircraft, kClassCoinFighter, kClassCoinBomber});
}

bool IsTransportClass(int c) {
  return IsIn(c, {kClassApcWheeled, kClassHalftrack, kClassApcTracked, kClassUtilityVehicle, kClassMediumTruck,
                  kClassHeavyTruck, kClassScoutVehicle, kClassAmphib, kClassHeavyAmphib, kClassLandingBarge,
                  kClassAssaultBoat, kClassGlider, kClassMotorcycle, kClassHelicopter, kClassParatroopTransport,
                  kClassTransportAircraft, kClassHeavyApc, kClassLightApc, kClassLightSupportApc, kClassAirborneApc,
                  kClassAirborneSupportApc, kClassGunApc, kClassGunApc126, kClassGunApc127, kClassImprovisedApc,
                  kClassHeavyTransporter, kClassSnowVehicle, kClassLightTruck, kClassMotorcycleLightInf,
                  kClassMotorcycleHeavyInf, kClassLightHelicopter, kClassHeavyHelicopter, kClassMrvApc,
                  kClassLightMrvApc, kClassHeavyMrvApc, kClassMrvIfv, kClassMrvLightIfv, kClassHovercraft,
                  kClassRocketApc, kClassApc});
}

// The units that leaveOut keeps off the transports: headquarters, observers, snipers, guns and
// support weapons.
bool IsSpecialUnit(int c) {
  const int kind = ClassKindTable[c];
  return IsIn(c, {kClassHq, kClassForwardObserver, kClassParaFo, kClassMarineFo, kClassSniper, kClassGuerrillaSniper,
                  kClassMarineSniper, kClassRangerSniper, kClassSkiSniper, kClassCommandoSniper, kClassParaSniper}) ||
         kind == kKindGun || kind == kKindSupportWeapon;
}

const HexRec* UnitHexRec(int unit) { return HexAt(gLoc[unit].column, gLoc[unit].row); }

// Movement used is kept in a byte, so the sum stops at 255 instead of wrapping: 200 + 120 gives
// 255, not 64.
uint8_t AddCapped(int a, int b) { return static_cast<uint8_t>(std::clamp(a + b, 0, 255)); }

// Foot units that the mount-up operations put into transports.
bool QualifiesAsFootUnit(int p, int side, bool leaveOut, bool sideWide) {
  const UnitRec& u = gUnit[p];
  // A carrier of 0 or more means the unit is already aboard something, so a unit loaded earlier in
  // the same pass is not picked again.
  if (!u.inPlay || u.side != side || u.carrier >= 0 || u.vehicle || u.status >= kStatusAbandoned || u.offMap ||
      u.airborne || u.reinforcementTurn != 0 || u.campaignStatus == 2)
    return false;
  if (leaveOut && IsSpecialUnit(u.unitClass)) return false;
  const int kind = ClassKindTable[u.unitClass];
  // On a beach the class decides and dismountedMark is not looked at; elsewhere a unit with that
  // mark set to 1 stays on foot. Support weapons are held back on a beach only in the side-wide
  // pass.
  if (gBeach) {
    if (u.unitClass == kClassHq || kind == kKindGun || (sideWide && kind == kKindSupportWeapon)) return false;
  } else if (u.dismountedMark == 1) {
    return false;
  }
  return true;
}

bool QualifiesAsTransport(int c, int side, bool airOnly) {
  const UnitRec& u = gUnit[c];
  if (!u.inPlay || u.side != side || u.carrier >= 0 || !u.vehicle || u.status >= kStatusAbandoned || u.offMap ||
      IsFixedWing(u.unitClass) || u.campaignStatus == 2 || !IsTransportClass(u.unitClass))
    return false;
  // Tested before the beach and river rule, so airOnly leaves boats and swimming vehicles out
  // there as well.
  if (airOnly)
    return IsIn(u.unitClass, {kClassParatroopTransport, kClassGlider, kClassHelicopter, kClassTransportAircraft,
                              kClassLightHelicopter, kClassHeavyHelicopter});
  // Where water has to be crossed, a ground vehicle counts only if it can swim, whatever its
  // class.
  if (gBeach || gWideRiver)
    return IsIn(u.unitClass, {kClassParatroopTransport, kClassGlider, kClassHelicopter, kClassTransportAircraft,
                              kClassAmphib, kClassHeavyAmphib, kClassLandingBarge, kClassAssaultBoat,
                              kClassLightHelicopter, kClassHeavyHelicopter}) ||
           u.swimSpeed > 0;
  return true;
}

// Loads each qualifying foot unit into the nearest qualifying transport that
// takes it (among equal distances the higher row first).
// The transports of one foot unit by distance, written whole for each unit.
SearchNode gNearestTransports[kUnitRows + 1];

// A formation below 0 means the whole side. Loads take effect at once, so lower rows get the first
// choice of seats. There is no limit on distance.
void MountNearest(int side, int formation, bool leaveOut, bool airOnly, bool sideWide) {
  SearchNode (&list)[kUnitRows + 1] = gNearestTransports;
  const int rows = UnitRowLimit();
  for (int p = 0; p < rows; ++p) {
    if (!QualifiesAsFootUnit(p, side, leaveOut, sideWide)) continue;
    if (formation >= 0 && gUnit[p].formation != formation) continue;
    int count = 0;
    for (int c = 0; c < rows; ++c) {
      if (!QualifiesAsTransport(c, side, airOnly)) continue;
      if (formation >= 0 && gUnit[c].formation != formation) continue;
      // The cap keeps the distance within a signed 16-bit value.
      count = InsertSortedNode(0, 0, c, count, std::min<int>(UnitDistance(p, c), 32767), list);
    }
    // A transport that is full or unsuitable refuses, and the next nearest is tried; a unit that
    // all of them refuse stays on foot.
    for (int i = 0; i < count; ++i)
      if (LoadPassenger(list[i].payload, p) >= 0) break;
  }
}

// A carried unit gives up its order and its place on the map. UnloadPassengers sets it on the map
// again and copies the hidden flag from the unit it steps out of.
void HideCarried(int unit) {
  gUnit[unit].orderWord = -1;
  ClearObjectHex(unit);
  gLoc[unit].hidden = 1;
}

// The steps at which each row was reached, for the current carrier walk
// only: a row counts while its stamp is that walk's.
struct CarrierWalk {
  // Number of the current walk. Raising it makes all older stamps stale at once, so the arrays
  // need no clearing for each look-up.
  uint32_t walk;
  uint32_t walkOf[kUnitRows];
  int16_t stepOf[kUnitRows];
  // The row reached at each step, the reverse of stepOf; it lets the end of a loop be read off
  // directly.
  int16_t path[kUnitRows + 1];
};
CarrierWalk gCarrierWalk;

}  // namespace

// Nothing in either table is needed from one call to the next. Stamps and counter may all be zero
// together because TopCarrier raises the counter before it compares.
void ResetPassengerSearchCache() {
  std::memset(gNearestTransports, 0, sizeof gNearestTransports);
  std::memset(&gCarrierWalk, 0, sizeof gCarrierWalk);
}

// The walk up the carrier links stops at a row that is carried by nothing,
// at the unit itself, or after as many steps as the table has rows. A damaged
// saved game can link carriers into a loop that the unit only leads into;
// the walk then goes round that loop until its steps run out, so the row it
// stops at is worked out from where the loop began and how long it is, and
// every look-up costs the length of the chain instead of a thousand steps.
int TopCarrier(int unit) {
  if (!ValidRow(unit)) return unit;
  // The steps at which each row was reached, for this walk only.
  uint32_t& walk = gCarrierWalk.walk;
  uint32_t (&walkOf)[kUnitRows] = gCarrierWalk.walkOf;
  int16_t (&stepOf)[kUnitRows] = gCarrierWalk.stepOf;
  int16_t (&path)[kUnitRows + 1] = gCarrierWalk.path;
  // When the counter wraps to 0, stamps left from long ago could match new walk numbers, so they
  // are wiped and counting starts again at 1.
  if (++walk == 0) {
    std::fill(std::begin(walkOf), std::end(walkOf), 0u);
    walk = 1;
  }
  int at = unit;
  path[0] = static_cast<int16_t>(unit);
  walkOf[unit] = walk;
  stepOf[unit] = 0;
  for (int steps = 0; steps < kUnitRows; ++steps) {
    const int next = gUnit[at].carrier;
    // A loop through the unit itself ends at the row just before it: if 5 is carried by 7 and 7 by
    // 5, the answer for 5 is 7.
    if (!ValidRow(next) || next == unit) break;
    if (walkOf[next] == walk) {
      // Gives the row that kUnitRows single steps would reach. With 5 carried by 7, 7 by 9 and 9
      // by 7, the loop starts at step 1 and is 2 long; an even kUnitRows then gives path[2], row
      // 9, and an odd one path[1], row 7.
      const int loopStart = stepOf[next], loopLength = steps + 1 - loopStart;
      return path[loopStart + (kUnitRows - loopStart) % loopLength];
    }
    at = next;
    path[steps + 1] = static_cast<int16_t>(at);
    walkOf[at] = walk;
    stepOf[at] = static_cast<int16_t>(steps + 1);
  }
  return at;
}

int OutermostCarrier(int unit) { return TopCarrier(unit); }

// Foot units weigh by their present men, so losses make them lighter: load cost 2 with 8 men is
// 10, with 5 men 7. A vehicle's men are not counted.
int UnitLoadWeight(int unit) {
  if (!ValidRow(unit)) return 0;
  const UnitRec& u = gUnit[unit];
  if (u.vehicle) return IsAmmoCarrierOnFoot(u) ? 6 : u.loadCost;
  return u.loadCost + u.men;
}

// The lift a carrier must offer, compared with the hundreds of its liftCapacity: 2 for a vehicle,
// 1 for a crewed weapon or an ammunition carrier on foot, 0 for other foot units.
int UnitLiftNeed(int unit) {
  if (!ValidRow(unit)) return 0;
  const UnitRec& u = gUnit[unit];
  if (u.vehicle) return IsAmmoCarrierOnFoot(u) ? 1 : 2;
  return u.crewed ? 1 : 0;
}

int PassengerLoad(int carrier) {
  if (!ValidRow(carrier)) return 0;
  int load = 0, units = 1;
  for (int p = gUnit[carrier].nextPassenger; ValidRow(p); p = gUnit[p].nextPassenger) {
    // An overlong or looped chain reports 9999, more than any capacity (99 at most), so
    // LoadPassenger adds nothing to it.
    if (++units >= kChainLimit) return 9999;
    load += UnitLoadWeight(p);
  }
  return load;
}

// liftCapacity packs two numbers: 112 means a weight of 12 and a lift of 1. Only the weight is
// returned here. Fortifications without a weight of their own hold 15.
int CarryCapacity(int unit) {
  if (!ValidRow(unit)) return 0;
  const int capacity = gUnit[unit].liftCapacity % 100;
  return capacity == 0 && gUnit[unit].unitClass == kClassFortifications ? 15 : capacity;
}

// Returns the carrier's row on success, else a kLoad code. Every refusal comes before the first
// change to either unit. The hexes of the two are not compared; MountUpHex does that before it
// calls.
int LoadPassenger(int carrier, int passenger) {
  if (!LiveUnit(carrier) || !LiveUnit(passenger) || gUnit[carrier].side != gUnit[passenger].side) {
    UndoMoveRecord.UndoUnit = -1;
    return kLoadInvalid;
  }
  UnitRec& c = gUnit[carrier];
  UnitRec& p = gUnit[passenger];
  // An aircraft has to come down to load, which these hexes prevent. On turn 0 the terrain is not
  // tested.
  if (c.airborne && gScenario.CurrentTurn > 0) {
    const HexRec* hex = UnitHexRec(carrier);
    const uint32_t blocked = kHexStoneBridge | kHexWoodenBridge | kHexTrees | kHexStream | kHexWater |
                             kHexStoneBuilding | kHexWoodenBuilding;
    if (hex && (hex->flags & blocked)) return kLoadTerrain;
  }
  // Both must be free, and the passenger must have no load of its own: its nextPassenger is
  // overwritten below, which would cut its own passengers loose.
  if (p.carrier >= 0 || c.carrier >= 0 || p.nextPassenger >= 0) return kLoadLinks;
  if (c.status >= kStatusRetreating) return kLoadStatus;
  if (PassengerLoad(carrier) + UnitLoadWeight(passenger) > CarryCapacity(carrier)) return kLoadTooHeavy;
  // One vehicle to a carrier, except on landing barges and hovercraft. An ammunition carrier on
  // foot needs a lift of only 1 and skips this test as a passenger, but counts as a vehicle once
  // aboard.
  if (p.vehicle && UnitLiftNeed(passenger) == 2 && c.unitClass != kClassLandingBarge &&
      c.unitClass != kClassHovercraft) {
    int looked = 0;
    for (int r = c.nextPassenger; ValidRow(r) && looked < kChainLimit; r = gUnit[r].nextPassenger, ++looked)
      if (gUnit[r].vehicle) return kLoadSecondVehicle;
  }
  if (UnitLiftNeed(passenger) > c.liftCapacity / 100) return kLoadTooHeavy;

  // The aircraft lands to load and pays a flat 120; a ground carrier pays by the size of its
  // passenger. One that has already used up its speed pays nothing more.
  if (c.airborne) {
    c.flightLevel = 0;
    UpdateAircraftHeight(carrier, false);
    if (c.movementUsed < c.speed) c.movementUsed = AddCapped(c.movementUsed, 120);
  } else if (c.movementUsed < c.speed) {
    c.movementUsed = AddCapped(c.movementUsed, p.loadCost + p.men);
  }
  if (p.movementUsed < p.speed) p.movementUsed = AddCapped(p.movementUsed, p.speed / 2);
  int crew = -1;
  if (c.airborne && (c.unitClass == kClassParatroopTransport || c.unitClass == kClassTransportAircraft) &&
      (p.vehicle || p.crewed))
    crew = BailOutCrew(passenger, 1, 0);

  // The newcomer goes in directly behind the carrier. With 10 carrying 20, loading 30 gives 10,
  // 30, 20: row 20 now names 30 as its carrier, which is why TopCarrier has to walk.
  const int oldFirst = c.nextPassenger;
  p.nextPassenger = static_cast<int16_t>(oldFirst);
  if (ValidRow(oldFirst)) gUnit[oldFirst].carrier = static_cast<int16_t>(passenger);
  c.nextPassenger = static_cast<int16_t>(passenger);
  p.carrier = static_cast<int16_t>(carrier);
  p.missionColumn = 0;
  p.missionRow = 0;
  HideCarried(passenger);
  // A crew split off for the flight is linked between the carrier and its equipment, so it also
  // gets out first.
  if (ValidRow(crew)) {
    UnitRec& w = gUnit[crew];
    w.nextPassenger = static_cast<int16_t>(passenger);
    p.carrier = static_cast<int16_t>(crew);
    c.nextPassenger = static_cast<int16_t>(crew);
    w.carrier = static_cast<int16_t>(carrier);
    HideCarried(crew);
  }
  UndoMoveRecord.UndoUnit = -1;
  return carrier;
}

// Returns the last row unloaded, -1 if there was none, -2 or -3 where the terrain forbids it, and
// -32 if the landing aircraft lost all its men to mines. A strength above 0 also applies a hit to
// the units that got out.
int UnloadPassengers(int carrier, bool spot, int strength, int damage, int attacker) {
  int result = -1;
  int landed[kChainLimit - 1];
  int landedCount = 0;
  if (LiveUnit(carrier)) {
    UnitRec& c = gUnit[carrier];
    const int column = gLoc[carrier].column, row = gLoc[carrier].row;
    const HexRec* hex = HexAt(column, row);
    const uint32_t flags = hex ? hex->flags : 0;
    const bool bridge = flags & (kHexStoneBridge | kHexWoodenBridge);
    if (gScenario.CurrentTurn > 0) {
      // flags is 0 when there is no hex, so the height is read only from a real one. Water no
      // deeper than -1 still allows unloading, subject to the beach rule below.
      if ((flags & kHexWater) && hex->height < -1 && !bridge) return -2;
      const bool computerSide = PlayerControl == ActiveSide || PlayerControl == 3;
      if (gBeach && computerSide && (flags & kHexWater)) return -2;
      if (IsHelicopterClass(c.unitClass) &&
          (flags & (kHexTrees | kHexWater | kHexStoneBuilding | kHexWoodenBuilding)) && !bridge)
        return -3;
    }
    // The position may lie off the map, so the bounds are tested before gMine is indexed.
    const bool mined = column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows && gMine[column][row] == 1;
    if (c.airborne) {
      c.flightLevel = 0;
      UpdateAircraftHeight(carrier, false);
      if (c.movementUsed < c.speed) c.movementUsed = c.speed;
      if (mined) {
        EnterMinefield(column, row, carrier);
        if (c.men == 0) return -32;
      }
    }
    int cur = carrier;
    for (int steps = 0; steps < kUnitRows && LiveUnit(cur) && LiveUnit(gUnit[cur].nextPassenger); ++steps) {
      // The row is read before the link is cut, and cur then moves on to it. Each later passenger
      // therefore takes its values from the one unloaded before it, not from the carrier.
      const int p = gUnit[cur].nextPassenger;
      UnitRec& from = gUnit[cur];
      UnitRec& u = gUnit[p];
      CaptureVictoryHex(cur);
      result = p;
      from.nextPassenger = -1;
      u.carrier = -1;
      SetObjectHex(p, gLoc[cur].column, gLoc[cur].row);
      UpdateAircraftHeight(p, false);
      // Movement used by both is added, at least 1 if the one left behind has used none, up to the
      // unit's speed. A unit that used 3 of 12, leaving a carrier that used 10, ends at 12.
      int used = u.movementUsed + from.movementUsed + (from.movementUsed == 0 ? 1 : 0);
      used = std::min<int>(used, u.speed);
      if (u.speed == 0) used = 1;
      u.movementUsed = static_cast<uint8_t>(used);
      u.hexesMoved = std::min<uint8_t>(from.hexesMoved, 1);
      u.spotMark = from.spotMark;
      u.offMap = 0;
      u.dugIn = 0;
      gLoc[p].hidden = gLoc[cur].hidden;
      if (!ScenarioEditorActive) u.unloaded = 1;
      u.suppression = static_cast<uint8_t>(std::min(from.suppression + 1, 99));
      AddSuppression(p, 0);
      if (u.reinforcementTurn != 0) {
        u.reinforcementTurn = 0;
        u.offMap = 0;
      }
      if (mined) EnterMinefield(column, row, p);
      if (HexOffMap(static_cast<int16_t>(column), static_cast<int16_t>(row)))
        DestroyUnit(p, 1, attacker);
      else if (landedCount < kChainLimit - 1)
        landed[landedCount++] = p;
      cur = p;
    }
    // Spotting waits until the whole chain is out.
    if (spot)
      for (int i = 0; i < landedCount; ++i) SpottingPass(landed[i], 1, 1);
    if (strength > 0) {
      for (int i = 0; i < landedCount; ++i) {
        UnitRec& u = gUnit[landed[i]];
        // Riding inside, the protection depends on the draw: with survivability 3, a draw of 4
        // passes 100 to ApplyHitEffects and a draw of 3 passes 40. Riding outside always passes
        // 150. The marker is set only for the length of the call.
        if (c.carriesInside == 1) {
          const int draw = RandomBelow(9);
          if (draw > c.survivability) {
            u.marker = 13;
            ApplyHitEffects(landed[i], strength, damage, 100, attacker);
            u.marker = 0;
          } else {
            ApplyHitEffects(landed[i], strength, damage, 40, attacker);
          }
        } else {
          u.marker = 13;
          ApplyHitEffects(landed[i], strength, damage, 150, attacker);
          u.marker = 0;
        }
      }
    }
  }
  RefreshIdTags();
  UndoMoveRecord.UndoUnit = -1;
  // The carrier is tested again because the steps above may have taken it out of play.
  if (result >= 0 && LiveUnit(carrier)) {
    UnitRec& c = gUnit[carrier];
    if (c.oobSlot == kUsedUpCarrierSlot) {
      // Only the last unit out receives the river kit, and it has no movement left this turn.
      UnitRec& last = gUnit[result];
      last.riverKit = 1;
      last.hexesMoved = 3;
      CountShotsFired(result, -1, 4, 0);
      last.movementUsed = last.speed;
      RemoveUnit(carrier);
      ClearObjectHex(carrier);
    } else if (c.movementUsed < c.speed) {
      // A quarter of the speed, rounded down: 10 for a speed of 40. An aircraft that landed above
      // is already at its full speed and is not charged again.
      c.movementUsed = AddCapped(c.movementUsed, c.speed / 4);
    }
  }
  return result;
}

// The formations go first so that units ride with their own transports; those left over then take
// any seat on the side. airOnly affects only this second pass.
void MountUpSide(int side, bool leaveOut, bool airOnly) {
  MountUpFormations(side, leaveOut);
  MountNearest(side, -1, leaveOut, airOnly, true);
}

void MountUpFormations(int side, bool leaveOut) {
  // Side 1 reads entry 1 and any other side entry 0. A mission above 1 skips the formation pass,
  // though MountUpSide still makes its side-wide one.
  if (gScenario.Mission[side == 1 ? 1 : 0] > 1) return;
  for (int f = 0; f < kFormationRows; ++f)
    if (gForm[f].inUse && gForm[f].side == side) MountUpFormation(side, f, leaveOut);
}

void MountUpFormation(int side, int formation, bool leaveOut) { MountNearest(side, formation, leaveOut, false, false); }

// A negative column or row means each unit's own hex. Returns the last ground transport that took
// someone, or -1; loading into a helicopter is not reported.
int MountUpHex(int side, int formation, int column, int row) {
  int result = -1;
  const int rows = UnitRowLimit();
  for (int p = 0; p < rows; ++p) {
    const UnitRec& u = gUnit[p];
    if (!u.inPlay || u.side != side || u.formation != formation || u.carrier >= 0 || u.vehicle ||
        u.status >= kStatusRetreating || u.offMap || u.airborne || u.reinforcementTurn != 0)
      continue;
    const int hx = column >= 0 && row >= 0 ? column : gLoc[p].column;
    const int hy = column >= 0 && row >= 0 ? row : gLoc[p].row;
    if (gLoc[p].column != hx || gLoc[p].row != hy) continue;
    for (int c = 0; c < rows; ++c) {
      const UnitRec& v = gUnit[c];
      if (c == p || !v.inPlay || v.side != side || v.formation != formation || v.carrier >= 0 || !v.vehicle ||
          v.status >= kStatusRetreating || v.offMap || IsFixedWing(v.unitClass) ||
          IsIn(v.unitClass, {kClassParatroopTransport, kClassGlider, kClassTransportAircraft}))
        continue;
      if (gLoc[c].column != hx || gLoc[c].row != hy) continue;
      const int kind = ClassKindTable[v.unitClass];
      if (IsIn(v.unitClass, {kClassHelicopter, kClassLightHelicopter, kClassHeavyHelicopter})) {
        // A helicopter takes units only when it is on the ground.
        if (gLoc[c].altitude == 0) LoadPassenger(c, p);
      } else if (kind == kKindArmoured || kind == kKindCarrier || kind == kKindSoftTransport ||
                 IsIn(v.unitClass, {kClassMotorcycle, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf})) {
        // The search goes on after a success, but LoadPassenger then refuses the unit because it
        // already has a carrier.
        if (LoadPassenger(c, p) >= 0) {
          result = c;
          CursorHex.col = gLoc[c].column;
          CursorHex.row = gLoc[c].row;
        }
      }
    }
  }
  return result;
}

// False where HexAt gives no hex.
bool IsWaterHex(int column, int row) {
  const HexRec* hex = HexAt(column, row);
  return hex && (hex->flags & kHexWater);
}
