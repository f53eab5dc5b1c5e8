// The unit roster screen driven by clicks: paging, picking and what a
// non-picking roster ignores.
#include "screens/unit_roster_screen.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../flow/screen_driver.h"
#include "../support/battle_fixture.h"
#include "forces/unit_slots.h"
#include "shell/info_line.h"

namespace {

struct UnitRoster : ScreenDriver {
  void SetUp() override {
    ScreenDriver::SetUp();
    ResetBattlefield(12, 12);
    gForm[0].inUse = 1;
    gForm[0].side = 0;
  }
  // Side 0 units in rows 0..n-1, each named by its row.
  static void Units(int n) {
    for (int i = 0; i < n; ++i) {
      const int u = AddTestUnit(2, 2);
      std::snprintf(gUnit[u].name, sizeof gUnit[u].name, "Row %d", u);
    }
    RecountUnits(-1);
  }
  static void ClickLine(int i) { Click(60, 14 * i + 74); }
  static void Next() { Click(365, 436); }
};

TEST_F(UnitRoster, NextRepeatsTheLastLineOfThePage) {
  Units(60);
  Next();
  Pause(20);
  Key(kKeyEsc);
  EXPECT_EQ(UnitRosterScreen(0, 0), -1);
  EXPECT_EQ(pendingInputs, 0);
  // The first page ends with row 24; the second starts with it again.
  auto times = [](const char* name) { return std::count(drawn.begin(), drawn.end(), std::string(name)); };
  EXPECT_EQ(times("Row 0"), 1);
  EXPECT_EQ(times("Row 23"), 1);
  EXPECT_EQ(times("Row 24"), 2);
  EXPECT_EQ(times("Row 25"), 1);
  EXPECT_TRUE(Drew("Row 48"));
  EXPECT_FALSE(Drew("Row 49"));
}

TEST_F(UnitRoster, PickingRoutedButNotAbandonedAndUnit999) {
  Units(3);
  gUnit[0].status = kStatusAbandoned;
  gUnit[1].status = kStatusRouted;
  ClickLine(0);  // abandoned: ignored
  ClickLine(1);
  EXPECT_EQ(UnitRosterScreen(0, 1), 1);
  EXPECT_EQ(pendingInputs, 0);

  // Unit 999's button is not FIRST.
  ResetBattlefield(12, 12);
  gForm[0].inUse = 1;
  gForm[0].side = 0;
  const int u = AddTestUnit(2, 2);
  gUnit[999] = gUnit[u];
  gUnit[u] = UnitRec{};
  gLoc[999] = gLoc[u];
  std::strcpy(gUnit[999].name, "Last Row");
  RecountUnits(-1);
  ASSERT_EQ(gUnitRowCount, 1000);
  ClickLine(0);
  EXPECT_EQ(UnitRosterScreen(0, 1), 999);

  // An off-map unit is chosen but not gone to.
  gUnit[999].offMap = 1;
  ClickLine(0);
  EXPECT_EQ(UnitRosterScreen(0, 1), -1);
}

TEST_F(UnitRoster, WithoutPickClicksAndHelpGoNowhere) {
  Units(2);
  drawn.clear();
  ClickLine(1);
  Pause(10);
  Key(kKeyEsc);
  EXPECT_EQ(UnitRosterScreen(0, 0), -1);
  EXPECT_EQ(pendingInputs, 0);
  for (const HelpTextRec& h : HelpTexts) EXPECT_NE(std::string(h.text).rfind("Goto", 0), 0u) << h.text;
  EXPECT_FALSE(Drew("NEXT"));
  EXPECT_EQ(UnitRosterScreen(2, 1), -1);
}

}  // namespace
