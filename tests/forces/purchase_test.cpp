#include "forces/purchase_engine.h"

#include "forces/cost_rules.h"
#include "screens/purchase_screens.h"
#include "forces/unit_slots.h"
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

// The grouping of slots by class is kept between lists only while the
// loaded file's columns it rests on are unchanged: a type taken out of
// service or moved to another class in between is no longer offered, and
// one put back is weighed again.
TEST_F(Purchase, ListsFollowChangesOfTheLoadedFile) {
  struct Case {
    int column, changed;
  } cases[] = {{U::kLastYear, 70}, {U::kClass, 58}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    ForgetLoadedOob();
    BuildFormationBuyList(kHqForm, 0);
    uint8_t& cell = OobImage.bytes[c.column + kNewerTank];
    const uint8_t was = cell;
    cell = static_cast<uint8_t>(c.changed);
    BuildFormationBuyList(kTankForm, 0);
    EXPECT_EQ(+FormationBuyList[0].unit, kNewTank) << "the only tank of the class left in service, without a draw";
    cell = was;
    Queue({5, 3});
    BuildFormationBuyList(kTankForm, 0);
    EXPECT_EQ(+FormationBuyList[0].unit, kNewerTank);
    EXPECT_EQ(QueuedRandomValues(), 0);
  }
}

// Rows freed by a deletion below rows in play are taken first, in order.
TEST_F(Purchase, BuyingFillsTheRowsADeletionFreed) {
  BuyHeadquarters(0);
  const int hq = FirstUnitOfSide(0);
  BuildFormationBuyList(kSquadForm, 0);
  BuyFormation(0, kSquadForm);
  BuildFormationBuyList(kSquadForm, 0);
  BuyFormation(0, kSquadForm);
  ASSERT_EQ(RecountUnits(0), 7);
  RemoveUnit(hq + 3);
  RemoveUnit(hq + 5);
  BuildFormationBuyList(kSquadForm, 0);
  BuyFormation(0, kSquadForm);
  EXPECT_EQ(RecountUnits(0), 8);
  for (int row : {hq + 3, hq + 5, hq + 7}) EXPECT_TRUE(gUnit[row].inPlay) << row;
  EXPECT_EQ(+gUnit[hq + 3].formation, +gUnit[hq + 7].formation);
  EXPECT_FALSE(gUnit[hq + 8].inPlay);
}

TEST_F(Purchase, OutOfPointsBuysNothingAndLeavesNoFormation) {
  gAllowed = 0;
  BuildFormationBuyList(kSquadForm, 0);
  BuyFormation(0, kSquadForm);
  EXPECT_EQ(RecountUnits(0), 0);
  EXPECT_EQ(CountFormationsOfSide(0), 0);
}

}  // namespace
