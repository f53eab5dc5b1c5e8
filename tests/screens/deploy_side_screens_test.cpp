// The screens the deploy map opens, by their rules: the fire range chosen,
// a unit moved to a new HQ, the op-fire screen's commands on its edit copy,
// and the way-points of a route.
#include <gtest/gtest.h>

#include "../support/battle_fixture.h"
#include "screens/fire_range.h"
#include "screens/new_hq_screen.h"
#include "screens/opfire.h"
#include "screens/opfire_screen.h"
#include "screens/way_points.h"

namespace {

using DeploySideScreens = BattleFixture;

// Ids 12 to 15 take quarters of the reachable range with the fraction dropped, and 16 takes the
// typed number. That number is not held to the reachable range: 7 stays 7 for a unit that reaches
// 2. It is bounded otherwise: -9999 becomes 0 and 300 becomes 200, not 255, although 255 itself
// stands.
TEST_F(DeploySideScreens, FireRangeChoicesOfTheReachableRange) {
  const int bare = AddTestUnit(5, 5);
  EXPECT_EQ(ReachableRange(bare), 2) << "without a usable weapon";
  struct Case {
    int id, typed, expected;
  };
  // Of 2 hexes: a quarter 0, a half 1, three quarters 1, all 2.
  for (const Case& c : {Case{2, 0, 0}, Case{11, 0, 9}, Case{12, 0, 0}, Case{13, 0, 1}, Case{14, 0, 1}, Case{15, 0, 2},
                        Case{16, 300, 200}, Case{16, 255, 255}, Case{16, -9999, 0}, Case{16, 7, 7}, Case{17, 0, -1}}) {
    EXPECT_EQ(ChosenFireRange(bare, c.id, c.typed), c.expected) << c.id << " " << c.typed;
  }
  const int gun = AddTestUnit(6, 6);
  // The longest weapon counts, provided its slot has rounds and is not knocked out. The steps
  // below give 30, then 50 once slot 1 gets a single round, then 30 again when that slot is
  // knocked out with its round still in it.
  gUnit[gun].weapons[0] = static_cast<int16_t>(AddTestWeapon(3, 1, 2, 30));
  gUnit[gun].weapons[1] = static_cast<int16_t>(AddTestWeapon(4, 1, 2, 50));
  gUnit[gun].rounds[0][kAmmoHe] = 10;
  EXPECT_EQ(ReachableRange(gun), 30) << "the slot without rounds does not count";
  gUnit[gun].rounds[1][kAmmoAp] = 1;
  EXPECT_EQ(ReachableRange(gun), 50);
  gUnit[gun].slotKnockedOut[1] = 1;
  EXPECT_EQ(ReachableRange(gun), 30);
  EXPECT_EQ(ChosenFireRange(gun, 14, 0), 22) << "75 per cent of 30, truncated";
}

// Two formations of side 0 with two units each, the head at place 0 and the member at place 1.
// Side 0's new units land in formation 0, so just the second pair is moved to formation 1, and the
// tests then try to send units across.
struct NewHq : BattleFixture {
  int head = -1, member = -1, otherHead = -1, otherMember = -1;
  void SetUp() override {
    BattleFixture::SetUp();
    for (int f : {0, 1}) {
      gForm[f].inUse = 1;
      gForm[f].side = 0;
    }
    head = AddTestUnit(2, 2);
    member = AddTestUnit(2, 3);
    gUnit[member].place = 1;
    otherHead = AddTestUnit(4, 2);
    otherMember = AddTestUnit(4, 3);
    gUnit[otherHead].formation = gUnit[otherMember].formation = 1;
    gUnit[otherMember].place = 1;
    gForm[0].head = static_cast<int16_t>(head);
    gForm[1].head = static_cast<int16_t>(otherHead);
  }
};

TEST_F(NewHq, AUnitJoinsAtThePlaceAfterTheFormationsUnits) {
  EXPECT_FALSE(JoinFormationOf(member, head)) << "a unit of its own formation";
  EXPECT_FALSE(JoinFormationOf(member, member));
  EXPECT_FALSE(JoinFormationOf(member, -1));
  const int enemy = AddTestUnit(20, 20, {.side = 1});
  // A formation other than the member's own, so the refusal has to come from the side and not from
  // the own-formation rule.
  gUnit[enemy].formation = 21;
  EXPECT_FALSE(JoinFormationOf(member, enemy)) << "the other side's unit";
  EXPECT_TRUE(JoinFormationOf(member, otherMember));
  EXPECT_EQ(+gUnit[member].formation, 1);
  EXPECT_EQ(gUnit[member].place, 2) << "the new formation had two units";
  EXPECT_TRUE(Printed("UNIT ASSIGNED TO "));
}

TEST_F(NewHq, CoreUnitsStayOutOfSupportFormationsAndHeadsAndSupportUnitsStay) {
  gUnit[otherMember].core = 0;
  // True means that the click was dealt with, not that the unit moved: the formation stays 0 and a
  // message gives the reason. Code that needs to know whether the unit joined must look at its
  // formation.
  EXPECT_TRUE(JoinFormationOf(member, otherMember));
  EXPECT_EQ(+gUnit[member].formation, 0) << "a core unit clicking a support unit";
  EXPECT_TRUE(Printed("be assigned to support formations!"));
  gUnit[member].core = 0;
  EXPECT_TRUE(JoinFormationOf(member, otherMember));
  EXPECT_EQ(+gUnit[member].formation, 1) << "a non-core unit joins any formation";

  struct Case {
    int level, kind;
    const char* first;
  };
  // The level in kind chooses the message for levels 0 to 3. The last case has level 0 like the
  // first, yet gets the support message, so campaignFlag 2 decides before the level does.
  for (const Case& c : {Case{0, 0, "Platoon HQ units may not"}, Case{1, 0, "Company HQ units may not"},
                        Case{2, 0, "A Batallion HQ unit may not"}, Case{3, 0, "The Battle group HQ unit may not"},
                        Case{0, 2, "Support units may not"}}) {
    printed.clear();
    gForm[0].kind = static_cast<uint8_t>(c.level);
    gForm[0].campaignFlag = static_cast<uint8_t>(c.kind);
    AssignNewHqScreen(head);
    EXPECT_TRUE(Printed(c.first)) << c.first;
    EXPECT_EQ(+gUnit[head].formation, 0);
  }
}

// The screen state starts with a copy of the unit's filter row. Changes gather in that copy, and
// the row in the table follows when a command such as APPLY writes it back.
struct OpFireCommands : BattleFixture {
  OpFireScreenState Screen(int unit) {
    return OpFireScreenState{unit, gLoc[unit].ownerSide, gUnit[unit].formation, OpFireFilters[unit]};
  }
};

TEST_F(OpFireCommands, ClearApplyAndThePlatoon) {
  const int a = AddTestUnit(5, 5), b = AddTestUnit(5, 6), c = AddTestUnit(5, 7);
  const int enemy = AddTestUnit(20, 20, {.side = 1});
  // The enemy shares the formation row of a and b, and c shares their side, so the platoon command
  // must compare both side and formation to leave these two out.
  gUnit[enemy].formation = 0;
  gUnit[c].formation = 3;
  OpFireScreenState s = Screen(a);
  s.edit.InfEngagementRange = 7;
  s.edit.Spare[0] = 9;
  // The 7 was set in the edit copy, and the row holds it afterwards: CLEAR writes the copy back
  // with Filtered at 0.
  RunOpFireCommand(s, kOpClear);
  EXPECT_EQ(OpFireFilters[a].Filtered, 0);
  EXPECT_EQ(OpFireFilters[a].InfEngagementRange, 7) << "CLEAR keeps the values";
  RunOpFireCommand(s, kOpApplyPlatoon);
  for (int u : {a, b}) {
    EXPECT_EQ(OpFireFilters[u].Filtered, 1) << u;
    EXPECT_EQ(OpFireFilters[u].Spare[0], 9) << "the whole row is copied";
  }
  EXPECT_EQ(OpFireFilters[c].Filtered, 0) << "another formation";
  EXPECT_EQ(OpFireFilters[enemy].Filtered, 0) << "the other side's unit of the same formation row";
  // The count of 2 includes the current unit a as well as b.
  EXPECT_TRUE(Printed("2 Units Changed in formation"));
}

TEST_F(OpFireCommands, FindingTheCarrierTakesTheCarriersOwnRow) {
  const int truck = AddTestUnit(5, 5, {.unitClass = 26});
  const int squad = AddTestUnit(-1, -1);
  CarryTestUnit(truck, squad);
  OpFireFilters[truck].AFVEngagementRange = 3;
  OpFireFilters[squad].AFVEngagementRange = 40;
  OpFireScreenState s = Screen(squad);
  // Going over to the carrier has to reload the edit copy from the truck's row. If the squad's
  // copy were kept, the APPLY below would write 40 over the truck's 3.
  RunOpFireCommand(s, kOpFindUnit);
  EXPECT_EQ(s.unit, truck);
  RunOpFireCommand(s, kOpApply);
  EXPECT_EQ(OpFireFilters[truck].AFVEngagementRange, 3) << "the carrier keeps its own filter";
  EXPECT_EQ(OpFireFilters[truck].Filtered, 1);
}

TEST_F(OpFireCommands, ArmourWindowAndCircleFlagsStayInTheEditCopy) {
  const int a = AddTestUnit(5, 5);
  OpFireScreenState s = Screen(a);
  RunOpFireCommand(s, kOpCircleSoft);
  RunOpFireCommand(s, kOpCircleInfantry);
  EXPECT_EQ(s.edit.CircleEngageSoftVehicles, 1);
  EXPECT_EQ(s.edit.CircleEngageInfantry, 1);
  EXPECT_EQ(OpFireFilters[a].CircleEngageInfantry, 0) << "nothing reaches the row before APPLY";
  // Escape ends the screen and drops the copy, so both flags set above are lost and the row stays
  // as it was.
  RunOpFireCommand(s, kEscapeId);
  EXPECT_TRUE(s.done);
  EXPECT_EQ(OpFireFilters[a].CircleEngageSoftVehicles, 0);
}

// Formation 0 has a head at 3,3 and an empty route. Entries are set to -1 because a column below 1
// counts as empty, so each test fills in just the points it needs.
struct WayPoints : BattleFixture {
  int head = -1;
  void SetUp() override {
    BattleFixture::SetUp();
    gForm[0].inUse = 1;
    head = AddTestUnit(3, 3);
    gForm[0].head = static_cast<int16_t>(head);
    for (auto& w : gWay[0]) w = {-1, -1};
  }
};

// The result is the index where the next point goes, one past the last valid entry, with gaps
// passed over: points at 0 and 2 give 3 though entry 1 is empty. A route with entries 0 to 124
// filled would give 125, so the index is held at 124.
TEST_F(WayPoints, TheAppendIndexSkipsEmptyEntriesAndStopsAtTheLast) {
  EXPECT_EQ(DrawWayPoints(3, 3, 0), 0) << "no way-point yet";
  gWay[0][0] = {5, 5};
  gWay[0][2] = {7, 7};
  gWay[0][1] = {0, 4};  // empty: a column below 1
  EXPECT_EQ(DrawWayPoints(3, 3, 0), 3) << "after the last valid point";
  gWay[0][3] = {29, 5};  // the map's last column is no way-point
  EXPECT_EQ(DrawWayPoints(3, 3, 0), 3);
  for (auto& w : gWay[0]) w = {6, 6};
  EXPECT_EQ(DrawWayPoints(3, 3, 0), 124) << "a full route keeps replacing the last";
  gForm[0].head = -1;
  EXPECT_EQ(DrawWayPoints(3, 3, 0), 124) << "a formation without a head draws nothing, never row -1";
  // On the 30 by 30 map, columns and rows 1 to 28 are valid with both ends included; 29 is already
  // border.
  EXPECT_TRUE(ValidWayPoint(1, 1));
  EXPECT_TRUE(ValidWayPoint(28, 28));
  EXPECT_FALSE(ValidWayPoint(28, 29));
}

}  // namespace
