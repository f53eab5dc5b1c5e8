#include "forces/purchase_engine.h"

#include "forces/cost_rules.h"
#include "forces/purchase_screens.h"
#include "forces_fixture.h"

namespace {

namespace U = ObatUnitColumns;

enum : int { kOldTank = 60, kNewTank = 61, kNewerTank = 62 };
enum : int { kHqForm = 1, kSquadForm = 2, kTankForm = 3, kBigForm = 4, kPlatoonForm = 5 };

struct Purchase : ForcesFixture {
  ObatBuilder oob = UsArmyOob();

  void SetUp() override {
    ForcesFixture::SetUp();
    for (int slot : {int{kHqSlot}, int{kSquadSlot}}) {
      oob.Byte(U::kFirstYear, slot, 40);
      oob.Byte(U::kLastYear, slot, 120);
    }
    // Three tanks of one class: one out of service in 1980, two in service.
    oob.SetUnit(kOldTank, {"M48 Patton", 59, 12, 4, 5, 8, 80});
    oob.Byte(U::kFirstYear, kOldTank, 50);
    oob.Byte(U::kLastYear, kOldTank, 70);
    oob.SetUnit(kNewTank, {"M60A3", 59, 12, 4, 5, 10, 100});
    oob.SetUnit(kNewerTank, {"M1 Abrams", 59, 12, 4, 5, 12, 140});
    for (int slot : {int{kNewTank}, int{kNewerTank}}) {
      oob.Byte(U::kFirstYear, slot, 75);
      oob.Byte(U::kLastYear, slot, 99);
    }
    Formation(kHqForm, "Battalion HQ", 5, {kHqSlot, kSquadSlot});
    Formation(kSquadForm, "Rifle Platoon", 1, {kSquadSlot, kSquadSlot, kSquadSlot});
    Formation(kTankForm, "Tank Platoon", 1, {kOldTank, kOldTank});
    // Ten platoons of ten squads: 100 units, more than a list holds.
    Formation(kPlatoonForm, "Big Platoon", 1, {10, 10, 10, 10, 10, 10, 10, 10, 10, 10});
    Formation(kBigForm, "Task Force", 4,
              {1005, 1005, 1005, 1005, 1005, 1005, 1005, 1005, 1005, 1005});
    oob.WriteTo(folder, 12);
    ForgetLoadedOob();
    gAllowed = 100000;
    gSpent = 0;
  }
  void Formation(int slot, const char* name, int type, std::initializer_list<int> members) {
    AddTestFormation(oob, slot, name, type, members);
  }
};

// The out-of-service tank is replaced by one of the same class; the draw
// between the two in-service tanks decides which, and the second entry of
// the class takes the same type without drawing again.
TEST_F(Purchase, SubstitutionFollowsTheDraws) {
  struct Case {
    int32_t held, challenger;
    int expected;
  } cases[] = {{5, 3, kNewerTank}, {1, 50, kNewTank}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    Queue({c.held, c.challenger});
    BuildFormationBuyList(kTankForm, 0);
    EXPECT_EQ(QueuedRandomValues(), 0);
    EXPECT_EQ(+FormationBuyList[0].unit, c.expected);
    EXPECT_EQ(+FormationBuyList[1].unit, c.expected);
    EXPECT_EQ(+FormationBuyList[2].unit, 0);
  }
}

TEST_F(Purchase, BattalionHqTakesItsFirstEntryOnly) {
  BuildFormationBuyList(kHqForm, 0);
  EXPECT_EQ(+FormationBuyList[0].unit, kHqSlot);
  EXPECT_EQ(+FormationBuyList[1].unit, 0);
}

// A formation of 100 units fills the 60 entries and stops there.
TEST_F(Purchase, ListStopsAtSixtyEntries) {
  const int32_t cost = BuildFormationBuyList(kBigForm, 0);
  EXPECT_EQ(+FormationBuyList[59].unit, kSquadSlot);
  EXPECT_EQ(+FormationBuyList[59].group, 6);
  EXPECT_EQ(cost, 60 * AdjustedUnitCost(30, 0, 0, 0));
  BuyFormation(0, kBigForm);
  EXPECT_EQ(RecountUnits(0), 60);
  EXPECT_EQ(gSpent, cost);
}

TEST_F(Purchase, PointsThroughBuyAndDelete) {
  BuyHeadquarters(0);
  const int hq = FirstUnitOfSide(0);
  ASSERT_GE(hq, 0);
  EXPECT_EQ(+gLeader[gUnit[hq].leader].rank, 8);
  const int32_t afterHq = gSpent;
  EXPECT_GT(afterHq, 0);

  const int32_t cost = BuildFormationBuyList(kSquadForm, 0);
  BuyFormation(0, kSquadForm);
  EXPECT_EQ(gSpent, afterHq + cost);
  EXPECT_EQ(RecountUnits(0), 4);

  // With points for two squads only, the first two are bought.
  gAllowed = gSpent + 2 * gUnit[hq + 1].cost;
  BuildFormationBuyList(kSquadForm, 0);
  BuyFormation(0, kSquadForm);
  EXPECT_EQ(RecountUnits(0), 6);
  EXPECT_EQ(gSpent, gAllowed);

  // Deleting a formation gives its points back; the headquarters stays.
  const int squad = hq + 1;
  EXPECT_TRUE(DeleteLastFormation(squad));
  EXPECT_EQ(RecountUnits(0), 3);
  EXPECT_EQ(gSpent, afterHq + 2 * gUnit[hq + 4].cost);
  EXPECT_FALSE(DeleteLastFormation(hq));
  EXPECT_EQ(RecountUnits(0), 3);
  // A row that is not in play is refused without touching anything.
  EXPECT_FALSE(DeleteLastFormation(999));
  EXPECT_EQ(RecountUnits(0), 3);
}

TEST_F(Purchase, OutOfPointsBuysNothingAndLeavesNoFormation) {
  gAllowed = 0;
  BuildFormationBuyList(kSquadForm, 0);
  BuyFormation(0, kSquadForm);
  EXPECT_EQ(RecountUnits(0), 0);
  EXPECT_EQ(CountFormationsOfSide(0), 0);
}

}  // namespace
