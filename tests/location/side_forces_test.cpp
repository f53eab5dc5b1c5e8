#include "location/side_forces.h"

#include <cstring>
#include <vector>

#include "../forces/forces_fixture.h"
#include "forces/purchase_engine.h"

namespace {

// Both sides buy a headquarters and a rifle platoon from the test order of
// battle (side 1 as the same nation), so that units, formations, leaders
// and places of both stand in the tables.
struct SideForces : ForcesFixture {
  void SetUp() override {
    ForcesFixture::SetUp();
    ObatBuilder oob = UsArmyOob();
    for (int slot : {int{kHqSlot}, int{kSquadSlot}}) {
      oob.Byte(ObatUnitColumns::kFirstYear, slot, 40);
      oob.Byte(ObatUnitColumns::kLastYear, slot, 120);
    }
    AddTestFormation(oob, 1, "Battalion HQ", 5, {kHqSlot, kSquadSlot});
    AddTestFormation(oob, 2, "Rifle Platoon", 1, {kSquadSlot, kSquadSlot, kSquadSlot});
    oob.WriteTo(folder, 12);
    gScenario.Nation[1] = 12;
    for (int side = 0; side < 2; ++side) {
      gAllowed = 100000;
      gSpent = 0;
      BuyHeadquarters(side);
      BuildFormationBuyList(2, side);
      BuyFormation(side, 2);
    }
    // Every unit stands somewhere and is dug in.
    for (int u = 0; u < gUnitRowCount; ++u) {
      SetObjectHex(u, 3 + u, 4);
      gLoc[EntrenchRow(u)].column = static_cast<int16_t>(3 + u);
      gLoc[EntrenchRow(u)].row = 4;
    }
  }

  static std::vector<int> UnitsOf(int side) {
    std::vector<int> rows;
    for (int u = 0; u < kUnitRows; ++u)
      if (gUnit[u].inPlay && gUnit[u].side == side) rows.push_back(u);
    return rows;
  }
  static std::vector<int> FormationsOf(int side) {
    std::vector<int> rows;
    for (int f = 0; f < kFormationRows; ++f)
      if (gForm[f].inUse && gForm[f].side == side) rows.push_back(f);
    return rows;
  }
};

TEST_F(SideForces, ASideLeavesNothingAndTheOtherKeepsItsForce) {
  const std::vector<int> units0 = UnitsOf(0), units1 = UnitsOf(1);
  ASSERT_EQ(units0.size(), 4u) << "the headquarters and the platoon's three squads";
  ASSERT_EQ(units1.size(), units0.size());
  ASSERT_EQ(FormationsOf(0).size(), 2u);
  std::vector<UnitRec> keptUnits;
  std::vector<LeaderRec> keptLeaders;
  std::vector<LocRec> keptPlaces;
  for (int u : units1) {
    keptUnits.push_back(gUnit[u]);
    keptLeaders.push_back(gLeader[u]);
    keptPlaces.push_back(gLoc[u]);
  }
  std::vector<FormationRec> keptFormations;
  for (int f : FormationsOf(1)) keptFormations.push_back(gForm[f]);

  ClearSideFormations(0);
  ClearSideUnits(0);

  EXPECT_TRUE(UnitsOf(0).empty());
  EXPECT_TRUE(FormationsOf(0).empty());
  for (int u : units0) {
    EXPECT_EQ(+gLeader[u].inUse, 0) << u;
    for (int row : {u, WreckRow(u), EntrenchRow(u)}) {
      EXPECT_EQ(+gLoc[row].column, -1) << "place row " << row;
      EXPECT_EQ(+gLoc[row].row, -1) << "place row " << row;
    }
  }
  ASSERT_EQ(UnitsOf(1), units1);
  ASSERT_EQ(FormationsOf(1).size(), keptFormations.size());
  for (size_t i = 0; i < units1.size(); ++i) {
    const int u = units1[i];
    EXPECT_EQ(std::memcmp(&gUnit[u], &keptUnits[i], sizeof(UnitRec)), 0) << u;
    EXPECT_EQ(std::memcmp(&gLeader[u], &keptLeaders[i], sizeof(LeaderRec)), 0) << u;
    EXPECT_EQ(std::memcmp(&gLoc[u], &keptPlaces[i], sizeof(LocRec)), 0) << u;
    // The entrenchment markers go whatever the side.
    EXPECT_EQ(+gLoc[EntrenchRow(u)].column, -1) << u;
  }
  for (size_t i = 0; i < keptFormations.size(); ++i)
    EXPECT_EQ(std::memcmp(&gForm[FormationsOf(1)[i]], &keptFormations[i], sizeof(FormationRec)), 0);
}

// The scan stops at the high-water count: a unit row beyond it is neither
// removed nor has its marker taken off, and a count of 0 changes nothing.
TEST_F(SideForces, RowsBeyondTheHighWaterCountAreLeftAlone) {
  const std::vector<int> units0 = UnitsOf(0);
  const int last = units0.back();
  gUnitRowCount = static_cast<int16_t>(last);
  ClearSideUnits(0);
  EXPECT_EQ(UnitsOf(0), std::vector<int>{last});
  EXPECT_EQ(+gLoc[EntrenchRow(last)].column, 3 + last);

  const std::vector<uint8_t> before(reinterpret_cast<uint8_t*>(gLoc), reinterpret_cast<uint8_t*>(gLoc) + sizeof gLoc);
  gUnitRowCount = 0;
  ClearSideUnits(1);
  EXPECT_EQ(UnitsOf(1).size(), 4u);
  EXPECT_EQ(std::memcmp(before.data(), gLoc, sizeof gLoc), 0);
}

}  // namespace
