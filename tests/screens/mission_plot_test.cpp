// Plotting a bombardment with the mouse as a player does, on the screen in
// its window: the battery's bombard button, a click on a hex of the map, the
// button again. The screen with the plotted mission is kept in the build
// folder (mission-plot/plotted.png) for a person to look at.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "../flow/screen_driver.h"
#include "../support/battle_fixture.h"
#include "screens/fire_mission_list.h"
#include "screens/mission_screen.h"
#include "screens/tables.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;

struct MissionPlot : ScreenDriver {
  int spotter = -1, battery = -1;
  void SetUp() override {
    ScreenDriver::SetUp();
    ResetBattlefield(40, 30);
    gScenario.CurrentTurn = 4;
    ActiveSide = ViewSide = 0;
    spotter = AddTestUnit(6, 12, {.unitClass = 63});
    battery = AddTestUnit(3, 14, {.unitClass = 152});
    UnitRec& b = gUnit[battery];
    b.weapons[0] = AddTestWeapon(1, 6, 5, 60);
    b.rounds[0][kAmmoHe] = 20;
    b.supportFire = 1;
    b.commandLink = 1;
    b.rateOfFire = 4;
    std::snprintf(b.name, sizeof b.name, "Howitzers");
    RecountUnits(-1);
  }
  // A click on the centre of a hex as the map view stands when it is played.
  static void ClickHex(int16_t column, int16_t row) {
    Pause(3);
    actions.push_back([column, row] {
      int x = 0, y = 0;
      CellCentrePixel(column - MapViewState.originCol, row - MapViewState.originRow, &x, &y);
      const PaneSlotRec& p = PaneTable[kPaneMapView];
      EXPECT_LT(x, p.x1 - p.x0) << "the hex is in view";
      PostClick(p.x0 + x, p.y0 + y);
      return true;
    });
    Pause(3);
  }
  // A click on the middle of the screen menu's item, wherever it is drawn;
  // false while the item is not there.
  static bool PostItemClick(int id) {
    const MenuItemRec* item = FindItem(&ScreenMenu, id);
    if (!item) return false;
    const PaneSlotRec& p = PaneTable[ScreenMenu.pane];
    PostClick(p.x0 + (item->x0 + item->x1) / 2, p.y0 + (item->y0 + item->y1) / 2);
    return true;
  }
  static void ClickItem(int id) {
    Pause(3);
    actions.push_back([id] { return PostItemClick(id); });
    Pause(3);
  }
  // The screen acts on no button on its first pass: Clear is pressed until
  // it has acted once, and pressed again to put the switch back.
  static void WaitUntilTheScreenActs() {
    const uint8_t before = ClearDarkHexes;
    actions.push_back([before] {
      if (ClearDarkHexes != before) return true;
      if (!InputState.pressPending && MenuToolkit.pendingClickId <= 0) PostItemClick(kMissionClearDark);
      return false;
    });
    ClickItem(kMissionClearDark);
  }
};

// Pressed before a hex is chosen, the bombard button gives no mission: there
// is no target hex yet, and a mission there would land on the map's corner.
// After the click on a hex it plots the mission there: the marker stands on
// the hex and the battery's line shows the bombardment and its delay.
TEST_F(MissionPlot, TheMissionAndItsMarkerGoToTheHexClicked) {
  const fs::path out = fs::path(VARN_BINARY_DIR) / "mission-plot";
  fs::create_directories(out);
  struct Seen {
    int order = 0, column = -9, row = -9;
    bool pressed = false;
  } early, plotted;
  auto look = [this](Seen* seen) {
    actions.push_back([this, seen] {
      if (InputState.pressPending || MenuToolkit.pendingClickId > 0) return false;  // not yet acted upon
      const LocRec& m = gLoc[kLocTargetFirst + battery];
      seen->order = gUnit[battery].orderWord;
      seen->column = m.column;
      seen->row = m.row;
      const MenuItemRec* button = FindItem(&ScreenMenu, kMissionBombard + battery);
      seen->pressed = button && (button->state & kItemPressed) != 0;
      return true;
    });
  };
  WaitUntilTheScreenActs();
  ClickItem(kMissionBombard + battery);
  Pause(5);
  look(&early);
  ClickHex(8, 10);
  ClickItem(kMissionBombard + battery);
  Pause(10);
  look(&plotted);
  actions.push_back([&out] {
    EXPECT_TRUE(SaveDisplayedFrame((out / "plotted.png").string()));
    return true;
  });
  Key('x');
  drawn.clear();
  MissionScreen(spotter, true);
  EXPECT_EQ(pendingInputs, 0);

  EXPECT_EQ(early.order, -1) << "no mission before a hex is chosen";
  EXPECT_EQ(early.column, -1) << "and no marker";
  EXPECT_FALSE(early.pressed);

  EXPECT_EQ(plotted.order, 1001);
  EXPECT_EQ(plotted.column, 8);
  EXPECT_EQ(plotted.row, 10);
  EXPECT_TRUE(plotted.pressed) << "the list line shows the bombardment";
  const UnitRec& b = gUnit[battery];
  EXPECT_EQ(b.missionColumn, 8);
  EXPECT_EQ(b.missionRow, 10);
  EXPECT_EQ(+b.spotter, spotter);
  char delay[16];
  std::snprintf(delay, sizeof delay, "%d.%d", b.missionDelay / 6, b.missionDelay % 6);
  EXPECT_TRUE(Drew(delay)) << "the line shows the mission's delay " << delay;
}

}  // namespace
