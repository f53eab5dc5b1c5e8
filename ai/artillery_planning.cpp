/*
 * Plans a computer side's opening fire and writes it into the unit records as order word, mission
 * hex, spotter and delay. Old goals are cleared first; mission and chance then decide whether
 * early orders, advance goals and preplanned fire are given, or whether planning stops. After
 * that, eligible off-map units get a bombard or smoke order, aimed around the average position of
 * the opposing units, while spotters rotate over the formations. Target and spotter draws share
 * one try counter, and running out keeps the orders given so far.
 */
#include "ai/artillery_planning.h"

#include "ai/deploy_common.h"

#include <algorithm>
#include <initializer_list>

#include "ai/bombard_planning.h"
#include "movement/smoke_missions.h"
#include "ai/tables.h"
#include "ai/target_choice.h"
#include "combat/target_weights.h"
#include "core/presenter.h"
#include "flow/tables.h"
#include "forces/tables.h"
#include "core/unit_classes.h"
#include "movement/offmap_fire.h"
#include "saves/tables.h"
#include "core/random.h"
#include "shell/tables.h"
#include "terrain/tables.h"

namespace {

constexpr int kTryLimit = 999;
constexpr int16_t kOrderBombard = 1001;
constexpr int16_t kOrderSmoke = 1002;


// Strike aircraft are decided by the first test and never reach the class list, so without gBeach
// they need a loaded missile.
bool PlannedClass(int unit) {
  const int c = gUnit[unit].unitClass;
  if (IsTurnStrikeAircraftClass(c))
    return gBeach || HasLoadedArm(unit);
  return Among(c, {kClassMortar, kClassOffMapArtillery, kClassOffMapRocket, kClassSpRocketLauncher,
                   kClassRocketLauncher, kClassHeavyMortar, kClassOffMapMediumArty, kClassOffMapHeavyArty,
                   kClassMortar200, kClassMortar201, kClassMortar202, kClassOffMapMineletMrl, kClassOffMapMineletArty,
                   kClassGuerrillaRocket, kClassMortar255}) ||
         HasLoadedArm(unit);
}

// A formation's commanding unit that stands on the map, -1 otherwise.
int SpotterOf(int f, int side) {
  const FormationRec& fr = gForm[f];
  if (!fr.inUse || fr.side != side) return -1;
  const int head = fr.head;
  if (head < 0 || head >= kUnitRows || !gUnit[head].inPlay) return -1;
  return gLoc[head].column >= 1 && gLoc[head].row >= 1 ? head : -1;
}

struct Hex {
  int column, row;
};

// Step 8.1: a target hex near the enemy's centre, or a victory hex; false
// after the try limit.
bool DrawTarget(int ac, int ar, int& tries, Hex* out) {
  while (true) {
    // The count belongs to the caller, so tries spent on earlier units still weigh here until
    // NextSpotter resets it.
    if (++tries > kTryLimit) return false;
    const int spread = RandomBelow(Trunc(0.4 * MapWidth()));
    // With 100 columns and ac at 60 the draw gives columns 41 to 80.
    int c = Trunc(ac + 0.2 * MapWidth() - spread);
    const int rd = RandomBelow(40);
    int r = ar + 20 - rd;
    if (RandomBelow(99) < 33) {
      const int n = RandomBelow(21);
      c = gScenario.VictoryHexColumn[n];
      r = gScenario.VictoryHexRow[n];
    }
    // A map under 36 columns or 24 rows has no hex that passes these margins; then only the try
    // limit ends the loop.
    if (c < 18 || c > MapWidth() - 18 || r < 12 || r > MapHeight() - 12) continue;
    if (c < MapWidth() / 2 && ac > MapWidth() / 2) continue;
    if (c > MapWidth() / 2 && ac < MapWidth() / 2) continue;
    // High ground is favoured: height 0 passes one draw in ten, height 4 five in ten, and 9 or
    // more always.
    if (RandomBelow(10) > gBlock[c][r].height) continue;
    *out = {c, r};
    return true;
  }
}

// The column ignores the target. On 100 columns without gBeach, home edge 0 gives 40 to 51 and the
// other edge 49 to 60, so both sides' smoke falls near the middle.
Hex SmokeHex(int side, Hex target) {
  const bool left = gScenario.HomeEdge[side] == 0;
  Hex h{};
  if (left) {
    if (gBeach) {
      const int a = RandomBelow(Trunc(0.06 * MapWidth()));
      h.column = Trunc(a + 0.45 * MapWidth());
    } else {
      const int a = RandomBelow(Trunc(0.12 * MapWidth()));
      h.column = Trunc(a + 0.4 * MapWidth());
    }
  } else if (gBeach) {
    const int a = RandomBelow(Trunc(0.06 * MapWidth()));
    h.column = Trunc(0.55 * MapWidth() - a);
  } else {
    const int a = RandomBelow(Trunc(0.12 * MapWidth()));
    h.column = Trunc(0.6 * MapWidth() - a);
  }
  if (gBeach) {
    // The band must already have been set by the side's deployment; the row runs from 8 before its
    // first row to just short of its last.
    const int span = DeployRowMax[side] + 8 - DeployRowMin[side];
    h.row = DeployRowMin[side] - 8 + RandomBelow(static_cast<int16_t>(span));
  } else {
    const int a = RandomBelow(6);
    const int b = RandomBelow(6);
    h.row = target.row + a - b;
  }
  // The upper bound is held at 8 or more because std::clamp is undefined when the bounds cross, as
  // they would below 17 rows.
  h.row = std::clamp(h.row, 8, std::max(8, MapHeight() - 9));
  return h;
}

// Each test makes its own draw, so a unit refused by one can pass a later one. Only the first
// needs smoke rounds; with gBeach, any unit still left takes smoke nine times in ten.
bool ChoosesSmoke(const UnitRec& u) {
  const int c = u.unitClass;
  if (u.smokeRounds > 0 && RandomFrom1(3) > 1 &&
      Among(c, {kClassMortar, kClassOffMapRocket, kClassSpMortar, kClassLightSpMortar, kClassSpRocketLauncher,
                kClassRocketLauncher, kClassHeavyMortar, kClassMortar200, kClassMortar201, kClassMortar202,
                kClassGuerrillaRocket, kClassMortar255}))
    return true;
  if (RandomFrom1(3) == 1 &&
      Among(c, {kClassOffMapArtillery, kClassOffMapMediumArty, kClassOffMapMineletMrl, kClassOffMapMineletArty}))
    return true;
  return gBeach && RandomFrom1(10) > 1;
}

// Step 8.7: the next formation of the side with its commanding unit on the
// map; -1 after the try limit.
int NextSpotter(int side, int& cursor, int& tries) {
  tries = 0;
  while (true) {
    if (++tries > kTryLimit) return -1;
    cursor = (cursor + 1) % kFormationRows;
    const int s = SpotterOf(cursor, side);
    if (s >= 0) return s;
  }
}

}  // namespace

void SetAdvanceGoals(int side) {
  const bool left = gScenario.HomeEdge[side == 1 ? 1 : 0] == 0;
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    UnitRec& u = gUnit[unit];
    if (u.side != side) continue;
    const int ta = RandomBelow(3);
    const int tb = RandomBelow(3);
    u.planningValue3 = ClampByte(Trunc(ta + (BattleTurns() * 0.6 - tb)));
    const int ra = RandomBelow(3);
    const int rb = RandomBelow(3);
    u.planningValue2 = ClampByte(std::clamp(gLoc[unit].row + ra - rb, 5, std::max(5, MapHeight() - 6)));
    const bool foot = ClassKindTable[u.unitClass] == kKindInfantry && u.carrier < 0;
    const int spread = RandomBelow(Trunc(0.05 * MapWidth()));
    // On 100 columns, uncarried infantry from home edge 0 aims for columns 65 to 69 and other
    // units for 85 to 89; from the other edge it is 31 to 35 and 11 to 15.
    const int c = left ? Trunc(spread + (foot ? 0.65 : 0.85) * MapWidth()) : Trunc((foot ? 0.35 : 0.15) * MapWidth() - spread);
    u.planningValue1 = ClampByte(std::clamp(c, 2, std::max(2, MapWidth() - 2)));
  }
}

void PlanArtillery(int side) {
  side = side == 1 ? 1 : 0;
  gScenario.RecordingSide = -1;
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit)
    if (gUnit[unit].side == side)
      gUnit[unit].planningValue1 = gUnit[unit].planningValue2 = gUnit[unit].planningValue3 = 0;
  if (!(PlayerControl == side || PlayerControl == kControlBothComputer)) return;
  if (gScenario.IsScenario == 1 && gCamp != 3) return;
  const int mission = gScenario.Mission[side];
  const bool same = gScenario.Mission[0] == gScenario.Mission[1];
  if (gScenario.IsScenario == 0 && gCamp != 3) {
    if (same || (mission <= kMissionAdvance && RandomBelow(99) > 65)) EarlyTurnOrders(side);
    if (RandomBelow(100) < 85) SetAdvanceGoals(side);
  }
  // Each return here skips the preplanned fire and the missions below. From kMissionDelay up that
  // happens half the time, for an advance met by an advance always, and for another advance one
  // time in six.
  if (mission >= kMissionDelay) {
    if (RandomFrom1(2) == 1) {
      if (!gBeach) AssignComputerBombard(side);
      return;
    }
  } else if (mission == kMissionAdvance) {
    if (same) {
      if (RandomFrom1(3) == 1) AssignComputerBombard(side);
      return;
    }
    if (RandomFrom1(6) == 6) return;
  }
  AssignComputerPreplannedFire(side);
  Present().BlankScreen(0);
  // The first spotter: the commanding unit of the side's second formation
  // row, or of its first formation with one on the map.
  int cursor = side * 20 + 1;
  int spotter = SpotterOf(cursor, side);
  // The cursor has to follow the formation found, since NextSpotter continues from it.
  for (int f = 0; f < kFormationRows && spotter < 0; ++f)
    if ((spotter = SpotterOf(f, side)) >= 0) cursor = f;
  if (spotter < 0) return;
  long sumC = 0, sumR = 0, count = 0;
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    const UnitRec& u = gUnit[unit];
    if (!u.inPlay || gLoc[unit].ownerSide == side || u.status >= 5) continue;
    if (gLoc[unit].column <= 0 || gLoc[unit].column >= MapWidth()) continue;
    sumC += gLoc[unit].column, sumR += gLoc[unit].row, ++count;
  }
  // With no opposing unit counted there is no centre to aim at, and the averages would divide by
  // zero.
  if (count == 0) return;
  const int ac = static_cast<int>(sumC / count), ar = static_cast<int>(sumR / count);
  int tries = 0;
  for (int unit = 0; unit < UnitRowsInPlay(); ++unit) {
    UnitRec& u = gUnit[unit];
    if (!u.inPlay || u.side != side || u.reinforcementTurn != 0) continue;
    Hex target{};
    // The target is drawn before the unit is known to take part, so units that get no order use up
    // tries too.
    if (!DrawTarget(ac, ar, tries, &target)) return;
    if (target.row == 0) target.row = 50;
    if (target.column == 0 || target.column > MapWidth()) target.column = MapWidth() / 2;
    const bool takesPart = PlannedClass(unit) && gLoc[unit].ownerSide == side && u.offMap &&
                           !(HasMineletWeapon(unit) && NearEnemyObjective(static_cast<int16_t>(target.column),
                                                                          static_cast<int16_t>(target.row), side)) &&
                           u.rounds[0][0] > 0 && u.orderWord != kOrderBombard && u.orderWord != kOrderSmoke;
    if (!takesPart) continue;
    u.orderWord = kOrderBombard;
    SetAirApproachDirections(unit);
    Hex hex = target;
    bool smoke = false;
    if (ChoosesSmoke(u)) {
      smoke = true;
      u.orderWord = kOrderSmoke;
      hex = SmokeHex(side, target);
    }
    u.missionColumn = ClampByte(hex.column);
    u.missionRow = ClampByte(hex.row);
    u.spotter = static_cast<int16_t>(spotter);
    u.missionDelay = 0;
    if (smoke) {
      const int d = RandomBelow(3);
      u.missionDelay = ClampByte(d * 6 + 6);
    }
    // This unit's order is already complete, so a failed search only leaves the later units
    // without one.
    spotter = NextSpotter(side, cursor, tries);
    if (spotter < 0) return;
  }
}
