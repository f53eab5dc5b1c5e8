/*
 * Gives computer units their movement orders: pairing transports with infantry, mounting and
 * unloading, advancing, charging, boarding barges, flying troops in, looking around and setting
 * off demolitions. PairTransports writes a link into both units of a pair and TransportOrders acts
 * on it, so pairing has to come first. Destinations come from the order word or from
 * ChooseUnitObjective, whose answers above 20 must not index the victory hex tables. After many of
 * these walks HaltFlag is set, and MoveTowardsTarget and ChargeEnemy leave a halted unit alone.
 */
#include "ai/unit_orders.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "movement/computer_common.h"
#include "ai/deploy_helpers.h"
#include "combat/enemy_searches.h"
#include "ai/tables.h"
#include "ai/target_choice.h"
#include "ai/transport_moves.h"
#include "combat/assault.h"
#include "combat/fire_command.h"
#include "combat/rate_of_fire.h"
#include "combat/line_of_sight.h"
#include "combat/missile_attack.h"
#include "combat/spotting.h"
#include "combat/weapon_rules.h"
#include "core/presenter.h"
#include "forces/passengers.h"
#include "forces/unit_slots.h"
#include "movement/tables.h"
#include "movement/entry_cost.h"
#include "movement/move_unit.h"
#include "movement/support_fire.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

// Bounds every walk of a unit: no unit has movement for more hexes.
constexpr int kWalkLimit = 255;

// Moves the unit towards the hex while it moves, at most `limit` hexes.
void WalkTowards(int unit, int16_t column, int16_t row, int forced, int limit = kWalkLimit) {
  // Apart from the limit, a zero from MoveUnitIntoHex is the only stop. A caller that goes on to
  // fire has to check the unit's status itself, as ChargeEnemy does.
  for (int i = 0; i < limit; ++i)
    if (!MoveUnitIntoHex(column, row, unit, 1, 1, forced, 0)) return;
}

bool IsMotorcycleInfantry(int c) {
  return Among(c, {kClassMotorcycle, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf});
}
bool SkipsPairing(int c) {
  return Among(c, {kClassSpArtillery, kClassSpFlak, kClassSpMortar, kClassLightSpaaVehicle, kClassSpHowitzer,
                   kClassLightSpMortar, kClassSpRocketLauncher, kClassAaTruck, kClassRocketApc});
}
// These classes are refused only when it comes to loading. Pairing bars just the motorcycles among
// them, so the others can still have a partner to keep company with.
bool NeverRidesClass(int c) {
  return Among(
      c, {kClassCavalry, kClassSniper, kClassMotorcycle, kClassForwardObserver, kClassParaSniper, kClassCommandoSniper,
          kClassCavalryScouts, kClassSkiSniper, kClassMotorcycleLightInf, kClassMotorcycleHeavyInf, kClassParaFo,
          kClassGuerrillaSniper, kClassMarineSniper, kClassMarineFo, kClassRangerSniper});
}

// What one unit asks of itself and of a partner in PairTransports; wanted
// kind -1 when the unit takes no part.
struct PairingNeeds {
  int wantedKind;
  // Exclusive bound: 1 admits only status 0, and 2 admits status 0 and 1.
  int partnerStatusBelow;
};
PairingNeeds PairingNeedsOf(const UnitRec& u) {
  const int kind = KindOf(u);
  const int loco = LocomotionOf(u);
  // On a wide river map, a carrier whose barge state is 0 takes no part in pairing.
  if ((gWideRiver && kind == kKindCarrier && BargeState(u) == 0) || loco == kLocomotionAircraft) return {-1, 0};
  if (kind != kKindCarrier && kind != kKindInfantry) return {-1, 0};
  if (IsMotorcycleInfantry(u.unitClass) || SkipsPairing(u.unitClass) || CarriesPassenger(u)) return {-1, 0};
  // Locomotion, not kind, decides who looks for whom. The unit with locomotion may itself be in
  // any status short of retreating but wants infantry in the best status; the one without must be
  // ready and accepts a slightly worse carrier.
  if (loco > 0) return u.status < kStatusRetreating ? PairingNeeds{kKindInfantry, 1} : PairingNeeds{-1, 0};
  return u.status == kStatusReady ? PairingNeeds{kKindCarrier, 2} : PairingNeeds{-1, 0};
}

bool FitPartner(int partner, int side, int kind, int statusBelow) {
  if (!InUnitTable(partner)) return false;
  const UnitRec& p = gUnit[partner];
  return p.inPlay && p.side == side && KindOf(p) == kind && p.status < statusBelow;
}

int DistanceToTarget(int unit) {
  const int t = gUnit[unit].orderWord;
  // Without a unit as target the answer is kNoEnemyNear, so callers can compare distances without
  // a separate case.
  return IsUnitTarget(t) ? UnitDistance(unit, t) : kNoEnemyNear;
}

bool OffTheMap(int unit) { return gLoc[unit].column < 1 || gLoc[unit].row < 1; }

bool TransportOrdersApply(int unit, int partner) {
  const UnitRec& u = gUnit[unit];
  if (NearestHexMarkerOnWay(unit) < 6) return false;
  if (!InUnitTable(partner) || !gUnit[partner].inPlay) return false;
  const UnitRec& p = gUnit[partner];
  if (LocomotionOf(u) == kLocomotionAircraft || LocomotionOf(p) == kLocomotionAircraft) return false;
  if (gWideRiver && KindOf(u) == kKindCarrier) return false;
  if (OffTheMap(unit) || OffTheMap(partner)) return false;
  // Both partners must be able to move: one that has no speed, is suppressed above 5 or is worse
  // than pinned cancels the transport orders of the pair, unloading included.
  for (const UnitRec* x : {&u, &p})
    if (x->speed == 0 || x->suppression > 5 || x->status > kStatusPinned) return false;
  return true;
}

// The victory hex's place, or the far column of the unit's row.
void ObjectiveOrFarColumn(int unit, int objective, int16_t* column, int16_t* row) {
  // kNoObjective and kUseGoalHex both fail this test and lead to the far column.
  if (objective < 21) {
    *column = gScenario.VictoryHexColumn[objective];
    *row = gScenario.VictoryHexRow[objective];
    return;
  }
  *column = static_cast<int16_t>(HomeEdgeOf(gUnit[unit].side) == 1 ? 3 : 97);
  *row = gLoc[unit].row;
}

// The hull (and, with a turret, the turret) of the unit's place pointed in
// a direction.
void PointUnit(int unit, int16_t direction, bool turret) {
  // The direction and the bearing describe the same facing in two records and have to change
  // together.
  gLoc[unit].direction1 = direction;
  gUnit[unit].hullFacing = DirectionBearing(direction);
  if (!turret) return;
  gLoc[unit].direction2 = direction;
  gUnit[unit].turretFacing = DirectionBearing(direction);
}

void RestoreFacing(int unit, int16_t hull, int16_t turret) {
  gLoc[unit].direction1 = hull;
  gLoc[unit].direction2 = turret;
  gUnit[unit].hullFacing = DirectionBearing(hull);
  // A turret direction outside 0 to 5 has no bearing of its own, so the turret takes the hull's,
  // while direction2 keeps the stored value.
  gUnit[unit].turretFacing = DirectionBearing(turret >= 0 && turret < 6 ? turret : hull);
}

bool LooksAround(int unit, int side) {
  const UnitRec& u = gUnit[unit];
  if (!u.inPlay || u.side != side || u.formation >= kFormationRows || gFormCon[u.formation] != 1) return false;
  if (IsTurnStrikeAircraftClass(u.unitClass) || IsTransportOrLightAircraftClass(u.unitClass)) return false;
  if (u.offMap || u.status >= kStatusRetreating || IsCarried(u) || u.orderWord >= kOrderBombard) return false;
  // Suppression acts as the chance to look around: at 21 the draw must be below 21 out of 105,
  // about one time in five, and at 0 the unit does not look.
  return RandomBelow(105) < u.suppression;
}

// A landing barge the vehicle may still head for.
bool BargeStillOpen(int barge) {
  if (!InUnitTable(barge)) return false;
  // The unit table can change between calls, so a remembered barge is checked again for status,
  // movement and a free place before it is trusted.
  const UnitRec& b = gUnit[barge];
  return b.inPlay && b.unitClass == kClassLandingBarge && b.status <= kStatusPinned &&
         (b.swimSpeed > 0 || b.speed > 0) && !CarriesPassenger(b);
}

// A hex near the objective where troops may get out: no trees, stream,
// water or buildings; the last try after 50.
void DropZoneNear(const AiHexRec& objective, int16_t* column, int16_t* row) {
  constexpr uint32_t kNoLanding = kHexTrees | kHexStream | kHexWater | kHexStoneBuilding | kHexWoodenBuilding;
  for (int tries = 0; tries < 50; ++tries) {
    // The difference of two draws favours hexes close to the objective over those at the edge of
    // the zone. Separate statements keep the order of the draws fixed.
    const int c1 = RandomBelow(6);
    const int c2 = RandomBelow(6);
    *column = static_cast<int16_t>(std::clamp(objective.column + c1 - c2, 5, std::max(5, gMaxX - 5)));
    const int r1 = RandomBelow(6);
    const int r2 = RandomBelow(6);
    *row = static_cast<int16_t>(std::clamp(objective.row + r1 - r2, 5, std::max(5, gMaxY - 5)));
    if (!(gBlock[*column][*row].flags & kNoLanding)) return;
  }
}

}  // namespace

void AnnounceUnitOrder(int unit, const char* format, ...) {
  // Messages appear only when the computer plays both sides; otherwise the call does nothing, so
  // callers need no test.
  if (PlayerControl != kControlBothComputer || !InUnitTable(unit)) return;
  char text[160];
  va_list args;
  va_start(args, format);
  // The text is cut to fit the buffer. As with printf, the arguments must match the format.
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  const LocRec& p = PlaceOf(unit);
  Present().CentreOn(p.column, p.row, true, ViewSide);
  Present().ClearPane(PresenterPane::kMessage, 0);
  Present().PlainLine(MessageSpot::kMsgUnitStatus, text, true);
  Present().Pause(PauseName::kPauseBattleSpeed);
}

void PairTransports(int side) {
  if (!IsComputerSide(side) || gScenario.Mission[side == 1 ? 1 : 0] > kMissionAdvance) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side) continue;
    const PairingNeeds needs = PairingNeedsOf(u);
    if (needs.wantedKind < 0) {
      // Only this unit's link is cleared; the other unit's link is judged at its own row.
      SetTransportPartner(u, -1);
      continue;
    }
    const int partner = TransportPartner(u);
    // A pair that still fits is kept, even if a nearer partner has turned up. The partner must
    // have speed for this, a test the search below does not make.
    if (FitPartner(partner, side, needs.wantedKind, needs.partnerStatusBelow) && gUnit[partner].speed > 0) continue;
    SetTransportPartner(u, -1);
    int best = -1, bestDistance = kNoEnemyNear + 1;
    for (int j = 0; j < count; ++j) {
      const UnitRec& c = gUnit[j];
      if (j == i || !FitPartner(j, side, needs.wantedKind, needs.partnerStatusBelow)) continue;
      // Passing over units that already have a partner keeps pairs one to one.
      if (IsMotorcycleInfantry(c.unitClass) || TransportPartner(gUnit[j]) >= 0) continue;
      const int d = UnitDistance(i, j);
      if (d < bestDistance) {
        bestDistance = d;
        best = j;
      }
    }
    if (best < 0) continue;
    // Both ends are written at once, so when the loop reaches the partner's row it finds a valid
    // link and does not search again.
    SetTransportPartner(u, best);
    SetTransportPartner(gUnit[best], i);
  }
}

void TransportOrders(int unit) {
  if (!InUnitTable(unit)) return;
  UnitRec& u = gUnit[unit];
  const int partner = TransportPartner(u);
  // The view side changes before the orders are found to apply, so it follows the unit even when
  // nothing else happens.
  if (PlayerControl == kControlBothComputer) ViewSide = static_cast<uint8_t>(u.side == 1 ? 1 : 0);
  if (!TransportOrdersApply(unit, partner)) return;
  UnitRec& p = gUnit[partner];
  const int kind = KindOf(u);
  const int dNear = NearestEnemy(unit);
  const int dUP = UnitDistance(partner, unit);
  const int seen = NearestSeenEnemy(unit);
  const int dT = DistanceToTarget(unit);
  // Unload under threat.
  const int threat = RandomBelow(9) + 4;
  if ((threat > dNear || u.speed == 0) && CarriesPassenger(u)) {
    // Taken before unloading, because the link to the passenger may be gone when the message needs
    // its name.
    const int passenger = u.nextPassenger;
    UnloadPassengers(unit, false, 0, 0, 0);
    AnnounceUnitOrder(unit, "%.15s unloads %.15s", u.name, gUnit[passenger].name);
    // Unloading has to come first, since WithdrawTransport ignores a transport that still carries
    // someone.
    if (u.speed > 0 && (kind == kKindCarrier || kind == kKindSoftTransport)) WithdrawTransport(unit, 1);
    // Unloading costs one movement point, held at 255 because the field is a byte.
    u.movementUsed = static_cast<uint8_t>(std::min(255, u.movementUsed + 1));
    // With no unit in the undo record, the move made before unloading can no longer be taken back.
    UndoMoveRecord.UndoUnit = -1;
    return;
  }
  // A straight run for the objective.
  if ((kind == kKindCarrier && CarriesPassenger(u) && dNear > 12 && gScenario.CurrentTurn > 2) ||
      Among(u.unitClass, {kClassArmouredCar, kClassLightTank, kClassScoutVehicle}) ||
      (u.unitClass == kClassHeavyArmouredCar && seen == 0)) {
    int16_t column = 0, row = 0;
    ObjectiveOrFarColumn(unit, ChooseUnitObjective(unit), &column, &row);
    WalkTowards(unit, column, row, 0);
    HaltFlag(u) = 1;
    return;
  }
  // Taking the infantry aboard on a shared hex, well away from the enemy.
  NearestSeenEnemy(partner);
  const int dTP = DistanceToTarget(partner);
  // Both must stand on one hex unmoved this turn, with no enemy within 15 hexes and neither one's
  // target within 8.
  if (dUP == 0 && dNear > 15 && dTP > 8 && dT > 8 && u.movementUsed == 0 && p.movementUsed == 0) {
    if (KindOf(p) == kKindInfantry && !NeverRidesClass(p.unitClass) && DismountedMark(p) == 0 &&
        IsCarrierLoadClass(u.unitClass)) {
      LoadPassenger(unit, partner);
      AnnounceUnitOrder(unit, "%.15s loads onto %.15s", p.name, u.name);
    }
    // This return also covers a pair that may not load, so on a shared hex it gets no further
    // order from this call.
    return;
  }
  // Keeping together on the way to the objective.
  const int objective = ChooseUnitObjective(KindOf(p) == kKindInfantry ? partner : unit);
  // Answers of 222 and 223 stop here, before they could index the victory hex tables.
  if (objective >= 99) return;
  const int16_t vc = gScenario.VictoryHexColumn[objective], vr = gScenario.VictoryHexRow[objective];
  const int dPV = HexDistance(gLoc[partner].column, gLoc[partner].row, vc, vr);
  const int dUV = HexDistance(gLoc[unit].column, gLoc[unit].row, vc, vr);
  // In the first half of the game, a carrier level with its partner or ahead of it waits: at 10
  // hexes from the objective with the partner at 12, it halts.
  if (kind <= kKindCarrier && dUV <= dPV && gScenario.CurrentTurn < TurnLength() * 0.5 &&
      u.unitClass != kClassParatroopTransport) {
    HaltFlag(u) = 1;
    return;
  }
  if ((kind == kKindInfantry && dUV > dPV + 1 && u.hexesMoved == 0) || u.unitClass == kClassParatroopTransport) {
    // The partner is halted so that it stays where the unit is heading. Infantry closes up only
    // when at least 2 hexes farther from the objective: 14 against 12 moves, 13 against 12 does
    // not.
    HaltFlag(p) = 1;
    AnnounceUnitOrder(unit, "%.15s moving towards %.15s", u.name, p.name);
    WalkTowards(unit, gLoc[partner].column, gLoc[partner].row, 0);
  }
}

void MoveTowardsTarget(int unit) {
  if (!InUnitTable(unit)) return;
  UnitRec& u = gUnit[unit];
  if (u.status != kStatusReady || HaltFlag(u)) return;
  int16_t column = 0, row = 0;
  if (IsUnitTarget(u.orderWord) && AreEnemies(unit, u.orderWord)) {
    const LocRec& t = PlaceOf(u.orderWord);
    column = t.column;
    row = t.row;
    AnnounceUnitOrder(unit, "%.15s moving towards TARGET", u.name);
  } else {
    const int objective = ChooseUnitObjective(unit);
    // Leaving here does not set HaltFlag, so the unit stays free for another order.
    if (objective >= 99) return;
    column = gScenario.VictoryHexColumn[objective];
    row = gScenario.VictoryHexRow[objective];
  }
  // The advance is made in bounds of up to 3 hexes, and the halt afterwards keeps a second call
  // from adding another.
  WalkTowards(unit, column, row, 1, 3);
  HaltFlag(u) = 1;
}

void ChargeEnemy(int unit) {
  if (!InUnitTable(unit)) return;
  UnitRec& u = gUnit[unit];
  if (RateOfFire(unit, 0, 0) < 99 || u.status != kStatusReady || u.orderWord > kOrderUnitLimit) return;
  if (HaltFlag(u) || u.speed == 0 || KindOf(u) != kKindInfantry) return;
  const int d = NearestEnemy(unit);
  const int seen = NearestSeenEnemy(unit);
  if (d >= 99 || seen <= 0 || !InUnitTable(FocusUnit)) return;
  // Copied to a local so that the charge keeps its enemy even if the walk changes the global.
  const int enemy = FocusUnit;
  const UnitRec& e = gUnit[enemy];
  // Guns and the missile air defences count as unable to fire at a charge.
  const int rE =
      KindOf(e) == kKindGun || e.unitClass == kClassSpSam || e.unitClass == kClassAreaSam ? 0 : RateOfFire(enemy, 0, 0);
  // A charge needs an enemy within 4 hexes that is not hidden and counts as unable to fire.
  if (rE > 0 || d > 4 || IsHiddenUnit(enemy)) return;
  const LocRec& place = PlaceOf(enemy);
  // Against an armoured enemy the goal is the hex behind it: three steps round from its facing, so
  // facing 1 gives 4, and facing 5 gives 8, which wraps to 2.
  int16_t column = place.column, row = place.row;
  if (KindOf(e) == kKindArmoured)
    HexStep(WrapDirection(static_cast<int16_t>(gLoc[enemy].direction1 + 3)), 1, column, row, &column, &row);
  AnnounceUnitOrder(unit, "%.15s charging towards %.15s", u.name, e.name);
  WalkTowards(unit, column, row, 0);
  HaltFlag(u) = 1;
  // The walk may have changed the unit's status; a pinned unit still attacks, a worse one does
  // not.
  if (u.status > kStatusPinned) return;
  u.orderWord = static_cast<int16_t>(enemy);
  // AreaFireMode is global and has to be set back right after this one attack.
  AreaFireMode = 1;
  FireAtTarget(unit, -1);
  AreaFireMode = 0;
}

bool OpenRowToObjective(int unit) {
  if (!InUnitTable(unit)) return false;
  const int loco = LocomotionOf(gUnit[unit]);
  if (loco == 4 || loco == 5) return true;
  if (loco == 3 && gWideRiver) return false;
  const int objective = ChooseUnitObjective(unit);
  if (objective >= 99) return false;
  const int16_t row = gLoc[unit].row;
  const int c1 = std::min<int>(gLoc[unit].column, gScenario.VictoryHexColumn[objective]);
  const int c2 = std::max<int>(gLoc[unit].column, gScenario.VictoryHexColumn[objective]);
  // Less than 5 columns of difference is no open run. The scan below covers the unit's own row
  // from the lower column and allows a cost of 3 at first, one more per hex, up to 8: a cost of 5
  // fails on the second hex but passes on the third.
  if (c2 - c1 < 5) return false;
  for (int column = c1, k = 0; column < c2; ++column, k = std::min(k + 1, 5))
    if (HexEntryCost(static_cast<int16_t>(column), row, unit, 1) > k + 3) return false;
  return true;
}

int LoadOntoBarge(int unit) {
  if (!InUnitTable(unit)) return 0;
  UnitRec& u = gUnit[unit];
  // Zero means no barge has been chosen yet.
  int choice = BargeChoice(u);
  if (choice > 0 && !BargeStillOpen(choice)) {
    BargeChoice(u) = 0;
    choice = 0;
  }
  int candidate = -1, candidateValue = 0;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& b = gUnit[i];
    if (!b.inPlay || b.side != u.side || b.status >= kStatusRouted) continue;
    const bool barge = b.unitClass == kClassLandingBarge;
    if (!barge && !(b.unitClass == kClassBargeCarrier && BargeState(b) == 1)) continue;
    int d = UnitDistance(unit, i);
    // The remembered barge counts as no more than 2 hexes away, so the unit sticks with it unless
    // another is clearly better. It cannot pass the boarding test below by this alone.
    if (i == choice) d = std::min(d, 2);
    // The surcharge makes a barge carrier a last resort and also keeps it from passing the
    // boarding test.
    if (!barge) d += 25;
    if (!CarriesPassenger(b) && d < 2) {
      // A refused loading ends the search just as a successful one does; only success changes the
      // barge state.
      if (LoadPassenger(i, unit) >= 0) {
        BargeState(u) = 2;
        if (PlayerControl == kControlBothComputer) {
          char text[40];
          std::snprintf(text, sizeof text, "%.15s loads onto BARGE !!!", u.name);
          Present().ClearPane(PresenterPane::kMessage, 0);
          Present().PlainLine(MessageSpot::kMsgBargeLoad, text, false);
        }
      }
      return 0;
    }
    // On a barge, BargeChoice counts the units that have picked it, while on the boarding unit it
    // holds the barge's row. A barge 5 hexes away with 3 takers scores 8 and loses to a free one
    // at 7.
    const int value = d + BargeChoice(b);
    if (candidate < 0 || value < candidateValue) {
      candidate = i;
      candidateValue = value;
    }
  }
  // The choice is a byte: a barge beyond row 255 is headed for without
  // being remembered.
  if (candidate > 0 && candidate != choice && candidate < 256) {
    BargeChoice(gUnit[candidate]) = static_cast<uint8_t>(std::min(255, BargeChoice(gUnit[candidate]) + 1));
    BargeChoice(u) = static_cast<uint8_t>(candidate);
  }
  // The result is the row of the barge to head for, with 0 for none.
  return std::max(candidate, 0);
}

void HelicopterTransportMove(int unit) {
  if (!InUnitTable(unit)) return;
  UnitRec& u = gUnit[unit];
  const int side = u.side == 1 ? 1 : 0;
  if (!IsComputerSide(side)) return;
  // A column or row below 1 means the side has no objective hex yet.
  if (AiObjectiveHex[side].column < 1 || AiObjectiveHex[side].row < 1) PickObjectiveHex(side);
  int16_t column = 0, row = 0;
  if (!CarriesPassenger(u)) {
    // An empty helicopter flies back to the strip near its home edge, to a random row.
    column = static_cast<int16_t>(HomeEdgeOf(side) == 0 ? 5 : gMaxX - 5);
    row = static_cast<int16_t>(RandomBelow(static_cast<int16_t>(gMaxY - 10)) + 5);
  } else {
    DropZoneNear(AiObjectiveHex[side], &column, &row);
  }
  WalkTowards(unit, column, row, 1);
  // Troops get out only within 3 hexes of the drop hex; otherwise they stay aboard, and the next
  // call draws a new drop hex.
  if (!CarriesPassenger(u) || HexDistance(gLoc[unit].column, gLoc[unit].row, column, row) > 3) return;
  const int r = UnloadPassengers(unit, true, 0, 0, 0);
  // If the troops could not be set down, the helicopter skips the evasive move as well.
  if (r == -3 || CarriesPassenger(u)) return;
  // An unarmed helicopter that has set its troops down has done its work.
  if (!HelicopterHasStrikeWeapon(unit) && u.damage == 0) u.damage = 1;
  TakeEvasiveAction(unit);
}

void LookAround(int side) {
  if (!IsComputerSide(side)) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    if (!LooksAround(i, side)) continue;
    UnitRec& u = gUnit[i];
    // Saved now, because the full turn below overwrites both directions and leaves the unit facing
    // direction 5.
    const int16_t hull = gLoc[i].direction1, turret = gLoc[i].direction2;
    const int16_t kept = u.orderWord;
    // Experience is the chance of a full turn through all six directions, made only with an enemy
    // within 6 hexes.
    if (RandomBelow(125) < u.experience && NearestEnemy(i) < 7) {
      for (int16_t d = 0; d < 6; ++d) {
        PointUnit(i, d, gLoc[i].picture2 != -1);
        SpottingPass(i, 3, 0);
      }
    }
    int16_t enemy = -1;
    if (NearestVisibleEnemy(i, &enemy) < 50) {
      SpottingPass(i, 3, 0);
      // A unit that already has an order keeps it; the sighted enemy becomes the target only when
      // the order word is negative and there is a line of sight.
      if (u.orderWord < 0 && LineOfSight(i, enemy, SightRange(i)) < 999) u.orderWord = enemy;
    }
    // A new target keeps the unit looking where it looked last; otherwise it
    // turns back.
    if (!(IsUnitTarget(u.orderWord) && u.orderWord != kept)) RestoreFacing(i, hull, turret);
  }
}

int DemolitionValue(int object) {
  if (!InUnitTable(object)) return 0;
  int v = 0;
  const int count = UnitRowLimit();
  // The loop ends once the value reaches 90, since the result is cut there anyway.
  for (int i = 0; i < count && v < 90; ++i) {
    const UnitRec& e = gUnit[i];
    if (!e.inPlay || !AreEnemies(object, i) || gLoc[i].hidden || e.offMapType || e.airborne) continue;
    // Only enemies on the same or an adjacent hex count; those retreating still do, those in a
    // worse state do not.
    if (e.status > kStatusRetreating || UnitDistance(object, i) >= 2) continue;
    // The first enemy lifts the value to 30 and each adds its men: squads of 10 and 8 give 40,
    // then 48. A soft target counts its men four times, so a single one with 10 men gives 70.
    v = std::max(v, 30) + e.men;
    if (IsEngineer(i)) v = 90;
    if (IsSoftTarget(i)) v += 3 * e.men;
  }
  return std::min(v, 90);
}

void DetonateDemolitions(int side) {
  if (!IsComputerSide(side) || gScenario.CurrentTurn < 1) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.unitClass != kClassDemolition || u.offMap) continue;
    // Without a radio and a command link the value is 0 and the charge does not go off.
    const int v = u.radio != 0 && u.commandLink > 0 ? DemolitionValue(i) : 0;
    // The value serves as a percentage: at 40, draws below 40 out of 100 set off the charge.
    if (v > 0 && RandomBelow(100) < v) FireAtTarget(i, -1);
  }
}
