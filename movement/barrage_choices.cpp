/*
 * Picks targets for the computer's artillery and aircraft in battles that are not scenarios.
 * AssignComputerBombard pairs off-map units with formation commanders as spotters, and
 * AssignComputerPreplannedFire sends aircraft deep into the enemy's side with staggered delays.
 * ChooseComputerBarrageHex serves one unit at a time during an assault and settles on smoke,
 * bombardment or nothing. All three aim by the side's home edge, where 0 means that the enemy lies
 * towards the high columns, and the two assigners write orders and mission hexes straight into the
 * unit rows.
 */
#include <algorithm>

#include "movement/bombard_marks.h"
#include "movement/smoke_missions.h"
#include "ai/tables.h"
#include "combat/fire_classes.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "terrain/streams_roads.h"
#include "movement/support_classes.h"
#include "movement/offmap_fire.h"
#include "movement/support_fire.h"
#include "core/random.h"
#include "terrain/tables.h"

namespace {

constexpr int kOrderFire = 1001;
constexpr int kOrderSmoke = 1002;
constexpr int kShowAssignments = 4;  // PlayerControl: the computer's assignments are shown

bool ComputerControlled(int side) {
  return PlayerControl == side || PlayerControl == kControlBothComputer || PlayerControl == kShowAssignments;
}

// The next formation row in use of the side, from the cursor on (cyclic over
// the 400 rows), whose commanding unit stands on the map; -1 when none.
int NextSpotterFormation(int cursor, int side) {
  // Passing the last result plus one moves on to the next formation; if only one qualifies, the
  // cycle comes back to it.
  for (int n = 0; n < kFormationRows; ++n) {
    const int f = (cursor + n) % kFormationRows;
    const FormationRec& form = gForm[f];
    if (!form.inUse || form.side != side || !IsUnitRow(form.commander)) continue;
    if (gLoc[form.commander].column >= 1 && gLoc[form.commander].row >= 1) return f;
  }
  return -1;
}

// Averages the positions of enemy units not yet destroyed, in whole hexes. With none found it
// returns false and leaves the outputs untouched.
bool EnemyCentre(int side, int* column, int* row) {
  int n = 0;
  long sumColumn = 0, sumRow = 0;
  for (int i = 0; i < gUnitRowCount; ++i) {
    const LocRec& p = gLoc[i];
    if (!gUnit[i].inPlay || p.ownerSide == side || gUnit[i].status >= kStatusDestroyed) continue;
    // Units off the map would drag the average towards the edge.
    if (p.column < 1 || p.column > gMaxX - 1) continue;
    sumColumn += p.column;
    sumRow += p.row;
    ++n;
  }
  if (n == 0) return false;
  *column = static_cast<int>(sumColumn / n);
  *row = static_cast<int>(sumRow / n);
  return true;
}

// Scatter of a fifth of the map's width, held between 2 and 10: a width of 32 gives 6, a width of
// 80 gives 10.
int Spread() { return std::clamp(static_cast<int>(gMaxX * 0.2), 2, 10); }

// A bombardment target near the enemy's centre or deep in the enemy's half;
// false after 1000 tries without one inside the target band.
bool ChooseBombardHex(int side, int centreColumn, int centreRow, int16_t* column, int16_t* row) {
  const int s = Spread();
  for (int tries = 0; tries < 1000; ++tries) {
    int c = 0, r = 0;
    // One try in three scatters around the enemy's centre; the others fall in the enemy's depth.
    if (RandomFrom1(3) == 1) {
      const int dc = RandomBelow(static_cast<int16_t>(2 * s));
      c = centreColumn + s - dc;
      const int dr = RandomBelow(20);
      r = centreRow + 10 - dr;
    } else {
      r = 10 + RandomBelow(static_cast<int16_t>(std::max(1, gMaxY - 20)));
      const int a = RandomBelow(static_cast<int16_t>(s));
      const int b = RandomBelow(static_cast<int16_t>(s));
      // The difference of two rolls clusters around the base column. At width 60 with home edge 0
      // the base is 48 and the scatter at most 9 either way.
      c = static_cast<int>(a + gMaxX * (gScenario.HomeEdge[side] == 0 ? 0.8 : 0.2) - b);
    }
    // Three tries in four move to a road in the column; a negative row means that there is none
    // and the drawn row stays.
    if (RandomBelow(4) < 3) {
      const int16_t road = PickRoadRowInColumn(static_cast<int16_t>(c));
      if (road >= 0) r = road;
    }
    c = std::clamp(c, 2, std::max(2, gMaxX - 2));
    r = std::clamp(r, 4, std::max(4, gMaxY - 6));
    *column = static_cast<int16_t>(c);
    *row = static_cast<int16_t>(r);
    // This band is narrower than the clamps above, so a hex pulled back to the border is rejected
    // and drawn again. A map with gMaxY below 16 has no row that passes.
    if (c >= 3 && c <= gMaxX - 3 && r >= 8 && r <= gMaxY - 8) return true;
  }
  return false;
}

bool BombardEligible(int unitClass) {
  return Among(unitClass, {kClassOffMapArtillery, kClassOffMapMediumArty, kClassOffMapHeavyArty, kClassOffMapRocket,
                           kClassFighterBomber, kClassCoinFighter, kClassHeavyMortar, kClassMortar, kClassSpHowitzer,
                           kClassLightSpMortar, kClassSpArtillery});
}

void ShowAssignment(const UnitRec& u, int16_t column, int16_t row, const char* what) {
  if (PlayerControl != kShowAssignments) return;
  Present().CentreOn(column, row, true, ViewSide);
  PresentLine(MessageSpot::kMsgBarrageAssigned, 14, "%.15s assigned to %s", u.name, what);
  Present().Pause(PauseName::kPauseBattleSpeed);
}

// The inner max keeps the upper bound from falling below the lower one on a tiny map, which
// std::clamp does not allow.
int16_t MapColumn(int c) { return static_cast<int16_t>(std::clamp(c, 1, std::max(1, gMaxX - 2))); }
int16_t MapRow(int r) { return static_cast<int16_t>(std::clamp(r, 1, std::max(1, gMaxY - 2))); }

}  // namespace

void AssignComputerBombard(int side) {
  if (gScenario.IsScenario || !ComputerControlled(side)) return;
  gScenario.RecordingSide = -1;
  Present().ClearPane(PresenterPane::kRightPanel, 0);
  // Each side starts its search at a different row: 1 for side 0 and 21 for side 1.
  int cursor = NextSpotterFormation(20 * side + 1, side);
  if (cursor < 0) return;
  int centreColumn = 0, centreRow = 0;
  if (!EnemyCentre(side, &centreColumn, &centreRow)) return;
  for (int unit = 0; unit < gUnitRowCount; ++unit) {
    UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || u.reinforcementTurn != 0) continue;
    const int spotter = gForm[cursor].commander;
    int16_t column = 0, row = 0;
    // Failure ends the whole assignment, not just this unit's turn.
    if (!ChooseBombardHex(side, centreColumn, centreRow, &column, &row)) return;
    // The spotter gets the hex before the unit is tested, and the cursor moves only after an
    // assignment, so unit and spotter end up with the same target.
    gUnit[spotter].missionColumn = static_cast<uint8_t>(column);
    gUnit[spotter].missionRow = static_cast<uint8_t>(row);
    // Only about a quarter of these aircraft go on to the tests below.
    if (Among(u.unitClass, {kClassFighterBomber, kClassCoinFighter}) && RandomBelow(99) > 25) continue;
    // The unit must be off the map with high explosive in its first slot; existing fire or smoke
    // orders are left alone.
    if (!BombardEligible(u.unitClass) || gLoc[unit].ownerSide != side || !u.offMap || u.rounds[0][kAmmoHe] == 0 ||
        u.orderWord == kOrderFire || u.orderWord == kOrderSmoke)
      continue;
    u.orderWord = kOrderFire;
    SetAirApproachDirections(unit);
    u.missionColumn = static_cast<uint8_t>(column);
    u.missionRow = static_cast<uint8_t>(row);
    u.spotter = static_cast<int16_t>(spotter);
    u.missionDelay = 0;
    cursor = NextSpotterFormation(cursor + 1, side);
    if (cursor < 0) return;
    ShowAssignment(u, column, row, "BOMBARD");
  }
}

void AssignComputerPreplannedFire(int side) {
  if (gScenario.IsScenario || !ComputerControlled(side)) return;
  gScenario.RecordingSide = -1;
  int joinChance = 0;
  // Drawn once for the whole side: usually no fighter-bomber joins, otherwise each has a 45 or 75
  // percent chance.
  if (RandomBelow(99) > 80) joinChance = RandomBelow(99) > 75 ? 75 : 45;
  Present().ClearPane(PresenterPane::kRightPanel, 0);
  // One base delay is shared by all the missions, which keeps their order of arrival.
  const int d = 1 + RandomBelow(3);
  const int aimRow = gMaxY / 2;
  // The aim point lies 15 percent of the width in from the enemy's edge, at mid-height.
  const int aimColumn = static_cast<int>(gMaxX * (gScenario.HomeEdge[side] == 0 ? 0.85 : 0.15));
  for (int unit = 0; unit < gUnitRowCount; ++unit) {
    UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side) continue;
    const bool planned =
        Among(u.unitClass, {kClassSeadAircraft, kClassLevelBomber, kClassCoinBomber, kClassGunshipAircraft,
                            kClassParatroopTransport, kClassTransportAircraft, kClassGlider, kClassLightAircraft});
    const bool joins = u.unitClass == kClassFighterBomber && joinChance > 0 && RandomBelow(100) < joinChance;
    if (!planned && !joins) continue;
    u.orderWord = kOrderFire;
    SetAirApproachDirections(unit);
    const int g = Spread();
    const int dc = RandomBelow(static_cast<int16_t>(2 * g));
    const int dr = RandomBelow(20);
    u.missionColumn = static_cast<uint8_t>(MapColumn(aimColumn + g - dc));
    u.missionRow = static_cast<uint8_t>(MapRow(aimRow + 10 - dr));
    u.spotter = 0;
    // With d at 2, the suppression aircraft get delay 2, fighter-bombers 2 or 3 and the rest 3, so
    // the first group is never later than the others.
    if (u.unitClass == kClassSeadAircraft)
      u.missionDelay = static_cast<uint8_t>(d);
    else if (u.unitClass == kClassFighterBomber)
      u.missionDelay = static_cast<uint8_t>(d + RandomBelow(2));
    else
      u.missionDelay = static_cast<uint8_t>(d + 1);
  }
}

// The column moves towards the enemy as the turns pass, and nothing is assigned after turn 9.
// Unless smoke is chosen, a further roll may leave the unit without a mission.
void ChooseComputerBarrageHex(int unit) {
  if (!IsUnitRow(unit) || !gUnit[unit].inPlay) return;
  const UnitRec& u = gUnit[unit];
  // Any other value counts as side 0, because side indexes two-entry tables below.
  const int side = u.side == 1 ? 1 : 0;
  if (gScenario.Nation[side] == 44 && !gBeach && RandomFrom1(2) == 1) return;
  if (gScenario.IsScenario || gScenario.Mission[side] != kMissionAssault) return;
  const int turn = gScenario.CurrentTurn;
  if (turn > 9) return;
  const bool narrow = gMaxX < 40;
  int k = narrow ? 2 : 4;
  const int low = DeployRowMax[side] > 0 ? DeployRowMin[side] : 5;
  const int high = DeployRowMax[side] > 0 ? DeployRowMax[side] : gMaxY - 5;
  // Rows run from 12 before the deployment zone to just inside its end. With low 20 and high 40
  // the roll is below 32, giving rows 8 to 39.
  const int span = RandomBelow(static_cast<int16_t>(std::max(1, high + 12 - low)));
  const int16_t row = static_cast<int16_t>(std::clamp(span + low - 12, 5, std::max(5, gMaxY - 5)));
  const bool left = gScenario.HomeEdge[side] == 0;
  const int step = RandomBelow(static_cast<int16_t>(k));
  // At width 100, turn 3 and k 4, home edge 0 gives columns 48 to 51.
  int column = left ? static_cast<int>(step + gMaxX * 0.45 + turn) : static_cast<int>(gMaxX * 0.55 - (step + turn));
  const int lowest = turn <= 4 ? 2 : 1;
  if (RandomBelow(10) < 6) {
    if (turn >= 5) column = std::clamp(column, 1, std::max(1, gMaxX - 2));
    AssignSmokeMission(unit, static_cast<int16_t>(column), row);
    return;
  }
  // Reached only when smoke was not chosen; up to turn 4 six results in ten end here, later seven.
  if (RandomFrom1(10) <= (turn <= 4 ? 6 : 7)) return;
  if (turn >= 5) k = narrow ? 3 : 6;
  const int forward = RandomBelow(static_cast<int16_t>(k));
  // Bombardment falls deeper than smoke, and the turn counts a second time. With turn 3 and k 4
  // the shift is 7 to 10 columns, plus 1 to 4 when there is no beach.
  int move = forward + turn + k;
  if (!gBeach) move += RandomFrom1(static_cast<int16_t>(k));
  column += left ? move : -move;
  column = std::clamp(column, lowest, std::max(lowest, gMaxX - 2));
  SetBombardTarget(unit, static_cast<int16_t>(column), row);
}
