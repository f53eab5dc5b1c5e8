// The formation screens' short status text and the repair of a formation's
// HQ unit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forces/tables.h"
#include "forces/unit_status.h"
#include "forces/unit_tables.h"
#include "screens/formation_screens.h"
#include "shell/tables.h"

namespace {

class FormationHelpers : public ::testing::Test {
 protected:
  void SetUp() override { ResetGameTables(); }
  UnitRec& Unit(int row) {
    UnitRec& u = gUnit[row];
    u.inPlay = 1;
    u.carrier = -1;
    u.speed = 5;
    if (row >= gUnitRowCount) gUnitRowCount = static_cast<int16_t>(row + 1);
    return u;
  }
};

TEST_F(FormationHelpers, ShortStatusText) {
  UnitRec& u = Unit(3);
  const struct {
    const char* what;
    uint8_t status, vehicle, speed, swim;
    int16_t carrier;
    uint8_t reinforcement;
    bool withTurn;
    const char* text;
  } cases[] = {
      {"ready", kStatusReady, 0, 5, 0, -1, 0, true, "Ready"},
      {"carried", kStatusPinned, 1, 5, 0, 7, 0, true, "Passenger"},
      {"pinned vehicle", kStatusPinned, 1, 5, 0, -1, 0, true, "Buttoned"},
      {"pinned infantry", kStatusPinned, 0, 5, 0, -1, 0, true, "Pinned"},
      {"immobilised", kStatusReady, 1, 0, 0, -1, 0, true, "Immobilised"},
      {"a swimmer still moves", kStatusReady, 1, 0, 3, -1, 0, true, "Ready"},
      {"reinforcement", kStatusReady, 0, 5, 0, -1, 7, true, "Ready,R[07]"},
      {"reinforcement, no turn asked", kStatusReady, 0, 5, 0, -1, 7, false, "Ready"},
      {"routed", kStatusRouted, 0, 5, 0, -1, 12, true, "Routed,R[12]"},
  };
  for (const auto& c : cases) {
    u.status = c.status;
    u.vehicle = c.vehicle;
    u.speed = c.speed;
    u.swimSpeed = c.swim;
    u.carrier = c.carrier;
    u.reinforcementTurn = c.reinforcement;
    u.hexesMoved = 4;
    EXPECT_STREQ(ShortStatusText(3, c.withTurn), c.text) << c.what;
    EXPECT_EQ(+u.hexesMoved, std::string(c.text) == "Immobilised" ? 0 : 4) << c.what;
  }
  EXPECT_STREQ(ShortStatusText(-1, true), "");
}

TEST_F(FormationHelpers, FixFormationLeaderSwapsWithThePlaceZeroUnit) {
  FormationRec& f = gForm[6];
  f.inUse = 1;
  UnitRec& hq = Unit(10);
  hq.formation = 6;
  hq.place = 2;
  hq.men = 3;
  hq.leader = 10;
  UnitRec& empty = Unit(4);  // at place 0 but without men
  empty.formation = 6;
  empty.place = 0;
  empty.leader = 4;
  f.head = 10;
  FixFormationLeader(6);
  EXPECT_EQ(+f.head, 10) << "no unit with men at place 0";
  EXPECT_EQ(+hq.leader, 10);
  UnitRec& first = Unit(12);
  first.formation = 6;
  first.place = 0;
  first.men = 4;
  first.leader = 12;
  FixFormationLeader(6);
  EXPECT_EQ(+f.head, 12);
  EXPECT_EQ(+first.leader, 10);
  EXPECT_EQ(+hq.leader, 12);
  // At place 0 already: nothing happens.
  FixFormationLeader(6);
  EXPECT_EQ(+f.head, 12);
  EXPECT_EQ(+first.leader, 10);
}

}  // namespace
