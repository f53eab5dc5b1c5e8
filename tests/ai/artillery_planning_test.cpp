// The computer's artillery planning at the start of a battle.
#include <gtest/gtest.h>

#include "ai/artillery_planning.h"
#include "deploy_fixture.h"
#include "saves/tables.h"

namespace {

// Checks how the computer side plans off-map artillery and sets movement goals, on a 100 x 80 map
// where side 1 starts from the right edge. SetUp lays out the enemy units and the battery; each
// case then adds its formations before calling PlanArtillery or SetAdvanceGoals and reads the
// results back from the unit records. The outcomes vary with the random draws, so most cases
// repeat the call over a range of seeds.
struct Artillery : DeployFixture {
  int battery = -1;
  void SetUp() override {
    DeployFixture::SetUp();
    Map(100, 80);
    PlayerControl = kControlSide1Computer;
    gScenario.Mission[1] = kMissionAssault;
    gScenario.Mission[0] = kMissionDefend;
    gScenario.HomeEdge[1] = 1;
    for (int v = 0; v < 21; ++v) {
      gScenario.VictoryHexValue[v] = 10;
      gScenario.VictoryHexColumn[v] = 40;
      gScenario.VictoryHexRow[v] = 40;
    }
    // An enemy company in the west and the side's off-map battery.
    for (int i = 0; i < 4; ++i) PlaceUnit(i, 0, 1, static_cast<int>(30 + i), 40);
    battery = PlaceUnit(10, 1, 10, -1, -1, 7);
    gUnit[battery].offMap = 1;
    gUnit[battery].rounds[0][0] = 20;
    gUnit[battery].orderWord = -1;
  }
  // A formation of side 1 whose head stands on the hex.
  static void Formation(int f, int head, int c, int r) {
    // The head is also the unit row that PlaceUnit fills below, so a case must pick one that SetUp
    // has not taken: 0 to 3 and 10 are in use.
    gForm[f].inUse = 1;
    gForm[f].side = 1;
    gForm[f].head = static_cast<int16_t>(head);
    PlaceUnit(head, 1, 55, c, r, f);
  }
};

TEST_F(Artillery, TheFirstSpotterIsAFormationHeadOnTheMap) {
  // Formation row 21 is not in use: the first formation of the side with its
  // head on the map spots instead.
  Formation(30, 20, 70, 40);
  bool planned = false;
  for (int seed = 1; seed < 40 && !planned; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    // Not every seed need produce a plan, so the order goes back to -1 before each try and the
    // loop stops at the first seed that gives 1001 or 1002.
    gUnit[battery].orderWord = -1;
    PlanArtillery(1);
    planned = gUnit[battery].orderWord == 1001 || gUnit[battery].orderWord == 1002;
  }
  ASSERT_TRUE(planned);
  // EXPECT_EQ takes its arguments by reference; the unary plus hands it a temporary value instead
  // of the field itself.
  EXPECT_EQ(+gUnit[battery].spotter, 20);
  const int c = gUnit[battery].missionColumn, r = gUnit[battery].missionRow;
  EXPECT_GE(c, 8);
  EXPECT_LE(c, 82);
  EXPECT_GE(r, 8);
  EXPECT_LE(r, 72);
  if (gUnit[battery].orderWord == 1001) {
    EXPECT_EQ(gUnit[battery].missionDelay, 0) << "a bombardment lands at the first landing";
    EXPECT_LE(c, 50) << "on the enemy's half of the map";
  } else {
    EXPECT_TRUE(gUnit[battery].missionDelay == 6 || gUnit[battery].missionDelay == 12 ||
                gUnit[battery].missionDelay == 18);
  }
  EXPECT_EQ(+gScenario.RecordingSide, -1);
}

TEST_F(Artillery, NoSpotterOnTheMapPlansNothing) {
  gForm[21].inUse = 1;
  gForm[21].side = 1;
  // The formation is in use but has no head, so it offers no unit to spot.
  gForm[21].head = -1;
  for (int seed = 1; seed < 20; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    PlanArtillery(1);
    EXPECT_EQ(+gUnit[battery].orderWord, -1);
  }
}

TEST_F(Artillery, AHumanSideOnlyLosesItsGoals) {
  Formation(21, 20, 70, 40);
  PlayerControl = kControlSide0Computer;
  // Nonzero marks, so that a cleared goal can be told from one left alone.
  gUnit[20].planningValue1 = gUnit[20].planningValue2 = gUnit[20].planningValue3 = 9;
  gUnit[0].planningValue1 = 9;
  PlanArtillery(1);
  EXPECT_EQ(gUnit[20].planningValue1, 0);
  EXPECT_EQ(gUnit[20].planningValue3, 0);
  EXPECT_EQ(gUnit[0].planningValue1, 9) << "the other side's goals stay";
  EXPECT_EQ(+gUnit[battery].orderWord, -1);
}

TEST_F(Artillery, AdvanceGoalsLieAheadOfTheSide) {
  Formation(21, 20, 70, 40);
  PlaceUnit(22, 1, 1, 80, 30, 21);
  PlaceUnit(23, 1, 13, 80, 31, 21);
  for (int seed = 1; seed < 10; ++seed) {
    SeedRandom(static_cast<uint64_t>(seed));
    SetAdvanceGoals(1);
    // Home edge right: vehicles head for 0.1 .. 0.15 of the width, foot
    // infantry for 0.3 .. 0.35.
    EXPECT_GE(gUnit[23].planningValue1, 11);
    EXPECT_LE(gUnit[23].planningValue1, 15);
    EXPECT_GE(gUnit[22].planningValue1, 31);
    EXPECT_LE(gUnit[22].planningValue1, 35);
    // The unit stands on row 30, and this range is that row give or take 2.
    EXPECT_GE(gUnit[22].planningValue2, 28);
    EXPECT_LE(gUnit[22].planningValue2, 32);
    EXPECT_GE(gUnit[22].planningValue3, 16);
    EXPECT_LE(gUnit[22].planningValue3, 20);
  }
}

}  // namespace
