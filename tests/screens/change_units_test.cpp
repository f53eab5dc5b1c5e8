/*
 * Checks which classes a unit may change to, what one change does to a squad's figures and the
 * money, and how nation ids map to codes and grid places. The eligibility test writes its own OOB
 * file, loads it back and asks about slots in it, while the change test starts from ready-made
 * slots. Both work on the global unit table, so the first one wipes it before each case.
 */
#include "screens/change_units.h"

#include "flow/tables.h"
#include "../forces/forces_fixture.h"

namespace {

struct ChangeUnits : ForcesFixture {};

TEST_F(ChangeUnits, EligibilityOutsideTheEditor) {
  struct Case {
    int fromClass, toClass;
    bool firstUnit;
    bool expected;
  } cases[] = {
      {68, 59, true, true},    // the side's first unit may become any type
      {68, 44, true, false},   // but never an aircraft
      {53, 53, false, true},   // a helicopter another helicopter
      {53, 25, false, true},   // or an armoured carrier
      {53, 59, false, false},  // and nothing else
      {59, 59, false, true},   {59, 25, false, false},
      {9, 38, false, true},    // a towed gun a mortar carrier
      {9, 4, false, true},     // or a machine gun of the class list
      {9, 59, false, false},   {9, 9, false, true},
      {68, 68, false, true},   {68, 9, false, false}, {68, 59, false, false},
      {24, 27, false, true},   // a carrier a truck
  };
  ObatBuilder oob = UsArmyOob();
  // Slot 100 + i holds the target class of case i, so the second loop can ask for it by the same
  // number.
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i)
    oob.SetUnit(100 + i, {"Type", cases[i].toClass, 12, 3, 2, 5, 20});
  oob.WriteTo(folder, 12);
  ForgetLoadedOob();
  LoadOobFile(12);
  for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(testing::Message() << c.fromClass << " -> " << c.toClass);
    // Row 0 stands for the side's first unit and row 1 for a later one: 68 to 59 is allowed from
    // row 0 and refused from row 1.
    std::memset(gUnit, 0, sizeof gUnit);
    gUnit[0].inPlay = gUnit[1].inPlay = 1;
    gUnitRowCount = 2;
    const int unit = c.firstUnit ? 0 : 1;
    gUnit[unit].unitClass = static_cast<uint8_t>(c.fromClass);
    EXPECT_EQ(ChangeClassAllowed(unit, 100 + i, 1), c.expected);
  }
}

TEST_F(ChangeUnits, ChangeKeepsMoraleAndLosesFivePerCentExperience) {
  const int hq = NewUnit(kHqSlot);
  const int squad = NewUnit(kSquadSlot);
  ASSERT_GE(squad, 0);
  gUnit[squad].experience = 79;
  gUnit[squad].morale = 61;
  gMoney = 1000;
  ChangeOneUnit(squad, kGunSlot, 0);
  EXPECT_STREQ(gUnit[squad].name, "M102 Howitzer");
  EXPECT_EQ(+gUnit[squad].experience, 79 * 95 / 100);
  EXPECT_EQ(+gUnit[squad].morale, 61);
  EXPECT_EQ(gMoney, 1000 - +gUnit[squad].cost);
  (void)hq;
}

TEST_F(ChangeUnits, NationGridIdsAndCodes) {
  // Code 44 is out of sequence, at id 2. The ids checked from 3 to 45 give the id less 2, those
  // from 46 on the id less 1.
  EXPECT_EQ(NationGridCode(2), 44);
  EXPECT_EQ(NationGridCode(3), 1);
  EXPECT_EQ(NationGridCode(45), 43);
  EXPECT_EQ(NationGridCode(46), 45);
  EXPECT_EQ(NationGridCode(93), 92);
  int x = 0, y = 0;
  ASSERT_TRUE(NationGridPlace(91, &x, &y));
  EXPECT_EQ(x, 454);
  EXPECT_EQ(y, 240);
  EXPECT_FALSE(NationGridPlace(0, &x, &y));
}

}  // namespace
