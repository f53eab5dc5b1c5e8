// Destroying units: carriers with and without their passengers, wrecks and
// places, ammunition carriers blowing up, carried charges and sinking wrecks.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "combat/destruction.h"

namespace {

using DestructionTest = BattleFixture;

// Runs twice on a fresh battlefield, once destroying the passengers with the carrier and once
// sparing them. In both rounds the carrier's own losses must be the same, so only the passenger
// checks depend on the flag.
TEST_F(DestructionTest, ACarrierAndItsPassengers) {
  for (int withPassengers : {1, 0}) {
    SCOPED_TRACE(withPassengers);
    ResetBattlefield();
    const int apc = AddTestUnit(8, 8, {.unitClass = 25, .men = 3, .vehicle = true});
    const int first = AddTestUnit(-1, -1, {.men = 9});
    const int second = AddTestUnit(-1, -1, {.men = 8});
    CarryTestUnit(apc, second);
    CarryTestUnit(apc, first);
    // The damage of a destroyed unit is expected to equal its cost. A distinct 120 makes sure that
    // the value checked below really comes from this field.
    gUnit[apc].cost = 120;
    DestroyUnit(apc, withPassengers, -1);
    EXPECT_EQ(+gUnit[apc].status, kStatusDestroyed);
    EXPECT_EQ(+gUnit[apc].men, 0);
    EXPECT_EQ(+gUnit[apc].casualties, 3);
    EXPECT_EQ(+gUnit[apc].damage, 120);
    EXPECT_EQ(+gUnit[apc].nextPassenger, -1);
    EXPECT_EQ(+gLoc[apc].column, 8) << "a vehicle keeps its place for the wreck";
    for (int p : {first, second}) {
      if (withPassengers) {
        EXPECT_EQ(+gUnit[p].status, kStatusDestroyed);
        EXPECT_EQ(+gUnit[p].men, 0);
        EXPECT_EQ(+gLoc[p].column, -1) << "foot units leave no wreck";
      } else {
        // The passengers are put down under fire: they may lose men, or all.
        EXPECT_EQ(+gUnit[p].carrier, -1);
        // A passenger that loses all its men while being put down ends as destroyed and need not
        // stand on a hex, so only a survivor's place is checked.
        if (gUnit[p].status < kStatusDestroyed) {
          EXPECT_EQ(+gLoc[p].column, 8) << "unloaded on the carrier's hex";
        }
        // The losses are random, but men and casualties must still add up to the starting 9 or 8.
        // A squad of 9 that loses 2 shows 7 + 2.
        EXPECT_EQ(gUnit[p].men + gUnit[p].casualties, p == first ? 9 : 8);
      }
    }
  }
}

TEST_F(DestructionTest, DeadUnitsAndCrewsAreNotDestroyedAgain) {
  const int squad = AddTestUnit(5, 5, {.men = 6});
  DestroyUnit(squad, 1, -1);
  // Clearing the count by hand makes a second destruction visible: if the next call booked losses
  // for the dead squad again, the zero expected below would be gone.
  gUnit[squad].casualties = 0;
  DestroyUnit(squad, 1, -1);
  EXPECT_EQ(+gUnit[squad].casualties, 0);
  // Neither -1 nor 1000 is the row of a unit. There is nothing to compare afterwards; the calls
  // only have to return without harm.
  DestroyUnit(-1, 1, -1);
  DestroyUnit(1000, 1, -1);

  const int crew = AddTestUnit(6, 5, {.unitClass = 54, .men = 3});
  gUnit[crew].oobSlot = 249;
  DestroyUnit(crew, 1, -1);
  EXPECT_EQ(+gUnit[crew].inPlay, 0) << "a crew unit is taken out of play";
}

TEST_F(DestructionTest, AUnitCarryingChargesIsStillDestroyedWhole) {
  // The charges mark the unit destroyed before they go off; it must still
  // lose its men and its place like any other.
  AddTestWeapon(7, 25, 6);
  const int sappers = AddTestUnit(5, 5, {.unitClass = 20, .men = 7});
  gUnit[sappers].weapons[1] = 7;
  // Two explosive rounds in slot 1 give the unit something to set off. No draws are queued, so the
  // results below must hold whatever the blast happens to draw.
  gUnit[sappers].rounds[1][kAmmoHe] = 2;
  DestroyUnit(sappers, 1, -1);
  EXPECT_EQ(+gUnit[sappers].status, kStatusDestroyed);
  EXPECT_EQ(+gUnit[sappers].men, 0);
  EXPECT_EQ(+gUnit[sappers].casualties, 7);
  EXPECT_EQ(+gLoc[sappers].column, -1);
}

// Each case queues exactly the random values that its chain of explosions should use, in the order
// of use. A change in the number or order of draws in the destruction code therefore needs a
// matching change here.
TEST_F(DestructionTest, AmmunitionCarriers) {
  // The draws of one blast on open ground: the terrain damage skipped twice
  // (random(100) 0), no fire (99), then the tiles of the two smoke puffs.
  const std::vector<int32_t> blast = {0, 0, 99, 0, 0};
  // The draws in count start from 0, so 0 stands for a roll of 1. In the first place 0 gives two
  // explosions and 1 gives one; in the second, 0 lets them happen and 1 prevents them.
  struct Case {
    const char* why;
    uint8_t status;
    std::vector<int32_t> count;  // random 1..4 for how many, 1..3 for whether
    int secondaries;
  } cases[] = {
      {"an abandoned carrier does not explode", kStatusAbandoned, {}, -1},
      {"no secondary explosion two times in three", kStatusReady, {0, 1}, 0},
      {"one secondary explosion", kStatusReady, {1, 0}, 1},
      {"two secondary explosions", kStatusReady, {0, 0}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    ResetBattlefield();
    printed.clear();
    const int carrier = AddTestUnit(10, 10, {.unitClass = 56, .men = 2, .vehicle = true});
    gUnit[carrier].status = c.status;
    std::vector<int32_t> draws;
    // A value of -1 means no explosion at all, hence an empty queue, while 0 means the main blast
    // without any that follow it.
    if (c.secondaries >= 0) {
      draws = blast;
      draws.insert(draws.end(), c.count.begin(), c.count.end());
      // Every secondary explosion takes one draw for its step and five for its own blast. The
      // script is thus 7 values long with none, 13 with one and 19 with two.
      for (int i = 0; i < c.secondaries; ++i) {
        draws.push_back(i);  // the direction of the step
        draws.insert(draws.end(), blast.begin(), blast.end());
      }
    }
    QueueRandomValues(draws.data(), static_cast<int>(draws.size()));
    DestroyUnit(carrier, 1, -1);
    // A value left in the queue would mean that some step was skipped, even if the final state
    // looked right.
    EXPECT_EQ(QueuedRandomValues(), 0);
    EXPECT_EQ(+gUnit[carrier].status, kStatusDestroyed);
    EXPECT_EQ(Printed("Ammo Explosion at 10,10!"), c.secondaries >= 0);
    EXPECT_EQ(PrintedCount("Secondary Explosion at"), std::max(c.secondaries, 0));
    if (c.secondaries >= 0) {
      // The same 90 is expected with none, one or two secondary explosions, because those step
      // away from the carrier's hex before they go off.
      EXPECT_EQ(+gBlock[10][10].smokeLevel, 90) << "15 smoke from the fireball and 75";
    }
  }
}

TEST_F(DestructionTest, Wrecks) {
  const int tank = AddTestUnit(5, 5, {.unitClass = 59, .vehicle = true});
  Queue({1, 2});
  PlaceWreck(tank, kBurningWreckPicture, 3);
  // The wreck has a place row of its own, found through WreckRow, apart from the row of the unit
  // that left it.
  const LocRec& w = gLoc[WreckRow(tank)];
  EXPECT_EQ(+w.column, 5);
  EXPECT_EQ(+w.picture1, 1468);
  EXPECT_EQ(+w.picture2, 1469);
  EXPECT_EQ(+w.direction1, 5);
  EXPECT_EQ(+w.ownerSide, 2);
  EXPECT_EQ(+gBlock[5][5].smokeLevel, 102) << "a burning wreck burns its hex";

  gBlock[7][5].flags = kHexWater;
  // Same class and same call as the tank above, so the water flag set on the hex is what makes the
  // difference. It has to be set before the wreck is placed.
  const int boat = AddTestUnit(7, 5, {.unitClass = 59, .vehicle = true});
  PlaceWreck(boat, kBurningWreckPicture, 3);
  EXPECT_EQ(+gLoc[boat].column, -1) << "open water: it sinks";
  EXPECT_EQ(+gLoc[WreckRow(boat)].column, -1);

  gBlock[9][5].flags = kHexWater | kHexStoneBridge;
  const int onBridge = AddTestUnit(9, 5, {.unitClass = 59, .vehicle = true});
  PlaceWreck(onBridge, kBurningWreckPicture, 3);
  EXPECT_EQ(+gLoc[WreckRow(onBridge)].column, 9) << "on a bridge the wreck stays";
}

}  // namespace
