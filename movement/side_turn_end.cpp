/*
 * Closes one side's turn and opens the other's by running a fixed chain of passes over the shared
 * unit, location and leader tables. Passes for the side that has moved settle its losses, retreat,
 * engineer work and supply; then the other side's fire and movement state is reset, and units of
 * both sides get a last look around. The passes hand results on through unit status, hexesMoved
 * and the map-object rows, so their order matters: a vehicle destroyed early in the chain is
 * already a wreck when the markers are placed.
 */
#include "movement/side_turn_end.h"

#include <algorithm>

#include "combat/assault.h"
#include "combat/destruction.h"
#include "combat/fire_classes.h"
#include "combat/rate_of_fire.h"
#include "combat/smoke.h"
#include "combat/surrender.h"
#include "combat/line_of_sight.h"
#include "combat/spotting.h"
#include "combat/suppression.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/unit_rules.h"
#include "forces/unit_slots.h"
#include "movement/air_transports.h"
#include "movement/command_contact.h"
#include "movement/counter_battery.h"
#include "movement/obstacles.h"
#include "movement/plotted_missions.h"
#include "movement/retreat_and_rally.h"
#include "movement/suppression_recovery.h"
#include "movement/turn_scoring.h"
#include "movement/ammo_resupply.h"
#include "combat/target_upkeep.h"
#include "core/hex_geometry.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

bool Fit(const UnitRec& u) { return u.status == kStatusReady || u.status == kStatusPinned; }

// Any one of these on a water hex spares the unit, however deep the hex is.
constexpr uint32_t kDryingFlags = kHexWoodenBridge | kHexStoneBridge | kHexStream | kHexSwamp;

bool OnMapTables(int column, int row) { return column >= 0 && column < kMapColumns && row >= 0 && row < kMapRows; }

// True for a unit that stands in water of height -2 or lower with nothing to keep it up.
// Passengers, waiting reinforcements and units off the map are spared, and the column and row are
// checked before gBlock is read.
bool LostInDeepWater(const UnitRec& u, const LocRec& place) {
  if (!u.inPlay || u.swimSpeed != 0 || u.unitClass == kClassHovercraft || u.carrier >= 0 || u.offMapType ||
      u.reinforcementTurn != 0)
    return false;
  if (place.column <= 0 || place.row <= 0 || !OnMapTables(place.column, place.row)) return false;
  if (ClassLocomotionTable[u.unitClass] == kLocomotionAircraft) return false;
  const HexRec& hex = gBlock[place.column][place.row];
  return (hex.flags & kHexWater) && hex.height < -1 && !(hex.flags & kDryingFlags);
}

// Reinforcements that have not arrived stay off the map whatever the turn's
// passes do.
void HoldWaitingReinforcements() {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (u.inPlay && u.men > 0 && !u.offMap && Fit(u) && u.reinforcementTurn > 0) u.offMap = 1;
  }
}

// Each unit has its own marker row, so a new call replaces the old marker instead of adding one.
// Owner 2 is neither side.
void PlaceMarker(int unit, int picture1, int picture2) {
  const int row = WreckRow(unit);
  LocRec& m = gLoc[row];
  m.picture1 = static_cast<int16_t>(picture1);
  m.picture2 = static_cast<int16_t>(picture2);
  m.direction1 = 5;
  m.direction2 = 5;
  m.hidden = 0;
  SetObjectHex(row, gLoc[unit].column, gLoc[unit].row);
  m.ownerSide = 2;
}

// Looks once more for ready and pinned units of both sides. It runs after StartSideTurn, so the
// side about to move counts as not having moved and gets the better chance of finding obstacles.
void FinalSpotting() {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.men == 0 || u.offMap || !Fit(u)) continue;
    SpottingPass(i, 3, 1);
    DetectHiddenObstacles(i);
  }
}

bool InAir(const UnitRec& u) { return u.airborne != 0; }

// The range is exclusive: 4 reaches 3 hexes and 1 covers only the unit's own hex. Hexes with wire
// and mines already found are passed over, and a find is recorded for the hex, not for the side
// that made it.
void FindMines(int unit, int range, int chance) {
  const LocRec& at = gLoc[unit];
  for (int row = kFirstObstacleRow; row <= kLastObstacleRow; ++row) {
    LocRec& m = gLoc[row];
    if (m.column <= 0 || m.row <= 0 || m.ownerSide == at.ownerSide) continue;
    if (!InMapArray(m.column, m.row) || HexDistance(at.column, at.row, m.column, m.row) >= range) continue;
    if (gWire[m.column][m.row] || gMineDetect[m.column][m.row]) continue;
    if (RandomBelow(100) < chance) {
      gMineDetect[m.column][m.row] = 1;
      m.hidden = 0;
    }
  }
}

void FindCharges(int unit, int range, int chance) {
  const UnitRec& u = gUnit[unit];
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& d = gUnit[i];
    if (d.unitClass != kClassDemolition || !d.inPlay || d.status >= kStatusAbandoned || d.side == u.side) continue;
    if (d.reinforcementTurn != 0 || d.offMapType || HexOffMap(gLoc[i].column, gLoc[i].row) || !gLoc[i].hidden)
      continue;
    // Both tests must pass, and the range is again exclusive, so a range of 1 finds only charges
    // on the unit's own hex.
    if (RandomBelow(100) < chance && UnitDistance(unit, i) < range) gLoc[i].hidden = 0;
  }
}

}  // namespace

void PlaceWreckMarkers() {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay) continue;
    const bool fortification = u.unitClass == kClassFortifications;
    const bool gun = ClassKind(u) == kKindGun;
    if (u.status >= kStatusDestroyed && fortification) {
      const int rubble = RandomBelow(2);
      // Gives picture 1448 or 1449, drawn at random.
      PlaceMarker(i, kRubblePicture + rubble, kWreckMarkerPicture);
    } else if (u.status < kStatusAbandoned && (fortification || gun)) {
      ClearObjectHex(WreckRow(i));
    } else if (u.status == kStatusAbandoned && !gun) {
      // A vehicle whose crew is still linked to it shows no marker until the
      // crew is gone or has re-mounted.
      if (u.crewLink < 0)
        PlaceMarker(i, kWreckMarkerPicture, kWreckMarkerPicture);
      else
        ClearObjectHex(WreckRow(i));
    } else if (u.status >= kStatusDestroyed && gun) {
      PlaceMarker(i, kWreckMarkerPicture, kWreckMarkerPicture);
    }
  }
}

void DestroyOverrunAbandoned() {
  const int count = UnitRowLimit();
  // Abandoned vehicles are few: each looks for a ready enemy on its hex.
  for (int b = 0; b < count; ++b) {
    UnitRec& left = gUnit[b];
    if (!left.inPlay || left.status != kStatusAbandoned) continue;
    for (int a = 0; a < count; ++a) {
      const UnitRec& ready = gUnit[a];
      // Only a ready enemy will do; a pinned one on the same hex does not destroy the vehicle.
      if (!ready.inPlay || ready.status != kStatusReady || ready.side == left.side || !SameHex(a, b)) continue;
      if (HexOffMap(gLoc[a].column, gLoc[a].row)) continue;
      left.status = kStatusDestroyed;
      gLoc[b].hidden = 0;
      PlaceWreck(b, kBurningWreckPicture, 3);
      // One enemy is enough, and going on would place the wreck again for the next one.
      break;
    }
  }
}

void ResetFireForTurn(int side) {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side) continue;
    for (int slot = 0; slot < 4; ++slot) {
      const int rate = RateOfFire(i, slot, 1);
      if (u.orderWord == kPlottedBombardment)
        u.shotsThisTurn[slot] = 0;
      else
        u.shotsThisTurn[slot] = static_cast<int8_t>(std::clamp<int>(u.shotsThisTurn[slot], 0, rate) / 2);
    }
    u.fireCount = 0;
    u.hasFired = 0;
  }
  // Clears the leaders of both sides, not just the given one. AttemptRally relies on this to let a
  // leader try again after a failure.
  for (LeaderRec& l : gLeader) l.rallyAttempts = 0;
}

void StartSideTurn(int side) {
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side) continue;
    u.bombardCount = static_cast<uint8_t>(u.bombardCount / 2);
    // Must be taken before hexesMoved is cleared below: it keeps the movement of the last turn.
    u.spotMark = u.hexesMoved;
    const int kind = ClassKind(u);
    // Experience above 50 may let infantry count as not having moved. At 80 the chance is 30 in
    // 100; at 50 or less there is none.
    if (kind == kKindInfantry && RandomBelow(100) < u.experience - 50) u.spotMark = 0;
    // Digging in needs a spotMark of zero, so the roll above can earn it for infantry that did
    // move. This step only sets dugIn and does not clear it.
    if (u.carrier < 0 && u.spotMark == 0) {
      const uint32_t flags = HexFlagsUnder(i);
      if ((kind == kKindInfantry || kind == kKindSupportWeapon) && (flags & kHexInfantryEntrenched)) u.dugIn = 1;
      if (kind != kKindInfantry && kind != kKindSupportWeapon && !InAir(u) && (flags & kHexVehicleEntrenched))
        u.dugIn = 1;
      if (flags & kHexTrench) u.dugIn = 1;
    }
    u.fireMovementCharge = 0;
    u.movementUsed = 0;
    u.computerDone = 0;
    u.hexesMoved = 0;
    u.lastStepDirection = 9;
    // Takes 6 off without passing below zero: 8 becomes 2 and 5 becomes 0.
    u.missionDelay = u.missionDelay < 6 ? 0 : static_cast<uint8_t>(u.missionDelay - 6);
    if (u.offMap && u.status == kStatusRetreating && u.missionDelay == 0) u.status = kStatusReady;
    if (u.unloaded == 1) u.unloaded = 0;
  }
}

// Works out a range and a chance from the unit's type and movement, first for mines and then, for
// units on the ground, for charges. An engineer that has not moved searches for mines at range 4
// and chance 100, then for charges at range 2 and chance 50, or range 1 and chance 25 in a
// vehicle.
void DetectHiddenObstacles(int unit) {
  if (!IsUnitRow(unit)) return;
  const UnitRec& u = gUnit[unit];
  if (InAir(u) && !IsHelicopterClass(u.unitClass)) return;
  const bool engineer = IsEngineer(unit);
  int range, chance;
  if (engineer) {
    if (u.status != kStatusReady) return;
    range = 4;
    chance = 75;
  } else {
    range = 2;
    chance = 25;
    // Other units must pass three rolls before they may search. Suppression of 20 or more always
    // fails the first, and 9 or more men always pass the second.
    if (u.status != kStatusReady || RandomBelow(20) < u.suppression || RandomBelow(10) > u.men ||
        RandomBelow(100) > u.experience)
      return;
  }
  if (u.hexesMoved > 20) return;
  if (u.hexesMoved == 0) chance += 25;
  // Having moved more than 2 hexes cuts an engineer to range 2 and chance 25; from 10 hexes on the
  // chance drops to 8.
  if (u.hexesMoved > 2) {
    range /= 2;
    chance /= 3;
  }
  if (u.hexesMoved >= 10) chance /= 3;
  range = std::max(range, 1);
  chance = std::max(chance, 1);
  FindMines(unit, range, chance);
  // Helicopters get this far and may find mines, but do not look for charges.
  if (InAir(u)) return;
  range = 2;
  chance /= 2;
  if (!engineer) chance = std::min(chance, 15);
  if (u.vehicle) {
    range = 1;
    chance /= 2;
  }
  chance = std::max(chance, 5);
  if (u.hexesMoved > 2) chance = 2;
  if (u.hexesMoved >= 10) {
    chance = 1;
    range = 1;
  }
  FindCharges(unit, range, chance);
}

// Goes over the rows of both sides. Minelet weapons are knocked out slot by slot, except on the
// two off-map minelet classes, which keep theirs.
void TurnEndUnitChecks() {
  const int bound = UnitRowLimit();
  for (int row = 0; row < bound; ++row) {
    UnitRec& u = gUnit[row];
    if (u.unitClass != kClassOffMapMineletMrl && u.unitClass != kClassOffMapMineletArty) {
      for (int s = 0; s < 4; ++s) {
        const int w = u.weapons[s];
        if (w >= 0 && w < kWeaponRows && WeaponTable[w].weaponClass == kWeaponMinelet) u.slotKnockedOut[s] = 1;
      }
    }
    if (LostInDeepWater(u, gLoc[row])) {
      DestroyUnit(row, 1, -1);
      ClearObjectHex(row);
    }
  }
}

// Runs the whole chain for side 0 or 1 and does nothing for other values. Keep the order when
// adding a pass, since many of them read what an earlier one wrote.
void EndSideTurn(int side) {
  if (side != 0 && side != 1) return;
  const int other = 1 - side;
  HoldWaitingReinforcements();
  Present().BattleLayout();
  FlyAirTransports(side);
  LandingResults(side);
  CursorMarkOff = 1;
  // Comes before surrender and retreat, so those passes see the suppression that is left after
  // recovery.
  RecoverSuppression(side);
  DestroyOverrunAbandoned();
  PlaceWreckMarkers();
  TurnEndUnitChecks();
  if (gScenario.CurrentTurn > 2) ThinAndDriftSmoke();
  LandPlottedMissions(other);
  CounterBatteryFire(side);
  SurrenderRoutedUnits(side);
  RetreatUnits(side, -1);
  ClearMines(side);
  ClearDragonTeeth(side);
  ClearWire(side);
  EngineerDemolitions(side);
  UpdateCommandContact(side);
  ResupplyAmmo(side);
  TurnScoring(side);
  // The moved side's shots are capped for the enemy's turn; what it spends there is halved by
  // ResetFireForTurn when that turn ends.
  CapShotsForEnemyTurn(side);
  ResetFireForTurn(other);
  StartSideTurn(other);
  FinalSpotting();
  CursorMarkOff = 0;
}
