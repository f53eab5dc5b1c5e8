/*
 * Turns one spotter's view of the enemy into a smoke mission for another unit, and sets the
 * directions an aircraft enters and leaves by. PlanSmokeScreen scores the enemies in sight, places
 * a hex in front of the best one and passes it to AssignSmokeMission, which walks the unit table
 * and stops at the first taker. SetAirApproachDirections relies on BestApproachDirection, which
 * weighs the hexes of a run sized by StrikeRunLength. Both air functions read the aircraft's
 * mission hex, so it has to be set beforehand.
 */
#include "movement/smoke_missions.h"

#include <algorithm>
#include <cstdio>

#include "movement/computer_common.h"
#include "movement/occupancy.h"
#include "ai/tables.h"
#include "combat/line_of_sight.h"
#include "combat/tables.h"
#include "core/presenter.h"
#include "forces/unit_slots.h"
#include "movement/support_fire.h"
#include "oobfiles/weapon_class_codes.h"
#include "forces/unit_helpers.h"
#include "core/hex_geometry.h"
#include "core/hex_map.h"
#include "terrain/tables.h"

const uint8_t ApproachAllowed[2][6] = {{0, 0, 1, 1, 1, 0}, {1, 1, 0, 0, 0, 1}};

namespace {

bool IsSmokeClass(int c) {
  return Among(c, {kClassMortar,           kClassFieldGun,         kClassOffMapArtillery,
                   kClassSpArtillery,      kClassSpMortar,         kClassSpHowitzer,
                   kClassLightSpMortar,    kClassSpRocketLauncher, kClassRocketLauncher,
                   kClassHeavyMortar,      kClassLightMortar,      kClassHowitzer,
                   kClassOffMapMediumArty, kClassOffMapHeavyArty,  kClassAirborneFieldHowitzer,
                   kClassPackHowitzer,     kClassMortar200,        kClassMortar201,
                   kClassMortar202,        kClassOffMapMineletMrl, kClassOffMapMineletArty,
                   kClassGuerrillaRocket,  kClassRocketApc,        kClassFieldGun252,
                   kClassMortar255});
}
// Each class here is also in IsSmokeClass, which TakesSmokeMission tests first, so a class added
// only here would still be refused.
bool IsShortRangeSmokeClass(int c) {
  return Among(c, {kClassMortar, kClassSpMortar, kClassLightSpMortar, kClassHeavyMortar, kClassLightMortar,
                   kClassMortar200, kClassMortar201, kClassMortar202, kClassMortar255});
}

// The value of smoking off an enemy the spotter sees: -1 not worth it.
int SmokeTargetValue(int spotter, int target, int locomotion) {
  const UnitRec& v = gUnit[target];
  const int16_t w = v.weapons[0];
  if (w < 0) return 0;
  // Both this -1 and the 0 for an unarmed unit fail the caller's test for a score above 1, so
  // neither kind of enemy is ever screened.
  if (UnitDistance(spotter, target) <= 9) return -1;
  int score = v.cost;
  if (w >= kWeaponRows) return score;
  const WeaponRec& weapon = WeaponTable[w];
  if (locomotion <= 1) {
    if (weapon.kill[kAmmoHe] > 0) score += weapon.kill[kAmmoHe];
  } else {
    score += weapon.kill[kAmmoHe] + weapon.penetration[kAmmoAp];
  }
  return score;
}

// The chance that a unit is asked at all: one in three, always in the first
// turns of a beach assault, one in two early in any assault.
bool PassesSmokeGate(int side) {
  const int mission = gScenario.Mission[side];
  if (RandomFrom1(3) == 1) return true;
  if (gBeach && mission == kMissionAssault && gScenario.CurrentTurn < 5) return true;
  // This second draw comes only after the first has failed, so an assault before turn 8 passes 1/3
  // + 2/3 x 1/2 = 2/3 of the time.
  return mission == kMissionAssault && gScenario.CurrentTurn < 8 && RandomFrom1(2) == 1;
}

bool MissionHexOutside(const UnitRec& u) { return u.missionColumn > gMaxX - 1 || u.missionRow > gMaxY - 1; }

bool TakesSmokeMission(int unit, int side, int16_t column, int16_t row) {
  const UnitRec& u = gUnit[unit];
  const LocRec& p = gLoc[unit];
  // The weapon row is checked before anything else because the range test below indexes
  // WeaponTable with it.
  if (u.weapons[0] < 0 || u.weapons[0] >= kWeaponRows || !IsSmokeClass(u.unitClass)) return false;
  if (p.ownerSide != side || IsCarried(u) || u.formation >= kFormationRows || gFormCon[u.formation] != 1) return false;
  // A unit with a negative column counts as 99 hexes away, so only a weapon with a range of 99 or
  // more gets past the range test.
  const int d = p.column < 0 ? 99 : HexDistance(column, row, p.column, p.row);
  if (d > WeaponTable[u.weapons[0]].range) return false;
  // Under 20 hexes only the short-range classes and off-map units may fire; a field gun on the map
  // 15 hexes away is refused even though the hex is within its range.
  if (d < 20 && !IsShortRangeSmokeClass(u.unitClass) && !u.offMap) return false;
  if (u.hexesMoved > 0 && !u.offMap) return false;
  return u.smokeRounds > 0 && u.orderWord != kOrderBombard && u.orderWord != kOrderSmokeMission;
}

// With one computer side, during the human side's turn: where the smoke
// will come down and who fires it.
void ShowSmokeAssigned(int unit, int16_t column, int16_t row) {
  if (PlayerControl >= kControlBothComputer || ActiveSide == PlayerControl) return;
  CursorHex.col = column;
  CursorHex.row = row;
  Present().CentreOn(column, row, true, ActiveSide);
  char name[24];
  std::snprintf(name, sizeof name, "%.15s \n", gUnit[unit].name);
  Present().ClearPane(PresenterPane::kMessage, 0);
  Present().PlainLine(MessageSpot::kMsgBarrageAssigned, name, false);
  Present().More("assigned to FIRE SMOKE");
  Present().Show();
  Present().Pause(PauseName::kPauseBattleSpeed);
}

}  // namespace

void PlanSmokeScreen(int spotter) {
  if (!InUnitTable(spotter)) return;
  const int side = PlaceSide(spotter);
  if (gScenario.Mission[side] > kMissionAdvance) return;
  const int locomotion = LocomotionOf(gUnit[spotter]);
  int best = -1, bestScore = -1;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    const LocRec& p = gLoc[i];
    if (!gUnit[i].inPlay || p.ownerSide == side || p.column <= 0 || p.column >= gMaxX) continue;
    if (gLosList[spotter][i] != 1) continue;
    const int score = SmokeTargetValue(spotter, i, locomotion);
    // The strict comparison leaves a tie with the lower unit row. Scores of 2 to 7 can become the
    // best here but are dropped by the minimum of 8 after the loop.
    if (score > 1 && score > bestScore) {
      bestScore = score;
      best = i;
    }
  }
  if (best < 0 || bestScore < 8) return;
  const LocRec& s = PlaceOf(spotter);
  const LocRec& t = gLoc[best];
  // Halving twice puts the smoke about three quarters of the way to the enemy: with the spotter in
  // column 10 and the target in column 30, the middle is 20 and the smoke hex is (30 + 20) / 2 =
  // 25. Each division drops its remainder.
  const int midColumn = (t.column + s.column) / 2, midRow = (t.row + s.row) / 2;
  AssignSmokeMission(spotter, static_cast<int16_t>((t.column + midColumn) / 2),
                     static_cast<int16_t>((t.row + midRow) / 2));
}

void AssignSmokeMission(int spotter, int16_t column, int16_t row) {
  if (!InUnitTable(spotter)) return;
  UnitRec& sp = gUnit[spotter];
  // A spotter with a plotted mission of its own keeps its hex: its mission
  // lands where it was plotted.
  if (!IsPlottedMission(sp.orderWord)) {
    sp.missionColumn = static_cast<uint8_t>(column);
    sp.missionRow = static_cast<uint8_t>(row);
  }
  const int side = gLoc[spotter].ownerSide;
  const int count = UnitRowLimit();
  for (int i = 0; i < count; ++i) {
    UnitRec& u = gUnit[i];
    if (!u.inPlay || gLoc[i].ownerSide != side || u.reinforcementTurn != 0) continue;
    // The draw is made afresh for each unit of the side and before its fitness is tested, so a fit
    // unit may be passed over and the call may end with no mission given.
    if (!PassesSmokeGate(side == 1 ? 1 : 0)) continue;
    // A leftover order whose hex is off the usable map is dropped first, because TakesSmokeMission
    // reads orderWord and would refuse a unit still holding a bombardment or smoke order.
    if (u.orderWord > kOrderUnitLimit && MissionHexOutside(u)) u.orderWord = kOrderNone;
    if (!TakesSmokeMission(i, side, column, row)) continue;
    // Compared before the firer's own mission hex is overwritten below; afterwards it would always
    // match.
    const bool repeat = u.missionColumn == column && u.missionRow == row;
    // The delay is worked out for the spotter's mission hex, which is why that hex is written
    // before the search begins.
    u.missionDelay = static_cast<uint8_t>(MissionArrivalDelay(i, spotter, repeat ? 1 : 0));
    u.orderWord = kOrderSmokeMission;
    u.missionColumn = static_cast<uint8_t>(column);
    u.missionRow = static_cast<uint8_t>(row);
    u.spotter = static_cast<int16_t>(spotter);
    ShowSmokeAssigned(i, column, row);
    return;
  }
}

int StrikeRunLength(int unit) {
  if (!InUnitTable(unit)) return 0;
  const UnitRec& u = gUnit[unit];
  int n = 0;
  for (int k = 0; k < 4; ++k) {
    const int16_t w = u.weapons[k];
    if (w < 0 || w >= kWeaponRows) continue;
    const int he = u.rounds[k][kAmmoHe];
    // The weapon class is tested before the range, so a slot is counted once. A cluster slot with
    // 4 HE rounds adds 8 and another slot of range 1 with 3 rounds adds 3, giving 11;
    // longer-ranged slots add nothing.
    if (WeaponTable[w].weaponClass == kWeaponCluster || WeaponTable[w].weaponClass == kWeaponMinelet)
      n += 2 * he;
    else if (WeaponTable[w].range < 2)
      n += he;
  }
  return n;
}

int BestApproachDirection(int unit) {
  if (!InUnitTable(unit)) return -1;
  const UnitRec& u = gUnit[unit];
  const int side = u.side == 1 ? 1 : 0;
  const int n = StrikeRunLength(unit);
  // The grid has to be built for this side before weigh reads its crowd figures.
  BuildOccupancyGrid(side);
  int score[6] = {};
  // Each unit on the run counts by the crowd on its hex: enemies for the
  // run, friends against it.
  auto weigh = [&](int d, int direction, int k) {
    int16_t c = 0, r = 0;
    HexStep(static_cast<int16_t>(direction), static_cast<int16_t>(k), u.missionColumn, u.missionRow, &c, &r);
    if (!InMapArray(c, r)) return;
    const int there = UnitAtHex(c, r);
    if (there < 0) return;
    const int crowd = OccupancyGrid[c * kMapRows + r];
    score[d] += gUnit[there].side == u.side ? -crowd : crowd;
  };
  for (int d = 0; d < 6; ++d) {
    if (!ApproachAllowed[HomeEdgeOf(side) == 0 ? 0 : 1][d]) continue;
    // Three hexes are weighed on the approach side of the mission hex and n + 1 on the opposite
    // side. For d = 4 and n = 2 that is steps 1 to 3 in direction 4 and steps 1 to 3 in direction
    // 1. The mission hex itself is not weighed, since both loops start at 1.
    for (int k = 1; k <= 3; ++k) weigh(d, d, k);
    for (int k = 1; k <= n + 1; ++k) weigh(d, (d + 3) % 6, k);
  }
  int best = -1;
  for (int d = 0; d < 6; ++d)
    if (score[d] > 0 && (best < 0 || score[d] > score[best])) best = d;
  return best;
}

void SetAirApproachDirections(int unit) {
  if (!InUnitTable(unit)) return;
  UnitRec& u = gUnit[unit];
  if (u.moveClass != kLocomotionAircraft) return;
  const bool leftHome = HomeEdgeOf(u.side == 1 ? 1 : 0) == 0;
  const int r = u.missionRow;
  const int d = BestApproachDirection(unit);
  int approach, exit;
  if (d == -1) {
    // With no direction worth choosing, a coin flip picks one of two slanting approaches and the
    // exit takes the other, such as in by 4 and out by 2 for a side whose home edge is 0.
    const bool other = RandomBelow(1000) < 500;
    if (!leftHome) {
      approach = other ? 5 : 1;
      exit = other ? 1 : 5;
    } else {
      approach = other ? 4 : 2;
      exit = other ? 2 : 4;
    }
    if (r < 15 || r > gMaxY - 15) {
      approach = leftHome ? 3 : 0;
      exit = leftHome ? (r < 11 ? 5 : 1) : (r < 11 ? 4 : 2);
    }
  } else {
    static constexpr int kExitFor[6] = {3, 5, 4, 0, 2, 1};
    approach = d;
    exit = kExitFor[d];
    // Directions 0 and 3 replace their table exit according to the mission row. With gMaxY at 100,
    // approach 0 leaves by 4 at row 10, by 3 at row 50 and by 2 at row 90.
    if (d == 0) exit = r < 15 ? 4 : r > gMaxY - 15 ? 2 : 3;
    if (d == 3) exit = r < 15 ? 5 : r > gMaxY - 15 ? 1 : 0;
  }
  u.approachDirection = static_cast<uint8_t>(approach);
  u.exitDirection = static_cast<uint8_t>(exit);
}
