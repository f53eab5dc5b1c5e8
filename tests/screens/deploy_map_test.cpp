// The deploy map screen's rules without its window: the deployment line by
// mission, home edge, map width and campaign line, and what a click on a hex
// does with the current unit (select, refuse, place) on a 30 by 30 map.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "../support/battle_fixture.h"
#include "../support/temp_folder.h"
#include "core/game_records.h"
#include "game/game_tables.h"
#include "screens/deploy_map.h"

namespace {

constexpr int kTrackedClass = 12;

// Mission, home edge and campaign line are set for side 1, the side asked about. The line lies two
// fifths of half the width from the middle, towards the home edge: for width 31 the half is 15 and
// the offset 6, so 9 from the left edge and 21 from the right. Missions 2 and 3 give the middle
// itself, 80 of 160.
TEST(DeploymentLine, ByMissionHomeEdgeWidthAndCampaignLine) {
  struct Case {
    int width, mission, homeEdge, campNum, campaignLine, expected;
  };
  const Case cases[] = {
      {160, 0, 0, 0, 0, 48},    // Assault: 80 - trunc(0.4 x 80)
      {160, 1, 0, 0, 0, 48},    // Advance the same
      {160, 0, 1, 0, 0, 112},   // from the right edge
      {160, 2, 0, 0, 0, 80},    // Delay and Defend hold the middle
      {160, 3, 1, 0, 0, 80},
      {31, 0, 0, 0, 0, 9},      // 15 - trunc(6.0)
      {31, 1, 1, 0, 0, 21},
      {160, 0, 0, 3, 30, 30},   // a user campaign's line stands whatever the mission
      {160, 3, 1, 3, 30, 30},
      {160, 0, 0, 3, 0, 48},    // 0 is the computed line
      {160, 0, 0, 3, 159, 48},  // outside 1..gMaxX-2: stored but not used
      {160, 0, 0, 3, -4, 48},
      {160, 0, 0, 0, 30, 48},   // only user campaigns have a campaign line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " " << c.mission << " " << c.homeEdge << " " << c.campaignLine);
    ResetGameTables();
    gMaxX = c.width;
    gMaxY = 100;
    gScenario.Mission[1] = static_cast<uint8_t>(c.mission);
    gScenario.HomeEdge[1] = static_cast<uint8_t>(c.homeEdge);
    // Stored even when gCampNum is 0, which shows that the value alone does not move the line: 30
    // is ignored there and 48 returned.
    gScenario.UserCampaignSideValue[1] = static_cast<int16_t>(c.campaignLine);
    gCampNum = static_cast<uint8_t>(c.campNum);
    EXPECT_EQ(DeploymentLine(1), c.expected);
  }
  gCampNum = 0;
}

// Side 0 has mission 1 on a map 30 columns wide, so column 8 is the last that takes an ordinary
// unit. A click test adds its units, calls Start and then clicks; s carries the current unit, the
// side and the last target from one click to the next.
struct DeployClicks : BattleFixture {
  DeployScreenState s;
  void SetUp() override {
    BattleFixture::SetUp();
    gScenario.CurrentTurn = 0;
    gScenario.Mission[0] = 1;  // Advance: the line at 15 - 6 = 9
  }
  // Call it once the units, the mission and the map are set: the first current unit is chosen here
  // and the line is worked out from the mission.
  void Start() {
    StartDeployState(s, 0);
    s.line = DeploymentLine(0);
  }
  // A left click (or a right one) on the hex, as the map view hands it over:
  // with Shift held no unit is picked.
  void ClickAt(int column, int row, bool left = true, bool shift = false) {
    CursorHex.col = static_cast<int16_t>(column);
    CursorHex.row = static_cast<int16_t>(row);
    PickedUnit = -1;
    // The scan stops at the lowest row in play on the hex, so that unit is the one picked from a
    // stack.
    for (int r = 0; r < kUnitRows && !shift; ++r)
      if (gUnit[r].inPlay && gLoc[r].column == column && gLoc[r].row == row) {
        PickedUnit = static_cast<int16_t>(r);
        break;
      }
    DeployClickAtCursor(s, left, shift);
  }
  static bool At(int unit, int column, int row) { return gLoc[unit].column == column && gLoc[unit].row == row; }
};

TEST_F(DeployClicks, TheLineIsMarkedDarkFromTheTopRowToTheBottom) {
  // Column 9 is marked over its full height, border rows 0 and 29 included, while the columns on
  // either side stay unmarked.
  MarkDeploymentLine(9);
  for (int row = 0; row < 30; ++row) EXPECT_EQ(gBlock[9][row].mark, 1) << row;
  EXPECT_EQ(gBlock[8][5].mark, 0);
  EXPECT_EQ(gBlock[10][5].mark, 0);
}

TEST_F(DeployClicks, PlacementRefusals) {
  // The tank cases assume that class 12 has a locomotion entry; if the table loses it, the test
  // stops here and not at a puzzling placement.
  ASSERT_NE(ClassLocomotionTable[kTrackedClass], 0);
  struct Case {
    const char* what;
    int unitClass, column;
    uint32_t flags;
    bool water, swims, beach, offBoard, abandoned, editor;
    bool placed;
  };
  // Ordinary units must stay short of the line: with it at 9, column 8 is taken and 9 refused.
  // Demolition units go by the middle, 30 / 2 = 15, and may stand on it: 15 is taken, 16 refused.
  // The terrain cases use column 5, well inside the zone, so a refusal there comes from the hex or
  // the unit and not from the line.
  const Case cases[] = {
      {"inside the zone", 68, 8, 0, false, false, false, false, false, false, true},
      {"on the line", 68, 9, 0, false, false, false, false, false, false, false},
      {"beyond the line", 68, 20, 0, false, false, false, false, false, false, false},
      {"beyond the line in the editor", 68, 20, 0, false, false, false, false, false, true, true},
      {"a tank on a stone building", kTrackedClass, 5, kHexStoneBuilding, false, false, false, false, false, false,
       false},
      {"a tank on a wooden building", kTrackedClass, 5, kHexWoodenBuilding, false, false, false, false, false, false,
       false},
      {"infantry in a building", 68, 5, kHexStoneBuilding, false, false, false, false, false, false, true},
      {"a tank on water", kTrackedClass, 5, kHexWater, true, false, false, false, false, false, false},
      {"infantry that cannot swim on water", 68, 5, kHexWater, true, false, false, false, false, false, false},
      {"a swimmer on water", kTrackedClass, 5, kHexWater, true, true, false, false, false, false, true},
      {"a tank on a bridge", kTrackedClass, 5, kHexWater | kHexStoneBridge, true, false, false, false, false, false,
       true},
      {"a tank on water landing on a beach", kTrackedClass, 5, kHexWater, true, false, true, false, false, false, true},
      {"demolition up to the middle", kClassDemolition, 15, 0, false, false, false, false, false, false, true},
      {"demolition past the middle", kClassDemolition, 16, 0, false, false, false, false, false, false, false},
      {"a unit that never stands on the map", 68, 5, 0, false, false, false, true, false, false, false},
      {"an abandoned unit", 68, 5, 0, false, false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetBattlefield();
    // Turn and mission are set again after the reset, so each case runs at turn 0 with the line at
    // 9 whatever the reset does to them.
    gScenario.CurrentTurn = 0;
    gScenario.Mission[0] = 1;
    gBeach = c.beach ? 1 : 0;
    ScenarioEditorActive = c.editor ? 1 : 0;
    const int u = AddTestUnit(1, 1, {.unitClass = c.unitClass});
    gUnit[u].swimSpeed = c.swims ? 3 : 0;
    gUnit[u].offMapType = c.offBoard ? 1 : 0;
    gUnit[u].status = c.abandoned ? kStatusAbandoned : 0;
    gBlock[c.column][12].flags = c.flags;
    // Water cases carry both the flag and the terrain id. The bridge case keeps both and adds a
    // bridge flag, and that flag is what lets the tank stand there.
    if (c.water) gTerId[c.column][12] = 40;
    // The state belongs to the fixture and lives through the loop, so it is emptied here or the
    // last target of one case would carry over into the next.
    s = DeployScreenState{};
    Start();
    ASSERT_EQ(s.unit, u);
    ClickAt(c.column, 12);
    EXPECT_EQ(At(u, c.column, 12), c.placed);
    EXPECT_EQ(s.lastColumn, c.column) << "the cursor hex is remembered either way";
  }
  ScenarioEditorActive = 0;
  gBeach = 0;
}

// Whatever the screen last remembered (nothing, after a whole formation was
// deployed or the view scrolled), water refuses the same.
TEST_F(DeployClicks, WaterRefusesAfterTheLastTargetWasForgotten) {
  const int tank = AddTestUnit(1, 1, {.unitClass = kTrackedClass});
  gBlock[5][5].flags = kHexWater;
  gTerId[5][5] = 40;
  Start();
  s.lastColumn = s.lastRow = kNoLastTarget;
  // Column 5 is short of the line and the hex is empty, which leaves the water as the ground for
  // refusing.
  ClickAt(5, 5);
  EXPECT_TRUE(At(tank, 1, 1));
}

TEST_F(DeployClicks, APlacedUnitHandsOnToTheNextAndShiftStacksOnAnOccupiedHex) {
  const int a = AddTestUnit(1, 1);
  const int b = AddTestUnit(1, 2);
  const int c = AddTestUnit(1, 3);
  // The place numbers give the order within the formation, a then b then c, in which the screen
  // hands on after a placement.
  gUnit[b].place = 1;
  gUnit[c].place = 2;
  const int enemy = AddTestUnit(25, 25, {.side = 1});
  Start();
  ASSERT_EQ(s.unit, a);
  ClickAt(4, 4);
  EXPECT_TRUE(At(a, 4, 4));
  EXPECT_EQ(s.unit, b) << "the next unit in order";
  // Unit b is current, but a stands on this hex, so the click picks a and b stays at 1,2. The
  // Shift click further down leaves the pick empty, and so c is placed on the same hex.
  ClickAt(4, 4);
  EXPECT_TRUE(At(b, 1, 2)) << "a click on an occupied hex selects there, it places nothing";
  EXPECT_EQ(s.unit, a);
  ClickAt(1, 3);
  EXPECT_EQ(s.unit, c) << "a click on another unit of the side selects it";
  ClickAt(4, 4, true, true);
  EXPECT_TRUE(At(c, 4, 4)) << "with Shift the unit joins the occupied hex";
  EXPECT_EQ(s.unit, c) << "and stays current";
  ClickAt(25, 25);
  EXPECT_EQ(s.unit, c) << "the other side's unit is not taken outside the editor";
  // The flag is up for this one click. The click before it, on the same hex, shows the enemy unit
  // being ignored without the flag.
  ScenarioEditorActive = 1;
  ClickAt(25, 25);
  ScenarioEditorActive = 0;
  EXPECT_EQ(s.unit, enemy);
  EXPECT_EQ(s.side, 1) << "in the editor the screen goes over to that unit's side";
}

TEST_F(DeployClicks, ACarriedUnitIsNotPlacedAndARightClickPlacesNothing) {
  const int truck = AddTestUnit(1, 1, {.unitClass = 26});
  const int squad = AddTestUnit(-1, -1);
  CarryTestUnit(truck, squad);
  Start();
  // A carried squad has no hex, its column being -1, so a click cannot pick it. It is made current
  // by hand to reach the placing step.
  s.unit = static_cast<int16_t>(squad);
  ClickAt(5, 5);
  EXPECT_EQ(+gLoc[squad].column, -1);
  s.unit = static_cast<int16_t>(truck);
  // The hex is empty and inside the zone, so it is the right button that keeps the truck at 1,1.
  ClickAt(5, 5, false);
  EXPECT_TRUE(At(truck, 1, 1));
}

// Row 0 must not be read as "no unit" or "no head"; -1 stands for none.
TEST_F(DeployClicks, RowZeroIsAUnitLikeAnyOther) {
  const int first = AddTestUnit(1, 1);
  ASSERT_EQ(first, 0);
  gForm[0].inUse = 1;
  gForm[0].head = 0;
  Start();
  EXPECT_EQ(s.unit, 0);
  CursorHex.col = 5;
  CursorHex.row = 5;
  Queue({0});  // no scatter
  RunDeployCommand(s, kDeployMapFormation);
  EXPECT_TRUE(At(0, 5, 5)) << "Deploy Entire Formation places row 0's formation";
  EXPECT_EQ(s.lastColumn, kNoLastTarget);
}

// In an e-mail game Save writes the hand-over game and says whether it did.
TEST_F(DeployClicks, TheHandOverSaveSaysWhetherItWrote) {
  TempGameFolder folder;  // without its "PBEM Games" folder the write fails
  std::strcpy(PasswordField(0), "alpha");
  AddTestUnit(1, 1);
  Start();
  RunDeployCommand(s, kDeployMapSave);
  EXPECT_TRUE(Printed("PBEM Game NOT saved"));
  EXPECT_FALSE(Printed("PBEM Game saved to slot"));
  // Printed looks through the text gathered so far, so the first save's refusal has to go or the
  // last check would still find it.
  printed.clear();
  std::filesystem::create_directories(folder.path() / "PBEM Games");
  RunDeployCommand(s, kDeployMapSave);
  EXPECT_TRUE(Printed("PBEM Game saved to slot"));
  EXPECT_FALSE(Printed("NOT saved"));
  // The password sits in a global field and is cleared so that it does not reach later tests.
  PasswordField(0)[0] = 0;
}

}  // namespace
