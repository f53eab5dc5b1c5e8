// The ammunition carriers' refill at the end of a turn, by carrier kind,
// distance and the weight of the rounds.
#include <gtest/gtest.h>

#include "movement/ammo_resupply.h"
#include "../support/small_battlefield.h"

namespace {

using AmmoResupply = SmallBattlefield;

constexpr int kAmmoCarrier = 56;
// A unit doesn't store its kind. AddCarrier expresses it through crew, speed and load cost: Small
// is crew 1 and speed 0, Standard is crew 2 and speed 5, Large is crew 6, speed 0 and load cost
// 50.
enum class Carrier { Small, Standard, Large };

// A unit type row whose first slot carries `max` HE rounds (and nothing else).
int TypeRow(int row, int crew, int speed, int max) {
  // The whole row is cleared first, since cases reuse the same rows and the last test also sets
  // sabotRounds and heatRounds on row 1. Anything a test adds to a type must therefore be written
  // after this call.
  UnitTypeRec& t = UnitTypeTable[row];
  t = UnitTypeRec{};
  t.crew = static_cast<uint8_t>(crew);
  t.speed = static_cast<uint8_t>(speed);
  t.rounds[0] = static_cast<uint8_t>(max);
  t.inUse = 1;
  return row;
}

// Returns the row so that the call can be nested in AddReceiver's arguments. Two receivers in one
// case need different rows, or the second call would overwrite the first one's weapon.
int WeaponRow(int row, int warhead, int weaponClass) {
  WeaponRec& w = WeaponTable[row];
  w = WeaponRec{};
  w.warhead = static_cast<uint8_t>(warhead);
  w.weaponClass = static_cast<uint8_t>(weaponClass);
  w.inUse = 1;
  return row;
}

// Uses type row 0 with a maximum of 0 HE, so the carrier has no need of its own and its whole
// budget goes to others. Receivers must use other type rows.
int AddCarrier(Carrier kind, int16_t column, int16_t row) {
  const int c = SmallBattlefield::Add({0, 0, 0, column, row, kAmmoCarrier});
  const int crew = kind == Carrier::Small ? 1 : kind == Carrier::Large ? 6 : 2;
  const int speed = kind == Carrier::Standard ? 5 : 0;
  gUnit[c].typeRow = static_cast<int16_t>(TypeRow(0, crew, speed, 0));
  gUnit[c].loadCost = kind == Carrier::Large ? 50 : 0;
  return c;
}

// A receiver with one weapon slot of `weapon`, `have` HE rounds of `max`.
int AddReceiver(int16_t column, int16_t row, int weapon, int typeRow, int have) {
  const int r = SmallBattlefield::Add({0, 0, 1, column, row});
  gUnit[r].typeRow = static_cast<int16_t>(typeRow);
  gUnit[r].weapons[0] = static_cast<int16_t>(weapon);
  // Written without a check against the type's maximum, which is how a case can start with 25
  // rounds of 20.
  gUnit[r].rounds[0][kAmmoHe] = static_cast<uint8_t>(have);
  return r;
}

// Both receivers share one hex, so they differ only in row order and load, and the second shows
// what the first left of the budget. In the last case the first holds 25 of 20: it must keep them
// and use no budget, so the second gets the same 4 rounds that the first receiver gets in the
// opening case.
TEST_F(AmmoResupply, RoundsByCarrierKindDistanceAndWeight) {
  struct Receiver {
    int warhead, weaponClass, have, max;
  };
  struct Case {
    Carrier kind;
    int distance;
    Receiver first, second;  // in row order after the carrier
    // Rounds added, not final counts: with 3 held and 17 gained the slot must end at 20.
    int firstGets, secondGets;
    const char* why;
  } cases[] = {
      {Carrier::Standard, 1, {10, 1, 0, 20}, {10, 1, 0, 20}, 4, 0, "v = 9: 40 / 9 = 4 rounds spend the budget"},
      {Carrier::Standard, 1, {0, 1, 0, 20}, {0, 1, 0, 20}, 20, 20, "weightless rounds fill up and cost nothing"},
      {Carrier::Standard, 1, {3, 14, 0, 20}, {3, 14, 0, 20}, 4, 2, "cluster weapons cost at least 10 a round"},
      {Carrier::Large, 2, {10, 1, 0, 20}, {10, 1, 0, 20}, 3, 1, "at two hexes half the rounds"},
      {Carrier::Large, 2, {100, 1, 0, 20}, {100, 1, 0, 20}, 0, 0, "a single round at two hexes becomes none"},
      {Carrier::Large, 1, {100, 1, 0, 20}, {100, 1, 0, 20}, 1, 0, "one heavy round beyond the budget"},
      {Carrier::Small, 1, {4, 1, 0, 20}, {4, 1, 0, 20}, 6, 0, "a small carrier gives no extra round"},
      {Carrier::Small, 1, {1, 1, 3, 20}, {5, 1, 0, 20}, 17, 0, "3 left and v = 4: a small carrier gives nothing"},
      {Carrier::Standard, 1, {1, 1, 3, 40}, {5, 1, 0, 20}, 37, 2, "3 left and v = 4: a standard one gives 2"},
      {Carrier::Small, 1, {10, 1, 0, 20}, {4, 1, 0, 20}, 0, 6, "a small carrier gives nothing of v above 5"},
      {Carrier::Standard, 1, {10, 1, 25, 20}, {10, 1, 0, 20}, 0, 4, "a count above the maximum is never lowered"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Reset();
    const int carrier = AddCarrier(c.kind, 5, 5);
    // Everything stands in row 5, so the column difference is the distance: 5 + 2 = 7 is two hexes
    // away.
    const int16_t column = static_cast<int16_t>(5 + c.distance);
    // The first receiver must be added before the second, because the rounds are handed out in row
    // order. Swapping the two calls would swap expectations such as 4 and 0.
    const int a = AddReceiver(column, 5, WeaponRow(1, c.first.warhead, c.first.weaponClass),
                              TypeRow(1, 9, 6, c.first.max), c.first.have);
    const int b = AddReceiver(column, 5, WeaponRow(2, c.second.warhead, c.second.weaponClass),
                              TypeRow(2, 9, 6, c.second.max), c.second.have);
    ResupplyAmmo(0);
    EXPECT_EQ(gUnit[a].rounds[0][kAmmoHe], c.first.have + c.firstGets);
    EXPECT_EQ(gUnit[b].rounds[0][kAmmoHe], c.second.have + c.secondGets);
    EXPECT_EQ(gUnit[carrier].rounds[0][kAmmoHe], 0);
  }
}

// The untouched setup is the opening case of the test above, where the receiver gets 4 rounds.
// Each case spoils one condition, so a result of 0 can only come from that condition.
TEST_F(AmmoResupply, CarriersAndReceiversOutOfTheWayGiveAndGetNothing) {
  struct Case {
    // A plain function pointer is enough because the lambdas capture nothing; each leaves the row
    // it doesn't use unnamed.
    void (*spoil)(int carrier, int receiver);
    const char* why;
  } cases[] = {
      {[](int c, int) { gUnit[c].hexesMoved = 3; }, "a carrier that moved 3 hexes"},
      {[](int c, int) { gUnit[c].carrier = 9; }, "a carrier being carried"},
      {[](int c, int) { ClearObjectHex(c); }, "a carrier off the map"},
      {[](int c, int) { gUnit[c].status = kStatusPinned; }, "a carrier that is not Ready"},
      {[](int c, int) { gUnit[c].side = 1; }, "a carrier of the other side"},
      {[](int, int r) { gUnit[r].hexesMoved = 3; }, "a receiver that moved 3 hexes"},
      {[](int, int r) { gUnit[r].flightLevel = 1; }, "a receiver in the air"},
      {[](int, int r) { gUnit[r].status = kStatusPinned; }, "a receiver that is not Ready"},
      {[](int, int r) { gUnit[r].slotKnockedOut[0] = 1; }, "a disabled slot"},
      {[](int, int r) { gUnit[r].weapons[0] = -1; }, "an empty slot"},
      {[](int, int r) { SetObjectHex(r, 7, 5); }, "two hexes from a standard carrier"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Reset();
    const int carrier = AddCarrier(Carrier::Standard, 5, 5);
    const int r = AddReceiver(6, 5, WeaponRow(1, 10, 1), TypeRow(1, 9, 6, 20), 0);
    // Runs once both units exist, since it needs their rows, and before the resupply that has to
    // notice the change.
    c.spoil(carrier, r);
    ResupplyAmmo(0);
    EXPECT_EQ(gUnit[r].rounds[0][kAmmoHe], 0);
  }
}

// The weapons have warhead 0, so their rounds are weightless and the budget can't be the reason
// for a missing round.
TEST_F(AmmoResupply, SabotAndHeatRoundsOnlyInTheFirstSlotAndTheCarrierServesItself) {
  const int carrier = AddCarrier(Carrier::Standard, 5, 5);
  UnitTypeTable[0].rounds[0] = 10;  // the carrier's own slot
  gUnit[carrier].weapons[0] = static_cast<int16_t>(WeaponRow(3, 0, 1));
  const int r = AddReceiver(6, 5, WeaponRow(1, 0, 1), TypeRow(1, 9, 6, 0), 0);
  UnitTypeTable[1].sabotRounds = 6;
  UnitTypeTable[1].heatRounds = 4;
  // The second slot gets a working weapon, so its zero counts come from its position and not from
  // being empty.
  gUnit[r].weapons[1] = static_cast<int16_t>(WeaponRow(2, 0, 1));
  ResupplyAmmo(0);
  EXPECT_EQ(gUnit[carrier].rounds[0][kAmmoHe], 10) << "the carrier is its own first receiver";
  EXPECT_EQ(gUnit[r].rounds[0][kAmmoSabot], 6);
  EXPECT_EQ(gUnit[r].rounds[0][kAmmoHeat], 4);
  EXPECT_EQ(gUnit[r].rounds[1][kAmmoSabot], 0);
  EXPECT_EQ(gUnit[r].rounds[1][kAmmoHeat], 0);
}

}  // namespace
