// The auxiliary troops of user campaigns and the sweep of stale
// entrenchment bits before play.
#include <gtest/gtest.h>

#include "../support/small_battlefield.h"
#include "ai/deployment_helpers.h"
#include "ai/orphan_flags.h"

namespace {

using DeploymentHelpers = SmallBattlefield;

TEST_F(DeploymentHelpers, TogglingCyclesTheStatusAndAFixedAuxiliaryKeepsItsHex) {
  // The head unit is added first so that u is not the first unit of its side, which could not be
  // toggled.
  const int head = Add({0, 0, 0, 2, 2});
  const int u = Add({0, 0, 1, 4, 5});
  ASSERT_EQ(head, FirstUnitOfSide(0));
  const struct {
    uint8_t status, column, row;
  } after[] = {{kAuxiliary, 0, 0}, {kAuxFixed, 4, 5}, {kAuxNone, 0, 0}};
  // From no status the cycle runs auxiliary, fixed, none. Only the fixed step records the hex the
  // unit stands on, 4, 5, and the next step wipes it to 0, 0 again.
  for (const auto& a : after) {
    ToggleAuxiliaryStatus(u);
    EXPECT_EQ(gUnit[u].campaignStatus, a.status);
    EXPECT_EQ(gUnit[u].entryColumn, a.column);
    EXPECT_EQ(gUnit[u].entryRow, a.row);
  }
}

TEST_F(DeploymentHelpers, TheOtherSideAndTheHeadUnitCannotBeAuxiliaries) {
  const int head = Add({0, 0, 0, 2, 2});
  const int enemy = Add({1, 20, 0, 9, 9});
  // Both start as fixed auxiliaries, so ending at kAuxNone shows that a refused toggle also
  // removes a status the unit already had.
  for (int u : {head, enemy}) gUnit[u].campaignStatus = kAuxFixed;
  ToggleAuxiliaryStatus(enemy);
  EXPECT_TRUE(Printed("only valid for the Human player"));
  ToggleAuxiliaryStatus(head);
  EXPECT_TRUE(Printed("The HQ unit will NOT form part"));
  EXPECT_EQ(gUnit[enemy].campaignStatus, kAuxNone);
  EXPECT_EQ(gUnit[head].campaignStatus, kAuxNone);
  // Drops the two earlier messages, so the next check can only be met by AuxiliaryNotice.
  printed.clear();
  AuxiliaryNotice(9);
  EXPECT_TRUE(Printed("This option is not available for 'Fixed Auxiliary' units in deployment"));
}

TEST_F(DeploymentHelpers, PassengersShareTheStatusAndStayAboardAtTheStart) {
  Add({0, 0, 0, 2, 2});
  const int transport = Add({0, 0, 1, 6, 6});
  int previous = transport;
  std::vector<int> passengers;
  // Each passenger names the transport as its carrier, while nextPassenger runs from the transport
  // through the four in turn. The status has to travel down that whole chain.
  for (int i = 0; i < 4; ++i) {
    const int p = Add({0, 0, 2 + i});
    gUnit[p].carrier = static_cast<int16_t>(transport);
    gUnit[previous].nextPassenger = static_cast<int16_t>(p);
    previous = p;
    passengers.push_back(p);
  }
  // Two toggles lead from none through auxiliary to fixed, which stores the transport's hex 6, 6.
  ToggleAuxiliaryStatus(transport);
  ToggleAuxiliaryStatus(transport);
  for (int p : passengers) {
    EXPECT_EQ(gUnit[p].campaignStatus, kAuxFixed);
    EXPECT_EQ(gUnit[p].entryColumn, 0) << "only the transport keeps a preset hex";
  }
  // Moved away first, so that standing on 6, 6 afterwards proves the preset hex was used.
  SetObjectHex(transport, 9, 9);
  // With 1 the placed unit is visible; the next test passes 0 and expects it hidden.
  PlaceUnitsAtPresetHexes(1);
  EXPECT_EQ(+gLoc[transport].column, 6);
  EXPECT_EQ(+gLoc[transport].row, 6);
  EXPECT_EQ(+gLoc[transport].hidden, 0);
  for (int p : passengers) EXPECT_EQ(+gLoc[p].column, -1) << "aboard, off the map";
}

TEST_F(DeploymentHelpers, PlacingAtTheBattleStart) {
  Add({0, 0, 0, 2, 2});
  const int aux = Add({0, 0, 1, 3, 3});
  gUnit[aux].campaignStatus = kAuxiliary;
  const int fixed = Add({0, 0, 2, 4, 4});
  gUnit[fixed].campaignStatus = kAuxFixed;
  // Differs from the hex it stands on, 4, 4, so the placing has to move it.
  gUnit[fixed].entryColumn = gUnit[fixed].entryRow = 7;
  const int reinforcement = Add({0, 0, 3, 5, 5});
  gUnit[reinforcement].campaignStatus = kAuxiliary;
  gUnit[reinforcement].reinforcementTurn = 3;
  // Marked while it stood nowhere (255, 255), or never given a hex (0, 0).
  const int nowhere = Add({0, 0, 4, 8, 8});
  // This unit and the next stand on good hexes, 8, 8 and 9, 9, so a column of -1 means they were
  // taken off the map.
  gUnit[nowhere].campaignStatus = kAuxFixed;
  gUnit[nowhere].entryColumn = gUnit[nowhere].entryRow = 255;
  const int unset = Add({0, 0, 5, 9, 9});
  gUnit[unset].campaignStatus = kAuxFixed;
  PlaceUnitsAtPresetHexes(0);
  EXPECT_EQ(+gLoc[aux].column, -1);
  EXPECT_EQ(+gLoc[fixed].column, 7);
  EXPECT_EQ(+gLoc[fixed].hidden, 1) << "placed unseen when asked";
  EXPECT_EQ(+gLoc[reinforcement].column, 5) << "reinforcements are left alone";
  EXPECT_EQ(+gLoc[nowhere].column, -1) << "a preset hex off the map keeps the unit off it";
  EXPECT_EQ(+gLoc[unset].column, -1);
}

// An entrenchment bit survives only if a marker row with an owner lies on the same hex. The row at
// 5, 5 matches by place but has owner -1, so its bit goes. On 3, 3 the flags 0xC000 become 0x8000,
// since the sweep must leave other bits alone.
TEST_F(DeploymentHelpers, EntrenchmentBitsWithoutAMarkerAreCleared) {
  constexpr uint32_t kInfantry = 0x4000, kVehicle = 0x8000;
  gBlock[3][3].flags = kInfantry | kVehicle;  // no marker: loses 0x4000 only
  gBlock[4][4].flags = kInfantry;              // a marker of side 1
  gBlock[5][5].flags = kInfantry;              // a marker in no use (owner -1)
  LocRec& kept = gLoc[kLocEntrenchFirst + 7];
  kept.column = kept.row = 4;
  kept.ownerSide = 1;
  LocRec& unused = gLoc[kLocEntrenchFirst + 8];
  unused.column = unused.row = 5;
  unused.ownerSide = -1;
  ClearOrphanHexFlags();
  EXPECT_EQ(+gBlock[3][3].flags, kVehicle);
  EXPECT_EQ(+gBlock[4][4].flags, kInfantry);
  EXPECT_EQ(+gBlock[5][5].flags, 0u);
}

}  // namespace
