// The staging of units along their home edges before deployment: rows that
// wrap on a short map, staged units moved off water in their column, who is
// dug in, what is left in place, and the way-points cleared outside designed
// scenarios.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "screens/map_edge_staging.h"
#include "screens/tables.h"
#include "core/hex_geometry.h"

namespace {

// With mission 1 for side 0, PlaceUnitsAtMapEdge digs no one in, so tests about digging set
// Mission[0] themselves. Units added at -1,-1 have no hex yet and are the ones waiting to be
// staged.
struct EdgeStaging : BattleFixture {
  void SetUp() override {
    BattleFixture::SetUp();
    gScenario.Mission[0] = 1;
    gScenario.Mission[1] = 3;
  }
  // Both end rows are included. The flag is added to those the hex already has and the terrain id
  // is left alone, so staging has to go by the flag.
  static void Flood(int column, int firstRow, int lastRow) {
    for (int r = firstRow; r <= lastRow; ++r) gBlock[column][r].flags |= kHexWater;
  }
};

// Of the 30 rows, 1 to 28 are used. Unit 27 gets row 28, unit 28 starts again at row 1 and unit 39
// ends on row 12, so rows 1 to 12 hold two units each.
TEST_F(EdgeStaging, FortyUnitsOnThirtyRowsWrapAfterRow28AndFaceIntoTheMap) {
  for (int i = 0; i < 40; ++i) AddTestUnit(-1, -1);
  PlaceUnitsAtMapEdge(-1);
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(+gLoc[i].column, 1);
    EXPECT_EQ(+gLoc[i].row, i < 28 ? i + 1 : i - 27) << "rows 1..28, then 1, 2, ... again";
    EXPECT_EQ(+gLoc[i].direction1, 0);
    EXPECT_EQ(+gUnit[i].hullFacing, DirectionBearing(0));
    EXPECT_EQ(+gLoc[i].hidden, 1);
  }
}

TEST_F(EdgeStaging, SideOneStandsOnTheRightEdgeFacingWestAndSwapsWithTheHomeEdge) {
  const int a = AddTestUnit(-1, -1, {.side = 0});
  const int b = AddTestUnit(-1, -1, {.side = 1});
  PlaceUnitsAtMapEdge(-1);
  EXPECT_EQ(+gLoc[a].column, 1);
  EXPECT_EQ(+gLoc[b].column, gMaxX - 2);
  EXPECT_EQ(+gLoc[b].direction1, 3);

  // PlaceUnitsAtMapEdge lets a unit that has a hex keep it, so both are lifted off the map first;
  // otherwise the swapped home edges would not move them.
  ClearObjectHex(a);
  ClearObjectHex(b);
  gScenario.HomeEdge[0] = 1;
  gScenario.HomeEdge[1] = 0;
  PlaceUnitsAtMapEdge(-1);
  EXPECT_EQ(+gLoc[a].column, gMaxX - 2);
  EXPECT_EQ(+gLoc[a].direction1, 3);
  EXPECT_EQ(+gLoc[b].column, 1);
  EXPECT_EQ(+gLoc[b].direction1, 0);
}

TEST_F(EdgeStaging, AStagedUnitOnWaterMovesToTheFirstDryRowOfItsColumn) {
  // The walker is due on row 1 and slides down to row 6. The swimmer is due on row 2, also
  // flooded, and keeps it.
  Flood(1, 1, 5);
  const int walker = AddTestUnit(-1, -1);
  const int swimmer = AddTestUnit(-1, -1);
  gUnit[swimmer].swimSpeed = 3;
  // The whole right-hand column is flooded, border rows too, so the search for a dry row finds
  // nothing. Side 1 counts its own rows: the third unit added still starts at row 1.
  Flood(gMaxX - 2, 0, gMaxY - 1);
  const int stuck = AddTestUnit(-1, -1, {.side = 1});
  PlaceUnitsAtMapEdge(-1);
  EXPECT_EQ(+gLoc[walker].row, 6) << "rows 1..5 are water";
  EXPECT_EQ(+gLoc[swimmer].row, 2) << "a unit that swims stays";
  EXPECT_EQ(+gLoc[stuck].column, gMaxX - 2);
  EXPECT_EQ(+gLoc[stuck].row, 1) << "a column without a dry row leaves it where it is";
}

TEST_F(EdgeStaging, SideOneDigsInWhenSideZeroAssaultsOrDefends) {
  struct Case {
    int mission;
    bool dugIn;
  };
  // Side 0's mission decides for side 1: missions 0 and 3 dig it in, 1 and 2 do not. The value is
  // written after the reset so that it stands when the units are placed.
  for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(c.mission);
    ResetBattlefield();
    gScenario.Mission[0] = static_cast<uint8_t>(c.mission);
    const int attacker = AddTestUnit(-1, -1, {.side = 0});
    const int defender = AddTestUnit(-1, -1, {.side = 1});
    PlaceUnitsAtMapEdge(-1);
    EXPECT_EQ(+gUnit[defender].dugIn, c.dugIn ? 1 : 0);
    EXPECT_EQ(+gUnit[attacker].dugIn, 0) << "side 0 is never dug in here";
  }
}

TEST_F(EdgeStaging, PlacedUnitsKeepTheirHexReinforcementsStayOffAndLossesAreLeftAlone) {
  const int placed = AddTestUnit(9, 9);
  gLoc[placed].direction1 = 4;
  gUnit[placed].status = kStatusPinned;
  const int reinforcement = AddTestUnit(-1, -1);
  gUnit[reinforcement].reinforcementTurn = 5;
  gUnit[reinforcement].offMap = 1;
  const int abandoned = AddTestUnit(-1, -1);
  gUnit[abandoned].status = kStatusAbandoned;
  // The three units before this one use up no staging row: one has a hex, one is a reinforcement
  // due later and one is abandoned. So it gets row 1 and not row 4.
  const int first = AddTestUnit(-1, -1);
  PlaceUnitsAtMapEdge(-1);
  EXPECT_EQ(+gLoc[placed].column, 9);
  EXPECT_EQ(+gLoc[placed].direction1, 0) << "outside a loaded scenario it turns into the map";
  EXPECT_EQ(+gUnit[placed].status, kStatusReady);
  EXPECT_EQ(+gLoc[reinforcement].column, -1);
  EXPECT_EQ(+gUnit[reinforcement].offMap, 1);
  EXPECT_EQ(+gLoc[abandoned].column, -1);
  EXPECT_EQ(+gLoc[first].row, 1) << "the counter counts staged units only";

  ClearObjectHex(first);
  // The first pass turned the facing to 0, so it is put back to 4 to see whether the second pass,
  // now with IsScenario set, leaves it alone.
  gLoc[placed].direction1 = 4;
  gScenario.IsScenario = 1;
  PlaceUnitsAtMapEdge(-1);
  EXPECT_EQ(+gLoc[placed].direction1, 4) << "a loaded scenario keeps its stored facings";
}

TEST_F(EdgeStaging, OffBoardUnitsAndLightAircraftAreHeldOffTheMap) {
  const int battery = AddTestUnit(-1, -1, {.unitClass = 31});
  // The battery is held off by its offMapType, the spotter by its class, with no field set by
  // hand. The spotter is also marked for support fire.
  gUnit[battery].offMapType = 1;
  const int spotter = AddTestUnit(-1, -1, {.unitClass = 50});
  PlaceUnitsAtMapEdge(-1);
  EXPECT_EQ(+gUnit[battery].offMap, 1);
  EXPECT_EQ(+gLoc[battery].column, -1);
  EXPECT_EQ(+gUnit[spotter].offMap, 1);
  EXPECT_EQ(+gUnit[spotter].supportFire, 1);
}

TEST_F(EdgeStaging, WayPointsAreClearedUnlessTheBattleIsADesignedScenario) {
  gWay[3][0] = {10, 10};
  gScenario.IsScenario = 1;
  // Both placing calls must leave the route alone in a designed scenario. With the flag down, a
  // call for side 0 clears far more than the entry written here: row 399, entry 124 is checked as
  // well.
  PlaceUnitsAtMapEdge(-1);
  PlaceSideAtMapEdge(0);
  EXPECT_EQ(+gWay[3][0].column, 10);
  gScenario.IsScenario = 0;
  PlaceSideAtMapEdge(0);
  EXPECT_EQ(+gWay[3][0].column, -1);
  EXPECT_EQ(+gWay[399][124].row, -1);
}

// Unlike PlaceUnitsAtMapEdge, PlaceSideAtMapEdge also moves units that already have a hex: the
// veteran goes from 12,12 to 1,1. Losses are taken off the map instead of staged, whether they
// show by status or by damage, and damage equal to the cost is enough.
TEST_F(EdgeStaging, ACampaignForceIsPlacedAnewAndItsLossesSitTheBattleOut) {
  const int veteran = AddTestUnit(12, 12);
  const int destroyed = AddTestUnit(13, 13);
  gUnit[destroyed].status = kStatusDestroyed;
  const int wreck = AddTestUnit(14, 14, {.vehicle = true});
  gUnit[wreck].damage = gUnit[wreck].cost;
  const int fixed = AddTestUnit(-1, -1);
  gUnit[fixed].campaignStatus = 2;
  gUnit[fixed].entryColumn = 7;
  gUnit[fixed].entryRow = 8;
  gLoc[fixed].direction1 = 2;
  PlaceSideAtMapEdge(0);
  EXPECT_EQ(+gLoc[veteran].column, 1) << "placed anew, whatever place it had";
  EXPECT_EQ(+gLoc[veteran].row, 1);
  EXPECT_EQ(+gUnit[destroyed].offMap, 1);
  EXPECT_EQ(+gUnit[wreck].offMap, 1);
  EXPECT_EQ(+gUnit[wreck].offMapType, 1) << "damage that reached its cost: it sits the battle out";
  EXPECT_EQ(+gLoc[wreck].column, -1);
  EXPECT_EQ(+gLoc[fixed].column, 7) << "a fixed auxiliary goes to its preset hex";
  EXPECT_EQ(+gLoc[fixed].row, 8);
  EXPECT_EQ(+gLoc[fixed].direction1, 2) << "and keeps its facing";
}

// A fixed auxiliary whose preset hex is not on the playable map would stand
// in the border (or off the map at column 0); it is staged at the edge like
// the rest.
TEST_F(EdgeStaging, AFixedAuxiliaryWithoutAPresetHexOnTheMapIsStagedAtTheEdge) {
  // Each pair breaks the bounds of 1 to 28: both values too low, the row too low, the column in
  // the border at 29, the column far past the map. 200 still fits the uint8_t field, so it arrives
  // unchanged and does not wrap to a small valid column.
  for (const auto& [column, row] : {std::pair{0, 0}, std::pair{5, 0}, std::pair{29, 5}, std::pair{200, 5}}) {
    SCOPED_TRACE(column);
    ResetBattlefield();
    const int fixed = AddTestUnit(-1, -1);
    gUnit[fixed].campaignStatus = 2;
    gUnit[fixed].entryColumn = static_cast<uint8_t>(column);
    gUnit[fixed].entryRow = static_cast<uint8_t>(row);
    PlaceSideAtMapEdge(0);
    EXPECT_EQ(+gLoc[fixed].column, 1);
    EXPECT_EQ(+gLoc[fixed].row, 1);
  }
}

// With mission 1 for side 0, side 1 keeps its dugIn and goes from pinned to ready, while side 0
// loses its dugIn. With mission 0, side 0 is dug in by this call, which PlaceUnitsAtMapEdge does
// not do for it, and its status is then left as it was.
TEST_F(EdgeStaging, ABroughtOverForceDigsInByTheRuleValueOrComesReady) {
  const int a = AddTestUnit(-1, -1, {.side = 1});
  gUnit[a].status = kStatusPinned;
  gUnit[a].dugIn = 1;
  gScenario.Mission[0] = 1;
  PlaceSideAtMapEdge(1);
  EXPECT_EQ(+gUnit[a].status, kStatusReady);
  EXPECT_EQ(+gUnit[a].dugIn, 1) << "side 1 keeps its entrenchment";
  EXPECT_EQ(+gLoc[a].column, gMaxX - 2);

  const int b = AddTestUnit(-1, -1, {.side = 0});
  gUnit[b].dugIn = 1;
  PlaceSideAtMapEdge(0);
  EXPECT_EQ(+gUnit[b].dugIn, 0) << "side 0 comes out of it";

  gScenario.Mission[0] = 0;
  gUnit[b].status = kStatusPinned;
  PlaceSideAtMapEdge(0);
  EXPECT_EQ(+gUnit[b].dugIn, 1);
  EXPECT_EQ(+gUnit[b].status, kStatusPinned) << "dug in, its status is kept";
}

TEST_F(EdgeStaging, LightUnitsGetRiverCraftWhenSideZeroCrossesAWideRiver) {
  // The river and side 0's mission 0 bring out the river craft, yet the squad that gets it is on
  // side 1. The vehicle and the class 3 unit, both on side 0, get none.
  gWideRiver = 1;
  gScenario.Mission[0] = 0;
  const int squad = AddTestUnit(-1, -1, {.side = 1});
  const int tank = AddTestUnit(-1, -1, {.unitClass = 12, .vehicle = true});
  const int cavalry = AddTestUnit(-1, -1, {.unitClass = 3});
  PlaceUnitsAtMapEdge(-1);
  EXPECT_EQ(+gUnit[squad].riverKit, 1) << "whichever side the unit is on";
  EXPECT_EQ(+gUnit[tank].riverKit, 0);
  EXPECT_EQ(+gUnit[cavalry].riverKit, 0);
}

}  // namespace
