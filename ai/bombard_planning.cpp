/*
 * Plans a computer side's indirect fire from the shared unit, location and scenario tables.
 * EarlyTurnOrders gives way to ObjectiveDefenceFire when that plots a mission, and otherwise plots
 * smoke for mortars picked by draw. ChooseBombardTarget serves one spotter: it filters and scores
 * the enemies, then hands the best one's hex, or a fallback hex, to SetBombardTarget.
 * ShiftSideBombards works later on the missions stored in the units, re-aiming or cancelling them.
 * Many rules take random draws, so moving a draw ahead of or behind a test changes the results
 * that follow.
 */
#include "ai/bombard_planning.h"

#include <algorithm>

#include "movement/computer_common.h"
#include "movement/bombard_marks.h"
#include "ai/tables.h"
#include "combat/target_weights.h"
#include "combat/line_of_sight.h"
#include "combat/tables.h"
#include "forces/unit_slots.h"
#include "terrain/streams_roads.h"
#include "movement/support_fire.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

namespace {

constexpr uint32_t kRoadOrBridge = kHexSecondaryRoad | kHexPavedRoad | kHexWoodenBridge | kHexStoneBridge;
constexpr uint32_t kBridge = kHexWoodenBridge | kHexStoneBridge;

// Answers 0 outside the map array, so callers can test flag bits without a bounds check of their
// own.
uint32_t FlagsAt(int column, int row) { return InMapArray(column, row) ? gBlock[column][row].flags : 0; }

// The score of an enemy as a bombard target of the spotter; -1 none.
int BombardScore(int spotter, int target, int airCount) {
  const UnitRec& v = gUnit[target];
  const int d = UnitDistance(spotter, target);
  const NearbyWeights nearby = NearbyUnitWeights(spotter, target);
  const int nOwn = nearby.own;
  const int nEnemy = nearby.others;
  const int loco = LocomotionOf(v);
  const int c = v.unitClass;
  const bool seen = gLosList[spotter][target] == 1;
  // Targets of locomotion 0 or 1 are scored by men and multiplied up. At 2 hexes or less, or as a
  // fortification, such a target fits neither branch and ends at -1.
  if (loco <= 1 && d > 2 && c != kClassFortifications) {
    // Factors stack. Ten men of kClassInfantry with fireControl below 5, seen, pinned or better,
    // with no own weight and an enemy weight of 3 near, give 10 * 6 * 6 * 4 * 7 = 10080.
    int s = v.men;
    if (Among(
            c,
            {kClassInfAt,         kClassAreaSam,   kClassSpAtgm,          kClassInfantrySam,     kClassSpSam,
             kClassBargeCarrier,  kClassHq,        kClassAmmoCarrier,     kClassFoVehicle,       kClassForwardObserver,
             kClassLightSpAtgm,   kClassParaInfAt, kClassCommandoInfAt,   kClassSkiInfAt,        kClassLightHelicopter,
             kClassInfAtgm,       kClassParaAtgm,  kClassRecoillessRifle, kClassParaRcl,         kClassHeavyInfAtgm,
             kClassParaHyInfAtgm, kClassParaFo,    kClassMarineFo,        kClassMarineInfantryAt}))
      s *= 25;
    // This list is tested apart from the one above, so a class in both gets both factors:
    // kClassMarineInfantryAt is multiplied by 25 * 6 = 150.
    if (Among(c, {kClassInfantry, kClassCavalry, kClassMachinegun, kClassAntiTankGun, kClassEngineer,
                  kClassHeavyInfantry, kClassLightInfantry, kClassParaMgSection, kClassCavalryScouts,
                  kClassAirmobileHvyInfantry, kClassAirmobileRifleSquad, kClassMercenaries, kClassMarineHeavyInfantry,
                  kClassMarineScout, kClassMarineInfantryAt, kClassMachinegunTeam}) ||
        (c >= kClassMediumInfantry && c <= kClassParatroopScouts) ||
        (c >= kClassWagon && c <= kClassLegionSupportWpns) || (c >= kClassPioneers && c <= kClassCommandoSniper) ||
        (c >= kClassReserveInfantry && c <= kClassSkiPioneers) ||
        (c >= kClassSkiScouts && c <= kClassAirmobileEngineer) || (c >= kClassHeavyMg && c <= kClassHvyBicycleSquad) ||
        (c >= kClassMilitia && c <= kClassEngineerSupportSquad) ||
        (c >= kClassCoinInfantrySquad && c <= kClassCoinScout) ||
        (c >= kClassGuerrillaInfSquad && c <= kClassGuerrillaScout) ||
        (c >= kClassRangerLtInfSquad && c <= kClassRangerPioneer))
      s *= 6;
    if ((c >= kClassApcWheeled && c <= kClassHeavyTruck) || (c >= kClassHeavyApc && c <= kClassGunApc127) ||
        (c >= kClassMrvIfv && c <= kClassHovercraft) ||
        Among(c, {kClassSpHowitzer, kClassImprovisedApc, kClassHeavyTransporter, kClassSnowVehicle, kClassMrvApc,
                  kClassLightMrvApc, kClassHeavyMrvApc, kClassRocketApc, kClassApc}) ||
        v.fireControl >= 5)
      s *= 3;
    // Throws away the men and class factors; the seen and status factors below still apply, so a
    // crew reaches at most 24 before the nearby weights.
    if (c == kClassCrew) s = 1;
    if (seen) s *= 6;
    if (v.status <= kStatusPinned) s *= 4;
    // With own weight near the target, the enemy weight must be more than double it: own 2 and
    // enemy 5 give s * 3, while own 2 and enemy 4 give -1.
    if (nOwn == 0) return s * (nEnemy + 4);
    if (nEnemy > 2 * nOwn) return s * (nEnemy - nOwn);
    return -1;
  }
  if (loco >= 2 && loco <= 6 && v.status < kStatusRetreating) {
    // The draw from 1 to 3 is taken just for armour[6][0] of 1 or less, so two spotters may rate
    // the same vehicle differently.
    int base = v.armour[6][0] > 1 ? 2 : RandomBelow(3) + 1;
    if (seen) base *= 4;
    int s = base + nEnemy - nOwn;
    // Strike aircraft raise the stakes both ways. With s = 13, enemy weight 5 and no own weight
    // the result is (13 + 5) * 20 * 4 = 1440; with s = 11 and own weight 2 it is (11 + 5 - 20) *
    // 20 = -80, which is not chosen.
    if (airCount > 0) {
      s = (s + nEnemy - 10 * nOwn) * airCount;
      if (nOwn == 0) s *= 4;
    }
    if (Among(c, {kClassInfAt, kClassAreaSam, kClassSpAtgm, kClassSpArtillery, kClassSpFlak, kClassSpMortar,
                  kClassBargeCarrier, kClassAmmoCarrier, kClassFoVehicle, kClassLightSpMortar, kClassImprovisedApc,
                  kClassSpRocketLauncher, kClassHeavyTransporter, kClassAaTruck, kClassLightHelicopter, kClassInfAtgm,
                  kClassParaAtgm, kClassRecoillessRifle, kClassParaRcl, kClassHeavyInfAtgm, kClassParaHyInfAtgm,
                  kClassMrvApc, kClassLightMrvApc, kClassHeavyMrvApc, kClassRocketApc, kClassApc}) ||
        (c >= kClassApcWheeled && c <= kClassSpSam) || (c >= kClassHeavyApc && c <= kClassSpHowitzer) ||
        (c >= kClassMrvIfv && c <= kClassHovercraft))
      s *= 6;
    return s;
  }
  return -1;
}

// The filter run before scoring. Sides are compared through ownerSide of the two places, not
// through the units' own side field.
bool IsBombardCandidate(int spotter, int target) {
  const UnitRec& v = gUnit[target];
  const LocRec& p = gLoc[target];
  if (!v.inPlay || p.ownerSide == gLoc[spotter].ownerSide) return false;
  // The outermost ring of hexes is left out, as are units in retreat, units that moved 5 hexes or
  // more and units with a bombardCount.
  if (p.column <= 0 || p.column >= gMaxX - 1 || p.row <= 0 || p.row >= gMaxY - 1) return false;
  if (v.status >= kStatusRetreating || v.hexesMoved >= 5 || v.bombardCount != 0) return false;
  return p.hidden == 0 || v.spotMark > 0;
}

// The column of the fallback bombardment when the side holds every victory
// hex: nearer the middle of the map as the battle goes on.
int FallbackColumn(int homeEdge) {
  const int turn = gScenario.CurrentTurn;
  // Home edge 1 gives columns 33 to 38 up to turn 2, 40 to 45 up to turn 5 and 45 to 50 later;
  // home edge 0 gives 66 down to 63, 60 to 55 and 55 to 50.
  const int r = RandomBelow(turn <= 2 && homeEdge == 0 ? 4 : 6);
  if (turn <= 2) return homeEdge == 1 ? r + 33 : 66 - r;
  if (turn <= 5) return homeEdge == 1 ? r + 40 : 60 - r;
  return homeEdge == 1 ? r + 45 : 55 - r;
}

// A victory hex the side does not hold: an enemy or empty entry taken at
// once one time in twelve, a neutral one in the enemy half one time in six or
// early in the battle; else the last one met. -1 when the side holds all.
int FallbackVictoryHex(int side, int homeEdge) {
  int chosen = -1;
  for (int i = 0; i < 21; ++i) {
    const int owner = gScenario.VictoryHexOwner[i];
    if (owner == side) continue;
    // Stored before the draws, so a loop that runs to its end without a break still answers with
    // the last hex not held.
    chosen = i;
    if (owner != 2) {
      if (RandomBelow(12) == 1) break;
      continue;
    }
    const int column = gScenario.VictoryHexColumn[i];
    // Column 50 itself counts for neither half. The draw stands before the turn test, so it is
    // spent even before turn 6, when the hex is taken whatever it shows.
    if (homeEdge == 0 ? column > 50 : column < 50) {
      if (RandomBelow(6) == 1 || gScenario.CurrentTurn < 6) break;
    }
  }
  return chosen;
}

// Now and then a spotter without a target calls fire near an objective or
// along a road; false when it does not.
bool FallbackBombardHex(int side, int* column, int* row) {
  const int mission = gScenario.Mission[side];
  const int turn = gScenario.CurrentTurn;
  if (turn <= 1 && mission <= kMissionAdvance) return false;
  if (gScenario.IsScenario) return false;
  // Comes after the fixed conditions, so a spotter ruled out by turn, mission or scenario spends
  // no draw.
  if (RandomBelow(32) != 1) return false;
  const int home = HomeEdgeOf(side);
  const int v = FallbackVictoryHex(side, home);
  if (v < 0) {
    // With every victory hex held, the 1 in 32 above and the 1 in 3 here leave about one chance in
    // 96.
    if (mission <= kMissionAdvance || turn > 16 || turn == 0 || RandomFrom1(3) != 1) return false;
    *column = FallbackColumn(home);
    // The mean of two draws favours the middle rows. With gMaxY at 60 the row lies between 10 and
    // 49.
    const int r1 = RandomBelow(static_cast<int16_t>(gMaxY - 20));
    const int r2 = RandomBelow(static_cast<int16_t>(gMaxY - 20));
    *row = (r1 + r2) / 2 + 10;
    if (RandomFrom1(2) != 1) {
      // A negative answer means no road row was found, and the drawn row stands.
      const int16_t road = PickRoadRowInColumn(static_cast<int16_t>(*column));
      if (road >= 0) *row = road;
    }
    return true;
  }
  *column = gScenario.VictoryHexColumn[v];
  *row = gScenario.VictoryHexRow[v];
  if (RandomBelow(3) == 2) {
    // The difference of two draws scatters by -11 to 11, small shifts being likelier. C++ does not
    // fix the order in which the operands of a minus are evaluated, so separate statements keep
    // the sequence of draws the same everywhere.
    const int c1 = RandomBelow(12);
    const int c2 = RandomBelow(12);
    *column += c1 - c2;
    const int r1 = RandomBelow(12);
    const int r2 = RandomBelow(12);
    *row += r1 - r2;
  }
  // When both sides have the same mission, the fire shifts 0 to 7 columns away from the home edge;
  // with different missions it is pulled 3 to 8 columns back towards it one time in three.
  if (gScenario.Mission[0] == gScenario.Mission[1]) {
    const int shift = RandomBelow(8);
    *column += home == 0 ? shift : -shift;
    if (RandomFrom1(2) == 1) {
      const int16_t road = PickRoadRowInColumn(static_cast<int16_t>(*column));
      if (road >= 0) *row = road;
    }
  } else if (RandomBelow(3) == 1) {
    const int shift = RandomBelow(6) + 3;
    *column += home == 0 ? -shift : shift;
  }
  return true;
}

// The early smoke of a mortar: near the middle of the map on its own row, or
// around a random victory hex; held inside the map.
void EarlySmokeHex(int unit, int* column, int* row) {
  const int c1 = RandomBelow(9);
  const int c2 = RandomBelow(9);
  // With gMaxX at 100 this gives columns 42 to 58; the row strays at most 5 from the mortar's own.
  int c = static_cast<int>(c1 + 0.5 * gMaxX - c2);
  const int r1 = RandomBelow(6);
  const int r2 = RandomBelow(6);
  int r = gLoc[unit].row + r1 - r2;
  // Passes for 48 of the 99 values and replaces both coordinates. The four draws above are spent
  // either way.
  if (RandomBelow(99) > 50) {
    const int v = RandomBelow(21);
    const int j1 = RandomBelow(6);
    const int j2 = RandomBelow(6);
    c = gScenario.VictoryHexColumn[v] + j1 - j2;
    const int j3 = RandomBelow(6);
    const int j4 = RandomBelow(6);
    r = gScenario.VictoryHexRow[v] + j3 - j4;
  }
  *column = MissionColumnInside(c);
  *row = MissionRowInside(r);
}

}  // namespace

void EarlyTurnOrders(int side) {
  if (gScenario.IsScenario || !IsComputerSide(side)) return;
  const int turn = gScenario.CurrentTurn;
  // Tried on even turns too, and past turn 9; once it has plotted a mission, the side gets no
  // smoke from this call.
  if (turn > 4 && ObjectiveDefenceFire(side)) return;
  if (turn > 9 || turn % 2 == 0) return;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side || u.reinforcementTurn != 0 || !IsBombardMortarClass(u.unitClass)) continue;
    // Lets about 48 in 100 mortars through, and is drawn before the smoke rounds and the present
    // order are looked at.
    if (RandomBelow(99) <= 50) continue;
    if (u.smokeRounds == 0 || u.orderWord == kOrderBombard || u.orderWord == kOrderSmokeMission) continue;
    if (u.status > kStatusPinned || !OnTheMap(i)) continue;
    int column = 0, row = 0;
    EarlySmokeHex(i, &column, &row);
    PlotMission(i, kOrderSmokeMission, column, row, i, turn == 0 ? 0 : MissionArrivalDelay(i, i, 0));
  }
}

bool ObjectiveDefenceFire(int side) {
  if (!IsComputerSide(side) || gScenario.CurrentTurn < 3) return false;
  const int count = UnitRowLimit();
  int target = -1;
  // The ring widens from 1 to 4 hexes, so the enemy closest to a valuable objective wins, and the
  // lower row among equals. Both loops test target to stop at the first hit.
  for (int d = 1; d <= 4 && target < 0; ++d) {
    for (int i = 0; i < count && target < 0; ++i)
      if (gUnit[i].inPlay && gUnit[i].side != side && EnemyNearValuableObjective(side, i, d)) target = i;
  }
  if (target < 0) return false;
  const int16_t tc = gLoc[target].column, tr = gLoc[target].row;
  bool plotted = false;
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side || u.reinforcementTurn != 0) continue;
    if (!IsBombardMortarClass(u.unitClass) && !IsBombardGunClass(u.unitClass)) continue;
    // Needs high-explosive rounds for the first weapon, and leaves a unit alone that already has a
    // bombardment or smoke mission.
    if (u.rounds[0][kAmmoHe] == 0 || u.orderWord == kOrderBombard || u.orderWord == kOrderSmokeMission) continue;
    if (u.status > kStatusPinned || u.offMap || !OnTheMap(i)) continue;
    if (HexDistance(gLoc[i].column, gLoc[i].row, tc, tr) > FirstWeaponRange(u)) continue;
    PlotMission(i, kOrderBombard, tc, tr, i, MissionArrivalDelay(i, i, 0));
    plotted = true;
  }
  // False also when an enemy was found but no gun could reach it, which lets EarlyTurnOrders go on
  // to smoke.
  return plotted;
}

bool EnemyNearValuableObjective(int side, int unit, int distance) {
  if (!InUnitTable(unit) || gLoc[unit].ownerSide == side || gLoc[unit].hidden == 1) return false;
  // Only a unit standing on the map can be fired at on its hex.
  if (!OnTheMap(unit)) return false;
  // Stays -1 when no victory hex is worth 50, and the answer is then false whatever the distance.
  int nearest = -1;
  for (int i = 0; i < 21; ++i) {
    if (gScenario.VictoryHexValue[i] < 50) continue;
    const int d = HexDistance(gLoc[unit].column, gLoc[unit].row, gScenario.VictoryHexColumn[i],
                              gScenario.VictoryHexRow[i]);
    if (nearest < 0 || d < nearest) nearest = d;
  }
  return nearest >= 0 && nearest <= distance;
}

void ChooseBombardTarget(int spotter) {
  if (!InUnitTable(spotter)) return;
  const int side = PlaceSide(spotter);
  const int count = UnitRowLimit();
  // A switch rather than a count: one undamaged strike aircraft without an order sets 20, and
  // further ones change nothing.
  int airCount = 0;
  for (int i = 0; i < count; ++i) {
    const UnitRec& u = gUnit[i];
    if (u.inPlay && u.side == side &&
        IsTurnStrikeAircraftClass(u.unitClass) &&
        u.orderWord < 0 && u.damage == 0)
      airCount = 20;
  }
  // Starting at 0 shuts out scores of 0 and -1, and among equal scores the lower row is kept.
  int best = -1, bestScore = 0;
  for (int i = 0; i < count; ++i) {
    if (!IsBombardCandidate(spotter, i)) continue;
    const int s = BombardScore(spotter, i, airCount);
    if (s <= bestScore) continue;
    // A hidden enemy needs supportFire here besides the spotMark asked by IsBombardCandidate. The
    // test comes before bestScore is raised, so a rejected one does not block a weaker visible
    // target.
    if (gLoc[i].hidden && !gUnit[i].supportFire) continue;
    bestScore = s;
    best = i;
  }
  int column = 0, row = 0;
  if (best >= 0) {
    AddBombardMarks(gUnit[best], 2);
    column = gLoc[best].column;
    row = gLoc[best].row;
  } else if (!FallbackBombardHex(side, &column, &row)) {
    return;
  }
  SetBombardTarget(spotter, static_cast<int16_t>(column), static_cast<int16_t>(row));
}

void ShiftSideBombards(int side) {
  if (!IsComputerSide(side)) return;
  const int count = UnitRowLimit();
  // Holding missions are those from kMissionDelay upwards, so the test depends on the numeric
  // order of the mission constants.
  const bool holding = gScenario.Mission[side == 1 ? 1 : 0] >= kMissionDelay;
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || u.side != side || u.status >= kStatusRetreating || gLoc[i].ownerSide != side) continue;
    if (u.orderWord != kOrderBombard && u.orderWord != kOrderClusterBombard) continue;
    const bool hasArm = HasLoadedArm(i);
    int best = -99, ownNear = 0, enemyNear = 0, bestDistance = 0;
    int16_t targetColumn = 0, targetRow = 0;
    for (int k = 0; k < count; ++k) {
      const UnitRec& o = gUnit[k];
      if (!o.inPlay || o.status > kStatusRouted || gLoc[k].hidden) continue;
      const LocRec& p = PlaceOf(k);
      const int d = HexDistance(u.missionColumn, u.missionRow, p.column, p.row);
      const bool enemy = gLoc[k].ownerSide != side;
      // With a loaded arm, best and ownNear keep their starting values, so neither the shift nor
      // the cancellation below applies and the order stands.
      if (hasArm) {
        if (o.fireControl > 99) ++enemyNear;
      } else if (d < 10 && enemy) {
        if (d < 4) ++enemyNear;
        const NearbyWeights nearby = NearbyUnitWeights(i, k);
        int s = nearby.others;
        // The doubling comes before the own weight is taken off: others 3 and own 2 on a road give
        // 6 - 2 = 4 instead of 1.
        if ((FlagsAt(p.column, p.row) & kRoadOrBridge) && holding) s *= 2;
        s -= nearby.own;
        if (s > best && p.column > 1 && p.column < gMaxX - 2 && p.row > 1 && p.row < gMaxY - 2) {
          best = s;
          targetColumn = p.column;
          targetRow = p.row;
          bestDistance = d;
        }
      } else if (d < 4 && !enemy) {
        if (o.men > o.damage) ++ownNear;
      }
    }
    // Keeps fire on a bridge: best = 0 rules out a shift, and ten extra enemies mean more than 20
    // friends are needed to cancel.
    if (Among(u.unitClass, {kClassFighterBomber, kClassCoinFighter}) && !hasArm &&
        (FlagsAt(u.missionColumn, u.missionRow) & kBridge)) {
      enemyNear += 10;
      best = 0;
    }
    // A distance of 0 means the aim is already on the best enemy, so the cancel test is made
    // instead.
    if (best > 0 && !hasArm && bestDistance > 0 && bestDistance < 10) {
      if (bestDistance <= 5 && u.missionDelay <= 4) {
        u.missionColumn = static_cast<uint8_t>(targetColumn);
        u.missionRow = static_cast<uint8_t>(targetRow);
        // Re-aiming costs time, half the distance rounded down: a shift of 5 hexes turns a delay
        // of 4 into 6, a shift of 1 adds nothing.
        u.missionDelay = static_cast<uint8_t>(u.missionDelay + bestDistance / 2);
      }
    } else if (ownNear > 2 * enemyNear && u.missionDelay < 6) {
      // Reached when friends within 3 hexes outnumber twice the enemies there, such as 3 against 1
      // but not 2 against 1. The firing records are cleared along with the order.
      u.orderWord = kOrderNone;
      MoveSignature(u) = 0;
      for (int8_t& shots : u.shotsThisTurn) shots = 0;
      u.rangingCount = 0;
      u.hasFired = 0;
    }
  }
}

// Neutral victory hexes count as well, since the test is just that the owner is not the side.
bool NearEnemyObjective(int16_t column, int16_t row, int side) {
  for (int i = 0; i < 21; ++i) {
    // An unused entry (value 0) is no objective.
    if (gScenario.VictoryHexValue[i] == 0 || gScenario.VictoryHexOwner[i] == side) continue;
    if (HexDistance(column, row, gScenario.VictoryHexColumn[i], gScenario.VictoryHexRow[i]) < 6) return true;
  }
  return false;
}
