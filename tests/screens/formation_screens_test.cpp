// The formation screens' short status text and the repair of a formation's
// HQ unit.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "forces/tables.h"
#include "forces/unit_status.h"
#include "core/unit_classes.h"
#include "game/game_tables.h"
#include "screens/formation_roster.h"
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

// Side 0's formations 0..count-1, each of `units` units in play.
void MakeFormations(int count, int units) {
  int row = 0;
  for (int f = 0; f < count; ++f) {
    gForm[f].inUse = 1;
    gForm[f].side = 0;
    for (int k = 0; k < units; ++k, ++row) {
      gUnit[row].inPlay = 1;
      gUnit[row].side = 0;
      gUnit[row].formation = static_cast<uint16_t>(f);
    }
  }
  gUnitRowCount = static_cast<int16_t>(row);
  BuildFormationRoster(0);
}

// 21 small formations: the 21st ends the page, which then starts there.
TEST_F(FormationHelpers, RosterPageEndsAtThe21stFormation) {
  MakeFormations(25, 1);
  RosterPageRec page;
  PlanRosterPage(&page, 0);
  EXPECT_TRUE(page.more);
  EXPECT_EQ(page.formations, 20);
  EXPECT_EQ(page.end, 20);
  EXPECT_FALSE(page.listed[20]);
  page.first = page.end;
  PlanRosterPage(&page, 0);
  EXPECT_FALSE(page.more);
  EXPECT_EQ(page.formations, 5);
  EXPECT_TRUE(page.listed[20]);
}

// Formations of 14 units (101 pixels each with the gap): the fifth would
// reach y 436, so the page ends and the next starts one below it, showing
// the fourth again.
TEST_F(FormationHelpers, RosterPageBreaksBeforeAFormationThatDoesNotFit) {
  MakeFormations(6, 14);
  RosterPageRec page;
  PlanRosterPage(&page, 0);
  EXPECT_TRUE(page.more);
  EXPECT_EQ(page.formations, 4);
  EXPECT_EQ(page.end, 3);
  page.first = page.end;
  PlanRosterPage(&page, 0);
  EXPECT_FALSE(page.more);
  EXPECT_TRUE(page.listed[3]) << "the last formation of the page before is listed again";
  EXPECT_TRUE(page.listed[5]);
  EXPECT_FALSE(page.listed[2]);
  // The other side's units are not listed.
  PlanRosterPage(&page, 1);
  EXPECT_EQ(page.formations, 0);
}

// Esc at the reaction turn and HQ level prompts leaves both; the turn is
// held to 0..99, a level other than 1 or 3 makes a platoon.
TEST_F(FormationHelpers, ReactionTurnAndLevelEntries) {
  gForm[2].orders = 12;
  gForm[2].kind = 3;
  StoreReactionTurn(2, -9999);
  StoreFormationLevel(2, -9999);
  EXPECT_EQ(+gForm[2].orders, 12);
  EXPECT_EQ(+gForm[2].kind, 3);
  const struct {
    int typed, turn;
  } turns[] = {{0, 0}, {98, 98}, {99, 99}, {150, 99}, {-3, 0}, {241, 99}};
  for (const auto& t : turns) {
    StoreReactionTurn(2, t.typed);
    EXPECT_EQ(+gForm[2].orders, t.turn) << t.typed;
  }
  const struct {
    int typed, level;
  } levels[] = {{1, 1}, {3, 3}, {2, 0}, {0, 0}, {7, 0}};
  for (const auto& l : levels) {
    StoreFormationLevel(2, l.typed);
    EXPECT_EQ(+gForm[2].kind, l.level) << l.typed;
  }
}

}  // namespace
