// Broken units walking back to their rally hex or off their home edge,
// holding where they are, and leaders rallying them.
#include <gtest/gtest.h>

#include "../support/turn_end_fixture.h"
#include "flow/tables.h"
#include "core/unit_classes.h"
#include "movement/retreat_and_rally.h"
#include "movement/tables.h"
#include "saves/tables.h"
#include "core/hex_map.h"

namespace {

constexpr int kRifles = 1, kTank = 12;

class Retreat : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    gScenario.CurrentTurn = 4;
    gScenario.HomeEdge[0] = 0;  // side 0 falls back to the left edge
  }
  static int Broken(int column, int row, uint8_t status) {
    const int u = AddUnit(0, kRifles, column, row);
    gUnit[u].status = status;
    gUnit[u].suppression = 40;
    gUnit[u].speed = 99;
    gUnit[u].morale = 0;  // never holds by chance
    return u;
  }
  static void RallyHex(int formation, int column, int row) {
    gForm[formation].inUse = 1;
    gForm[formation].rallyColumn = static_cast<uint8_t>(column);
    gForm[formation].rallyRow = static_cast<uint8_t>(row);
  }
};

// Three hexes from its rally hex a retreating unit stops and holds there; a
// routed one is sent on to its home edge.
TEST_F(Retreat, AtTheRallyHexRetreatingStopsRoutedGoesOn) {
  RallyHex(0, 13, 10);
  const int retreating = Broken(10, 10, kStatusRetreating);
  const int routed = Broken(11, 10, kStatusRouted);
  RetreatUnits(0, -1);
  EXPECT_EQ(gUnit[retreating].retreatMark, 0);
  EXPECT_EQ(+gLoc[retreating].column, 10);
  EXPECT_EQ(gUnit[routed].retreatMark, kHeadingHome);
  EXPECT_EQ(gUnit[routed].offMap, 1) << "walked to the left edge and off the map";
  EXPECT_TRUE(WasPrinted("EXITS MAP"));
  EXPECT_EQ(RetreatInProgress, 0);
}

// A routed unit that reaches column 1 leaves the map; one whose walk ends in
// column 5 (its rally hex) stays on it.
TEST_F(Retreat, TheEdgeTakesAUnitTheRallyHexDoesNot) {
  const int routed = Broken(4, 10, kStatusRouted);
  RallyHex(1, 5, 14);
  const int retreating = Broken(15, 14, kStatusRetreating);
  gUnit[retreating].formation = 1;
  RetreatUnits(0, -1);
  EXPECT_EQ(gUnit[routed].offMap, 1);
  EXPECT_EQ(+gLoc[routed].column, -1);
  EXPECT_EQ(gUnit[retreating].offMap, 0);
  EXPECT_EQ(+gLoc[retreating].column, 5);
  EXPECT_EQ(gUnit[retreating].status, kStatusRetreating);
}

// In a stone building a unit would hold most of the time; named alone it
// walks whatever the draws say.
TEST_F(Retreat, ANamedUnitNeverHolds) {
  gBlock[10][10].flags = kHexStoneBuilding;
  const int u = Broken(10, 10, kStatusRetreating);
  gUnit[u].morale = 100;
  gUnit[u].dugIn = 1;
  Queue({0, 0, 0, 0, 0, 0, 0, 0});
  RetreatUnits(0, u);
  EXPECT_LT(+gLoc[u].column, 10);
  Queue({0, 0, 0, 0, 0, 0, 0, 0});
  const int holder = Broken(12, 12, kStatusRetreating);
  gBlock[12][12].flags = kHexStoneBuilding;
  gUnit[holder].morale = 100;
  RetreatUnits(0, -1);
  EXPECT_EQ(+gLoc[holder].column, 12) << "the same unit in the whole-side pass holds";
}

// A broken side's units never hold, and the crew of a broken gun may leave
// it.
TEST_F(Retreat, ABrokenSideHoldsNowhere) {
  ForceBroken[0] = 1;
  gBlock[10][10].flags = kHexStoneBuilding;
  const int u = Broken(10, 10, kStatusRetreating);
  gUnit[u].morale = 100;
  RetreatUnits(0, -1);
  EXPECT_LT(+gLoc[u].column, 10);
}

class Rally : public TurnEndFixture {
 protected:
  void SetUp() override {
    TurnEndFixture::SetUp();
    gPref[kPrefRout0] = 100;
    unit = AddUnit(0, kRifles, 6, 6);
    gUnit[unit].leader = static_cast<int16_t>(unit);
    gUnit[unit].suppression = 9;
    gUnit[unit].status = kStatusPinned;
    gLeader[unit].rally = 80;
    gLeader[unit].inUse = 1;
    std::snprintf(gLeader[unit].name, sizeof gLeader[unit].name, "Smith");
  }
  int unit = -1;
};

TEST_F(Rally, ALeaderHalvesSuppression) {
  Queue({0, 299});  // the rally roll, then the unit's nerve
  EXPECT_EQ(AttemptRally(unit, 1), 1);
  EXPECT_EQ(gUnit[unit].suppression, 4);
  EXPECT_EQ(gLeader[unit].rallyAttempts, 2);
  EXPECT_TRUE(WasPrinted("reduces suppression"));
}

TEST_F(Rally, AFailedRallySpendsTheLeader) {
  Queue({99});
  EXPECT_EQ(AttemptRally(unit, 1), 0);
  EXPECT_EQ(gUnit[unit].suppression, 9);
  EXPECT_EQ(gLeader[unit].rallyAttempts, 80);
  EXPECT_TRUE(WasPrinted("Rally Attempt Fails"));
}

TEST_F(Rally, ARoutPreferenceOfNothingRalliesNoOne) {
  gPref[kPrefRout0] = 0;
  EXPECT_EQ(AttemptRally(unit, 1), 0);
  EXPECT_EQ(gUnit[unit].suppression, 9);
  EXPECT_EQ(gLeader[unit].rallyAttempts, 0);
  EXPECT_TRUE(NothingPrinted()) << "no attempt is made, nothing is said";
}

TEST_F(Rally, TooLittleSuppressionToRally) {
  gUnit[unit].suppression = 1;
  EXPECT_EQ(AttemptRally(unit, 1), 0);
  EXPECT_TRUE(WasPrinted("May Not Rally if Suppression is Less than 2"));
  EXPECT_EQ(AttemptRally(-1, 1), 0);
  EXPECT_EQ(AttemptRally(1000, 1), 0);
}

TEST_F(Retreat, ReversingOffTheMapDoesNothing) {
  const int tank = AddUnit(0, kTank, 1, 5);
  gUnit[tank].vehicle = 1;
  gLoc[tank].direction1 = 0;  // facing east: the hex behind is column 0
  ReverseVehicle(tank, 0, 1);
  EXPECT_EQ(+gLoc[tank].column, 1);
  EXPECT_TRUE(NothingPrinted());
}

TEST_F(Retreat, TheRallyMarker) {
  const int u = AddUnit(1, kRifles, 3, 3);
  PlaceRallyMarker(u, 7, 8);
  const LocRec& m = gLoc[kRallyMarkerRow];
  EXPECT_EQ(+m.column, 7);
  EXPECT_EQ(+m.picture1, kRallyMarkerPicture);
  EXPECT_EQ(+m.ownerSide, 1);
  EXPECT_EQ(m.hidden, 1);
  PlaceRallyMarker(u, 0, 8);
  EXPECT_EQ(+m.column, -1);
}

}  // namespace
