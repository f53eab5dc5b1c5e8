/*
 * Draws the unit status panel, the battle header and the unit type sheet, and checks the exact
 * texts they print. The printed lines collect in the fixture's list across calls, so tests clear
 * it between drawings whenever a text must be absent or must come from the later one.
 */
#include "shell/unit_panels.h"

#include <algorithm>

#include "../forces/forces_fixture.h"
#include "movement/passengers.h"
#include "shell/info_line.h"
#include "shell/map_view.h"

namespace {

struct UnitPanels : ForcesFixture {
  // The whole string has to match, including padding and line ends.
  bool Printed(const std::string& text) const {
    return std::find(printed.begin(), printed.end(), text) != printed.end();
  }
};

TEST_F(UnitPanels, StatusPanelOfOwnCarriedAndEnemyUnits) {
  ActiveSide = 0;
  const int hq = NewUnit(kHqSlot);
  const int tank = NewUnit(kMbtSlot);
  ASSERT_GE(tank, 0);
  gUnit[tank].place = 1;
  gUnit[tank].commandLink = 2;
  gUnit[tank].liftCapacity = 110;
  SetObjectHex(tank, 4, 4);
  SetObjectHex(hq, 4, 4);
  gUnit[hq].vehicle = 0;
  ASSERT_EQ(LoadPassenger(tank, hq), tank);
  printed.clear();
  DrawUnitStatusPanel(tank, 0);
  EXPECT_TRUE(Printed("  In Contact\n"));
  EXPECT_TRUE(Printed("M60A1 Patton Ta "));
  EXPECT_TRUE(Printed("LOADED: 6 (of 10)"));
  printed.clear();
  DrawUnitStatusPanel(hq, 0);
  EXPECT_TRUE(Printed("CARRIED BY: M60A1 Patton Ta "));

  gScenario.Nation[1] = 12;
  const int enemy = NewUnit(kSquadSlot, 1);
  ASSERT_GE(enemy, 0);
  // The same enemy is drawn hidden and then visible, so the flag alone accounts for the empty
  // panel.
  gLoc[enemy].hidden = 1;
  printed.clear();
  DrawUnitStatusPanel(enemy, 0);
  EXPECT_TRUE(printed.empty());
  gLoc[enemy].hidden = 0;
  DrawUnitStatusPanel(enemy, 0);
  EXPECT_TRUE(Printed("Rifle Squad\n"));
}

TEST_F(UnitPanels, BattleHeaderByEditorSwitch) {
  gScenario.CurrentTurn = 3;
  gScenario.Visibility = 12;
  gScenario.TurnCount = 20;
  std::strcpy(gScenario.LocationName, "Hill 112");
  DrawBattleHeader();
  EXPECT_TRUE(Printed(" Turn 3 "));
  EXPECT_TRUE(Printed(" Visibility 12 "));
  printed.clear();
  ScenarioEditorActive = 1;
  DrawBattleHeader();
  EXPECT_TRUE(Printed("Location: Hill 112"));
  EXPECT_FALSE(Printed(" Turn 3 "));
}

TEST_F(UnitPanels, TypeSheetLines) {
  LoadOobFile(12);
  TypeButtonLinks.sheetLayout = 1;
  DrawTypeDataSheet(kMbtSlot, -1, 0);
  EXPECT_TRUE(Printed("M60A1 Patton Ta     \n"));
  EXPECT_TRUE(Printed("105mm L7 "));
  EXPECT_TRUE(Printed(" 12"));  // sabot rounds of weapon 1
  EXPECT_TRUE(Printed(" 120 \n\n"));
  // The layout choice is global and is put back to 0 for the tests that follow.
  TypeButtonLinks.sheetLayout = 0;
}

}  // namespace
