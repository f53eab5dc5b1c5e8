// A formation placed around the cursor hex with the draws queued: the
// layout by home edge, the scatter, the retries away from hexes a unit
// cannot stand on, the clamp, the facing of the head, and the lines of a
// defending infantry formation; and the victory flags.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "forces/nation_tables.h"
#include "ai/formation_placement.h"
#include "screens/victory_flags.h"

namespace {

// The placement tests queue exact random draws, deploy formation 0 and compare the hexes its units
// end on. Draws are used up in order, so one added or removed in the placement code shifts the
// results after it; a remaining count of 0 shows that the expected number was taken. Fresh must
// come before AddFormation: it restarts the unit numbering, on which calls such as At(1) rely, and
// puts the cursor on (15, 15). The victory flag test shares the fixture but needs neither a
// formation nor draws.
struct FormationPlacement : BattleFixture {
  int head = -1;
  void SetUp() override {
    BattleFixture::SetUp();
    Fresh();
  }
  static void Fresh() {
    ResetBattlefield();
    gForm[0].inUse = 1;
    CursorHex.col = 15;
    CursorHex.row = 15;
  }
  // The formation's units at places 0..n-1, the first its head.
  void AddFormation(int n, const UnitSpec& spec = {}) {
    for (int i = 0; i < n; ++i) {
      // Units start off the map, so a column still at -1 after a deployment means the unit was not
      // placed.
      const int u = AddTestUnit(-1, -1, spec);
      gUnit[u].place = static_cast<uint8_t>(i);
      if (i == 0) head = u;
    }
    gForm[0].head = static_cast<int16_t>(head);
  }
  static std::pair<int, int> At(int unit) { return {+gLoc[unit].column, +gLoc[unit].row}; }
};

TEST_F(FormationPlacement, UnitsTakeTheLayoutOfTheirSlotByHomeEdge) {
  struct Case {
    int homeEdge;
    std::pair<int, int> expected[6];
  };
  // The home edge mirrors the columns of places 4 and 5, 14 against 16, and leaves places 0 to 3
  // where they are.
  for (const Case& c : {Case{0, {{15, 15}, {15, 14}, {15, 16}, {15, 13}, {14, 15}, {14, 14}}},
                        Case{1, {{15, 15}, {15, 14}, {15, 16}, {15, 13}, {16, 15}, {16, 14}}}}) {
    SCOPED_TRACE(c.homeEdge);
    Fresh();
    gScenario.HomeEdge[0] = static_cast<uint8_t>(c.homeEdge);
    AddFormation(6);
    Queue({0, 0, 0, 0, 0, 0});  // no scatter
    DeployFormationAtHex(0);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(At(i), c.expected[i]) << "place " << i;
    EXPECT_EQ(QueuedRandomValues(), 0) << "an advancing side is not laid out in lines: no draw for it";
  }
}

TEST_F(FormationPlacement, AScatteredUnitAndOneThatRetriesOffABuilding) {
  AddFormation(1);
  const int tank = AddTestUnit(-1, -1, {.unitClass = 12, .vehicle = true});
  gUnit[tank].place = 1;
  // gBlock takes the column first and then the row, so this is the hex at (15, 14).
  gBlock[15][14].flags |= kHexStoneBuilding;
  // Head: scattered to 15 + 3 - 1, 15 + 5 - 0. Tank: slot 1 is (15, 14), a
  // building; one retry moves it to row 14 + 1 - 0, column 15 + 2 - 0.
  Queue({1, 3, 1, 5, 0, 0, 1, 0, 2, 0});
  // The head uses five draws: one to scatter, then plus and minus for the column and plus and
  // minus for the row. The tank also uses five: a 0 for no scatter, then the retry, which draws
  // the row before the column.
  DeployFormationAtHex(0);
  EXPECT_EQ(At(head), std::make_pair(17, 20));
  EXPECT_EQ(At(tank), std::make_pair(17, 15));
  EXPECT_EQ(QueuedRandomValues(), 0);
}

TEST_F(FormationPlacement, InfantryStaysOnABuildingAndSwimmersTakeDeepWaterOnlyWhenAttacking) {
  gBlock[15][15].flags |= kHexStoneBuilding;
  AddFormation(1);
  Queue({0});
  DeployFormationAtHex(0);
  EXPECT_EQ(At(head), std::make_pair(15, 15));

  for (const int mission : {1, 2}) {
    SCOPED_TRACE(mission);
    Fresh();
    gScenario.Mission[0] = static_cast<uint8_t>(mission);
    gBlock[15][15].flags |= kHexWater;
    gBlock[15][15].height = -5;
    AddFormation(1, {.unitClass = 12, .vehicle = true});
    // The tank can swim under both missions, so the mission alone decides whether the deep water
    // is accepted.
    gUnit[head].swimSpeed = 2;
    // Delay: the lines are not tried for a tank head, but their first draw
    // is made; then no scatter and, refused, one retry to 15 + 1, 15.
    if (mission == 2)
      Queue({0, 0, 0, 0, 1, 0});
    else
      Queue({0});
    DeployFormationAtHex(0);
    EXPECT_EQ(At(head), mission == 1 ? std::make_pair(15, 15) : std::make_pair(16, 15));
  }
}

TEST_F(FormationPlacement, HexesAreClampedInsideTheBorderAndUnitsFaceTheWayTheHeadFaces) {
  AddFormation(2, {.unitClass = 12, .vehicle = true});
  const int squad = AddTestUnit(-1, -1);
  gUnit[squad].place = 2;
  gLoc[head].direction1 = 4;
  gLoc[squad].direction2 = 1;
  gUnit[head].hullFacing = 240;
  CursorHex.col = 0;
  CursorHex.row = 1;
  Queue({0, 0, 0});
  DeployFormationAtHex(0);
  EXPECT_EQ(At(head), std::make_pair(2, 2));
  EXPECT_EQ(At(1), std::make_pair(2, 2)) << "row 1 is clamped to 2";
  EXPECT_EQ(+gLoc[1].direction1, 4);
  EXPECT_EQ(+gLoc[1].direction2, 4);
  EXPECT_EQ(+gLoc[squad].direction1, 4);
  EXPECT_EQ(+gLoc[squad].direction2, 1) << "infantry keeps its turret direction";
  // turretFacing comes from the head's hullFacing, even though the squad's direction2 is left as
  // it was.
  EXPECT_EQ(+gUnit[squad].turretFacing, 240);
}

TEST_F(FormationPlacement, OnlyDeployableUnitsArePlacedAndAFormationWithoutAHeadIsLeftAlone) {
  AddFormation(1);
  const int reinforcement = AddTestUnit(-1, -1);
  gUnit[reinforcement].reinforcementTurn = 4;
  const int fixed = AddTestUnit(-1, -1);
  gUnit[fixed].campaignStatus = 2;
  const int battery = AddTestUnit(-1, -1);
  gUnit[battery].offMapType = 1;
  const int crewless = AddTestUnit(-1, -1, {.men = 0});
  Queue({0});
  DeployFormationAtHex(0);
  EXPECT_EQ(At(head), std::make_pair(15, 15));
  for (int u : {reinforcement, fixed, battery, crewless}) EXPECT_EQ(+gLoc[u].column, -1) << u;

  ClearObjectHex(head);
  gForm[0].head = -1;
  DeployFormationAtHex(0);
  gForm[0].head = 700;
  DeployFormationAtHex(0);
  // One check covers both calls, as either would have moved the head, cleared above, away from -1.
  EXPECT_EQ(+gLoc[head].column, -1);
}

TEST_F(FormationPlacement, ADefendingInfantryFormationIsLaidOutInAFrontAndADepthLine) {
  gScenario.Mission[0] = 3;
  AddFormation(2);
  const int carrier = AddTestUnit(-1, -1, {.unitClass = 12, .vehicle = true});
  gUnit[carrier].place = 2;
  Queue({0,            // the lines are taken
         0, 0, 0,      // head: 2 back, no further column, no row change
         98, 60, 60,   // place 1: one further back, one row up
         60, 0, 0, 0});  // the carrier in depth: 3 back
  // Back means toward lower columns here: the head goes to 15 - 2 = 13, place 1 to 15 - 1 = 14 and
  // the carrier to 15 - 3 = 12. The row of place 1 is 15, less 1 for its slot and 1 for its draw,
  // so 13. The draws add up as 1 + 3 + 3 + 4 = 11.
  DeployFormationAtHex(0);
  EXPECT_EQ(At(head), std::make_pair(13, 15));
  EXPECT_EQ(At(1), std::make_pair(14, 13)) << "line slot 1 is (0, -1)";
  EXPECT_EQ(At(carrier), std::make_pair(12, 15)) << "depth slot 0, the first vehicle";
  EXPECT_EQ(QueuedRandomValues(), 0);
}

TEST_F(FormationPlacement, TheLinesAreSkippedByChanceAndForAnAttackingSide) {
  gScenario.Mission[0] = 2;
  AddFormation(1);
  Queue({91, 0});
  EXPECT_FALSE(DeployFormationInLines(0));
  EXPECT_EQ(QueuedRandomValues(), 1) << "one draw above 90 ends it";
  gScenario.Mission[0] = 1;
  // Queue replaces what was left over: one value remained from the call above, yet the count below
  // is 1 and not 2.
  Queue({0});
  EXPECT_FALSE(DeployFormationInLines(0));
  EXPECT_EQ(QueuedRandomValues(), 1) << "no draw for an advancing side";
}

TEST_F(FormationPlacement, VictoryFlagsShowTheOwnersEmblemsOrComeOffTheMap) {
  for (int i = 0; i < 21; ++i) gScenario.VictoryHexOwner[i] = 222;
  gScenario.VictoryHexColumn[0] = 5;
  gScenario.VictoryHexRow[0] = 6;
  gScenario.VictoryHexOwner[0] = 0;
  gScenario.VictoryHexOwner[1] = 1;
  gScenario.VictoryHexOwner[2] = 2;
  gScenario.VictoryHexColumn[3] = gScenario.VictoryHexRow[3] = 222;
  gPref[kPrefObjectiveFlags] = 1;
  ShowVictoryFlags(false, false);
  // Entry i of the victory hexes is shown by the object in row 2000 + i.
  const LocRec& own = gLoc[2000];
  EXPECT_EQ(+own.column, 5);
  EXPECT_EQ(+own.row, 6);
  EXPECT_EQ(+own.picture1, 9500 + NationPictureIndex(12, 3));
  EXPECT_EQ(+own.direction1, 5);
  EXPECT_EQ(+own.ownerSide, 2);
  EXPECT_EQ(+gLoc[2001].picture1, 9500 + NationPictureIndex(11, 3));
  EXPECT_EQ(+gLoc[2002].picture1, 9524);
  EXPECT_EQ(+gLoc[2002].direction1, 1);
  EXPECT_EQ(+gLoc[2003].picture1, 9524);
  EXPECT_EQ(+gLoc[2003].column, 222) << "an empty entry stands at its stored place, off the map";

  gScenario.Nation[1] = gScenario.Nation[0];
  // The emblem is worked out anew on each call: side 1 goes from the picture for 11 to the one for
  // 100 once both nations match.
  ShowVictoryFlags(false, false);
  EXPECT_EQ(+gLoc[2001].picture1, 9500 + NationPictureIndex(100, 3)) << "side 1 of the same nation";

  // The second argument takes the flags down and also clears the preference, which was set to 1
  // above so that the change shows.
  ShowVictoryFlags(false, true);
  EXPECT_EQ(gPref[kPrefObjectiveFlags], 0);
  for (int i = 0; i < 21; ++i) {
    EXPECT_EQ(+gLoc[2000 + i].column, -1);
    EXPECT_EQ(+gLoc[2000 + i].hidden, 1);
  }
}

}  // namespace
