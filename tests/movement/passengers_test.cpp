#include "movement/passengers.h"

#include "../forces/forces_fixture.h"
#include "screens/tables.h"

namespace {

struct Passengers : ForcesFixture {
  // A unit in play of the side with the fields the loading rules read.
  int Unit(int side, int lift, int loadCost, int men, bool vehicle, bool crewed = false, int unitClass = 25) {
    const int row = AllocUnitSlot(side);
    UnitRec& u = gUnit[row];
    u.inPlay = 1;
    u.unitClass = static_cast<uint8_t>(unitClass);
    u.liftCapacity = static_cast<uint8_t>(lift);
    u.loadCost = static_cast<uint8_t>(loadCost);
    u.men = static_cast<uint8_t>(men);
    u.vehicle = vehicle;
    u.crewed = crewed;
    u.speed = 10;
    RecountUnits(side);
    SetObjectHex(row, 5, 5);
    return row;
  }
};

TEST_F(Passengers, LoadingResultCodes) {
  struct Case {
    const char* what;
    int lift, passengerLoadCost, passengerMen;
    bool passengerVehicle, passengerCrewed;
    int expected;  // -99: the carrier's row
  } cases[] = {
      {"foot troops fit", 103, 0, 3, false, false, -99},
      {"too heavy", 103, 1, 3, false, false, kLoadTooHeavy},
      {"crewed weapon on level 1", 103, 1, 2, false, true, -99},
      {"vehicle needs level 2", 110, 5, 0, true, false, kLoadTooHeavy},
      {"vehicle on level 2", 210, 5, 0, true, false, -99},
      {"level 2 without capacity", 200, 0, 1, false, false, kLoadTooHeavy},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int carrier = Unit(0, c.lift, 0, 2, true);
    const int passenger = Unit(0, 0, c.passengerLoadCost, c.passengerMen, c.passengerVehicle, c.passengerCrewed, 68);
    const int r = LoadPassenger(carrier, passenger);
    EXPECT_EQ(r, c.expected == -99 ? carrier : c.expected);
    if (r >= 0) {
      EXPECT_EQ(+gUnit[passenger].carrier, carrier);
      EXPECT_EQ(+gLoc[passenger].column, -1);
      EXPECT_EQ(UndoMoveRecord.UndoUnit, -1);
    }
  }
}

TEST_F(Passengers, RefusalsOfLinksSidesStatusAndSecondVehicle) {
  const int carrier = Unit(0, 250, 0, 2, true);
  const int jeep = Unit(0, 0, 5, 0, true);
  const int truck = Unit(0, 0, 5, 0, true);
  const int enemy = Unit(1, 0, 0, 3, false);
  EXPECT_EQ(LoadPassenger(carrier, enemy), kLoadInvalid);
  EXPECT_EQ(LoadPassenger(-1, jeep), kLoadInvalid);
  EXPECT_EQ(LoadPassenger(carrier, jeep), carrier);
  EXPECT_EQ(LoadPassenger(carrier, jeep), kLoadLinks);
  EXPECT_EQ(LoadPassenger(carrier, truck), kLoadSecondVehicle);
  gUnit[carrier].unitClass = 41;  // a landing barge takes several
  EXPECT_EQ(LoadPassenger(carrier, truck), carrier);
  EXPECT_EQ(PassengerLoad(carrier), 10);
  const int other = Unit(0, 103, 0, 2, true);
  const int squad = Unit(0, 0, 0, 2, false, false, 68);
  gUnit[other].status = kStatusRetreating;
  EXPECT_EQ(LoadPassenger(other, squad), kLoadStatus);
}

TEST_F(Passengers, UnloadEmptiesTheChainOntoTheCarriersHex) {
  const int carrier = Unit(0, 110, 0, 2, true);
  const int a = Unit(0, 0, 0, 3, false, false, 68);
  const int b = Unit(0, 0, 0, 3, false, false, 68);
  ASSERT_EQ(LoadPassenger(carrier, a), carrier);
  ASSERT_EQ(LoadPassenger(carrier, b), carrier);
  EXPECT_EQ(TopCarrier(a), carrier);
  EXPECT_EQ(UnloadPassengers(carrier, false, 0, 0, 0), a);
  for (int p : {a, b}) {
    EXPECT_EQ(+gUnit[p].carrier, -1);
    EXPECT_EQ(+gLoc[p].column, 5);
    EXPECT_EQ(+gLoc[p].row, 5);
  }
  EXPECT_EQ(+gUnit[carrier].nextPassenger, -1);
}

// Chains of 20 links and damaged chains from a file: the top of the chain is
// always a row, and the load of a chain of 20 reports as full.
TEST_F(Passengers, LongAndCyclicChains) {
  for (int i = 0; i < 20; ++i) Unit(0, 0, 0, 1, false, false, 68);
  for (int i = 1; i < 20; ++i) {
    gUnit[i].carrier = static_cast<int16_t>(i - 1);
    gUnit[i - 1].nextPassenger = static_cast<int16_t>(i);
  }
  EXPECT_EQ(TopCarrier(19), 0);
  EXPECT_EQ(PassengerLoad(0), 9999);
  gUnit[0].carrier = 19;  // cyclic
  const int top = TopCarrier(10);
  EXPECT_GE(top, 0);
  EXPECT_LT(top, 20);
  gUnit[0].carrier = 1500;  // out of the table
  EXPECT_EQ(TopCarrier(5), 0);
}

// A chain that leads into a loop the unit is not part of: the walk goes round
// the loop until its thousand steps run out and stops where a step-by-step
// walk would.
TEST_F(Passengers, ChainsIntoALoop) {
  struct Case {
    int tail, loop;
  } cases[] = {{1, 1}, {1, 2}, {2, 3}, {5, 7}, {3, 999 - 3}, {1, 998}, {998, 1}, {40, 13}};
  const auto stepByStep = [](int unit) {
    int at = unit;
    for (int steps = 0; steps < kUnitRows; ++steps) at = gUnit[at].carrier;
    return at;
  };
  for (const Case& c : cases) {
    for (auto& u : gUnit) u.carrier = -1;
    // Row 0 is the unit; rows 1 and on lead to the loop of rows tail..tail+loop-1.
    const int rows = c.tail + c.loop;
    for (int i = 0; i + 1 < rows; ++i) gUnit[i].carrier = static_cast<int16_t>(i + 1);
    gUnit[rows - 1].carrier = static_cast<int16_t>(c.tail);
    for (int unit = 0; unit < c.tail; ++unit)
      EXPECT_EQ(TopCarrier(unit), stepByStep(unit)) << "tail " << c.tail << ", loop " << c.loop << ", unit " << unit;
  }
}

TEST_F(Passengers, CapacityAndWeights) {
  const int fort = Unit(0, 0, 0, 5, false, false, 0);
  EXPECT_EQ(CarryCapacity(fort), 15);
  const int ammo = Unit(0, 0, 0, 1, true, false, 56);
  gUnit[ammo].speed = 0;
  EXPECT_EQ(UnitLoadWeight(ammo), 6);
  EXPECT_EQ(UnitLiftNeed(ammo), 1);
}

}  // namespace
