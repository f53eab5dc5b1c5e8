// The computer's fire support: mortars answering a call on a hex with a
// falling chance, bombard and smoke targets held inside the map without
// moving a spotter's own plotted mission, the early smoke on a victory hex,
// the smoke screen's distance, and the approach and exit of aircraft.
#include "ai/bombard_planning.h"
#include "movement/bombard_marks.h"

#include <initializer_list>

#include "movement/computer_common.h"
#include "movement/smoke_missions.h"
#include "ai_fixture.h"
#include "core/random.h"

namespace {

struct FireSupportTest : AiFixture {
  int tube = 0;
  int formation = 0;
  void SetUp() override {
    AiFixture::SetUp();
    tube = AddWeapon({.name = "81mm", .weaponClass = 6, .warhead = 3, .range = 40});
    formation = AddFormation(1);
  }
  // A mortar of side 1 with high explosive and smoke.
  int Mortar(int16_t column, int16_t row) {
    const int m = AddMember(formation, column, row, {.unitClass = 5, .men = 4, .weapon = tube});
    gUnit[m].smokeRounds = 10;
    return m;
  }
  static void PlotMissionFor(int unit, int column, int row, int delay) {
    UnitRec& u = gUnit[unit];
    u.orderWord = kOrderBombard;
    u.missionColumn = static_cast<uint8_t>(column);
    u.missionRow = static_cast<uint8_t>(row);
    u.missionDelay = static_cast<uint8_t>(delay);
  }
  static bool Plotted(int unit, int order, int column, int row) {
    const UnitRec& u = gUnit[unit];
    return u.orderWord == order && u.missionColumn == column && u.missionRow == row;
  }
};

// A call at chance 10 that passes its first draw is raised to 33 half of the
// time; each mortar that takes it lowers it by 10, never below 1, and after
// the fourth it is at most 20.
TEST_F(FireSupportTest, AReactionCallLosesChanceWithEveryMortarThatTakesIt) {
  int mortars[6];
  for (int k = 0; k < 6; ++k) mortars[k] = Mortar(25, static_cast<int16_t>(3 + 2 * k));
  gScenario.CurrentTurn = 3;
  // 5 <= 10; 60 > 50 raises it to 33; then 33 (taken, 23), 23 (taken, 13),
  // 14 (refused), 13 (taken, 3), 3 (taken, 1) and 1 (taken).
  Queue({5, 60, 33, 23, 14, 13, 3, 1});
  AssignBombardToHex(10, 10, 10, 0);
  EXPECT_EQ(QueuedRandomValues(), 0);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(Plotted(mortars[k], kOrderBombard, 10, 10), k != 2) << "mortar " << k;
  }
  EXPECT_EQ(+gUnit[mortars[0]].spotter, mortars[0]) << "each mortar calls its own mission";
  // A first draw above the chance, a hex on the map's edge or a human side
  // to bombard for: nothing.
  const int fresh = Mortar(25, 17);
  Queue({11});
  AssignBombardToHex(10, 10, 10, 0);
  AssignBombardToHex(0, 10, 100, 0);
  AssignBombardToHex(10, 10, 100, 1);
  EXPECT_EQ(+gUnit[fresh].orderWord, kOrderNone);
}

// The bombard hex is held inside the map; a spotter that has a plotted
// mission of its own keeps its mission hex, while the mortar that takes the
// call gets the clamped hex. A stale mission outside the map is dropped.
TEST_F(FireSupportTest, BombardAndSmokeHexesStayInsideAndTheSpottersOwnMissionStays) {
  const int observer = AddMember(formation, 20, 10, {.unitClass = 63});
  gUnit[observer].orderWord = kOrderBombard;
  gUnit[observer].missionColumn = gUnit[observer].missionRow = 12;
  const int stale = AddMember(formation, 22, 10, {.unitClass = 68});
  gUnit[stale].orderWord = kOrderAreaAttack;  // its mission hex is 255, 255
  const int mortar = Mortar(5, 15);
  Queue({10, 10});                            // one unit takes the call
  SetBombardTarget(observer, 0, 50);
  EXPECT_TRUE(Plotted(observer, kOrderBombard, 12, 12)) << "the observer's own mission";
  EXPECT_TRUE(Plotted(mortar, kOrderBombard, 2, 18)) << "column 2 at least, row gMaxY - 2 at most";
  EXPECT_EQ(+gUnit[mortar].spotter, observer);
  EXPECT_EQ(+gUnit[stale].orderWord, kOrderNone);
  // Without a plotted mission the spotter keeps the hex it called.
  const int scout = AddMember(formation, 20, 12, {.unitClass = 58});
  Queue({10, 10});
  SetBombardTarget(scout, 40, 1);
  EXPECT_EQ(+gUnit[scout].missionColumn, 29) << "0.98 x 30, truncated";
  EXPECT_EQ(+gUnit[scout].missionRow, 2);
  // Smoke: the same for the spotter; the first unit through the chance gate
  // (1 in 3, drawn for every unit in turn) that can smoke the hex takes it.
  const int smoker = Mortar(6, 15);
  Queue({0, 0, 0, 0, 0});
  AssignSmokeMission(observer, 8, 12);
  EXPECT_TRUE(Plotted(observer, kOrderBombard, 12, 12));
  EXPECT_TRUE(Plotted(smoker, kOrderSmokeMission, 8, 12));
  EXPECT_EQ(+gUnit[smoker].spotter, observer);
}

// The early smoke on a random victory hex: an unused entry's 222 and the
// jitter are held inside the map.
TEST_F(FireSupportTest, EarlySmokeOnAnUnusedVictoryHexStaysInsideTheMap) {
  const int mortar = Mortar(25, 10);
  gScenario.CurrentTurn = 1;
  gScenario.VictoryHexColumn[7] = gScenario.VictoryHexRow[7] = 222;
  // 60 picks the mortar; the first hex's four draws; 60 again takes victory
  // hex 7 with +5 on both.
  Queue({60, 0, 0, 0, 0, 60, 7, 5, 0, 5, 0});
  EarlyTurnOrders(1);
  EXPECT_TRUE(Plotted(mortar, kOrderSmokeMission, 29, 18));
  EXPECT_EQ(+gUnit[mortar].spotter, mortar);
}

// A smoke screen goes three quarters of the way to a valuable enemy the
// spotter sees 10 or more hexes away; at 9 there is none.
TEST_F(FireSupportTest, ASmokeScreenNeedsTheEnemyTenHexesOff) {
  const int f0 = AddFormation(0);
  const int observer = AddMember(formation, 25, 10, {.unitClass = 63});
  const int smoker = Mortar(28, 10);
  const int enemy = AddMember(f0, 16, 10, {.weapon = tube});
  gUnit[enemy].cost = 100;
  Sees(observer, enemy);
  PlanSmokeScreen(observer);
  EXPECT_EQ(+gUnit[smoker].orderWord, kOrderNone) << "9 hexes";
  gLoc[enemy].column = 15;
  Queue({0, 0});  // the chance gates of the observer and the mortar
  PlanSmokeScreen(observer);
  // The midpoint 20, 10; the smoke between it and the enemy at 17, 10.
  EXPECT_TRUE(Plotted(smoker, kOrderSmokeMission, 17, 10));
}

// At the end of the turn a plotted bombardment moves onto the best enemy
// within 5 hexes of its hex while it is 4 sixths or less from landing, and is
// called off when friends stand close to its hex and enemies do not.
TEST_F(FireSupportTest, PlottedBombardmentsShiftOntoNearEnemiesOrAreCalledOff) {
  const int f0 = AddFormation(0);
  const int mortar = Mortar(25, 4);
  const int enemy = AddMember(f0, 13, 10, {.weapon = tube});
  struct Case {
    int16_t enemyColumn;
    int delay;
    bool shifted;
  };
  const Case cases[] = {{13, 4, true}, {13, 5, false}, {17, 4, false}};
  for (const Case& c : cases) {
    gLoc[enemy].column = c.enemyColumn;
    PlotMissionFor(mortar, 10, 10, c.delay);
    ShiftSideBombards(1);
    EXPECT_EQ(+gUnit[mortar].orderWord, kOrderBombard);
    EXPECT_EQ(+gUnit[mortar].missionColumn, c.shifted ? c.enemyColumn : 10) << "enemy at " << c.enemyColumn;
    if (c.shifted) {
      EXPECT_EQ(+gUnit[mortar].missionDelay, c.delay + 1) << "3 hexes on: half of it added";
    }
  }
  // Three rifle squads of side 1 on the mission hex and no enemy near it.
  gLoc[enemy].column = 25;
  for (int16_t r : {9, 10, 11}) AddMember(formation, 10, r, {.weapon = tube});
  PlotMissionFor(mortar, 10, 10, 5);
  ShiftSideBombards(1);
  EXPECT_EQ(+gUnit[mortar].orderWord, kOrderNone);
}

// Where an aircraft comes from and leaves by: the allowed direction with the
// most enemies along the run, else by the home edge and the mission row.
TEST_F(FireSupportTest, AircraftApproachFromTheirSideAndTurnAwayFromTheMapEdges) {
  ResetBattlefield(30, 200);
  PlayerControl = kControlSide1Computer;
  struct Case {
    int side;
    int row;
    std::initializer_list<int32_t> draws;
    int approach, exit;
  };
  const Case cases[] = {
      {0, 100, {0}, 4, 2},   {0, 100, {600}, 2, 4}, {0, 12, {600}, 3, 1}, {0, 8, {0}, 3, 5},
      {1, 100, {600}, 1, 5}, {1, 100, {0}, 5, 1},   {1, 190, {0}, 0, 2},  {1, 5, {0}, 0, 4},
  };
  for (const Case& c : cases) {
    const int plane = AddUnit(-1, -1, {.side = c.side, .unitClass = 44, .men = 1});
    gUnit[plane].moveClass = kLocomotionAircraft;
    gUnit[plane].missionColumn = 15;
    gUnit[plane].missionRow = static_cast<uint8_t>(c.row);
    QueueRandomValues(c.draws.begin(), static_cast<int>(c.draws.size()));
    SetAirApproachDirections(plane);
    EXPECT_EQ(+gUnit[plane].approachDirection, c.approach) << "side " << c.side << " row " << c.row;
    EXPECT_EQ(+gUnit[plane].exitDirection, c.exit) << "side " << c.side << " row " << c.row;
  }
  // An enemy just west of the mission hex: side 0 comes in from the west and
  // leaves east; a friend there instead leaves no direction worth it.
  const int plane = AddUnit(-1, -1, {.side = 0, .unitClass = 44, .men = 1});
  gUnit[plane].moveClass = kLocomotionAircraft;
  gUnit[plane].missionColumn = 15;
  gUnit[plane].missionRow = 100;
  const int enemy = AddUnit(14, 100, {.side = 1});
  EXPECT_EQ(BestApproachDirection(plane), 3);
  SetAirApproachDirections(plane);
  EXPECT_EQ(+gUnit[plane].approachDirection, 3);
  EXPECT_EQ(+gUnit[plane].exitDirection, 0);
  gUnit[enemy].side = 0;
  gLoc[enemy].ownerSide = 0;
  EXPECT_EQ(BestApproachDirection(plane), -1);
  // Not an aircraft: nothing is set.
  const int gun = AddUnit(5, 5, {.side = 1, .unitClass = 5});
  gUnit[gun].approachDirection = gUnit[gun].exitDirection = 9;
  SetAirApproachDirections(gun);
  EXPECT_EQ(+gUnit[gun].approachDirection, 9);
}

}  // namespace
