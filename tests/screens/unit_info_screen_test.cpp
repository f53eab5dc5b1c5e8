// The unit information screen driven by clicks and keys: flight levels,
// renames, the passenger list and what the other side may see.
#include "screens/unit_info_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../flow/screen_driver.h"
#include "../support/battle_fixture.h"
#include "flow/tables.h"
#include "core/settings.h"

namespace {

// Plays the unit information screen from input queued beforehand. Click, Type and Key fill the
// queue, UnitInfoScreen then works through it until the Esc from Leave() closes it, and the test
// reads the unit tables and the texts collected in drawn. Leave() must therefore be queued before
// the screen is opened. Where a test checks pendingInputs for 0, it makes sure that the screen
// took all the input.
struct UnitInfo : ScreenDriver {
  void SetUp() override {
    ScreenDriver::SetUp();
    ResetBattlefield(12, 12);
    gSettings.DelayAdjust = -5000;
    ActiveSide = 0;
  }
  void TearDown() override {
    // The setting is global and would carry over into later tests, so it is put back here.
    gSettings.DelayAdjust = 0;
    ScreenDriver::TearDown();
  }
  static int Helicopter(int level, int speed, int used) {
    UnitSpec spec;
    spec.unitClass = 204;
    spec.speed = speed;
    spec.vehicle = true;
    const int u = AddTestUnit(4, 4, spec);
    gUnit[u].airborne = 1;
    gUnit[u].flightLevel = static_cast<int16_t>(level);
    gUnit[u].movementUsed = static_cast<uint8_t>(used);
    // Matches ActiveSide; the screen holds back the details of a unit that belongs to the other
    // side.
    gLoc[u].ownerSide = 0;
    return u;
  }
  // Screen positions of the two commands. They must follow the screen's layout, or the clicks
  // miss.
  static void Climb() { Click(531, 64); }
  static void Descend() { Click(531, 76); }
  static void Leave() { Key(kKeyEsc); }
};

TEST_F(UnitInfo, FlightLevels) {
  enum Step { kUp, kDown };
  struct Case {
    const char* what;
    int turn;
    int level, speed, used;
    uint32_t hexFlags;
    std::vector<Step> steps;
    // The expected state after the steps: level, points used and hexes moved. The result is what
    // the screen returns, set by the last command.
    int level1, used1, hexes1;
    uint8_t result;
  };
  // A climb in battle costs half the speed. With speed 20 and 11 used, 9 points remain, short of
  // the 10 needed, so level and points stay. Landing sets the points used to the full 20. On turn
  // 0 nothing is charged, and the third climb stops at level 2.
  const Case cases[] = {
      {"take-off in battle uses half the speed", 3, 0, 20, 0, 0, {kUp}, 1, 10, 1, 1},
      {"a second climb needs ten points and uses ten", 3, 0, 20, 0, 0, {kUp, kUp}, 2, 20, 2, 1},
      {"nine points left: no climb, still a command", 3, 1, 20, 11, 0, {kUp}, 1, 11, 0, 1},
      {"down from high altitude costs a point", 3, 2, 20, 0, 0, {kDown}, 1, 1, 1, 1},
      {"landing in the open uses every point", 3, 1, 20, 4, 0, {kDown}, 0, 20, 1, 1},
      {"no landing on trees", 3, 1, 20, 4, kHexTrees, {kDown}, 1, 4, 0, 0},
      {"no landing on water", 3, 1, 20, 4, kHexWater, {kDown}, 1, 4, 0, 0},
      {"before the first turn landing is free", 0, 1, 20, 4, 0, {kDown}, 0, 4, 0, 1},
      {"before the first turn climbing is free", 0, 0, 20, 18, 0, {kUp, kUp, kUp}, 2, 18, 0, 1},
      {"a refused landing after a climb leaves 0", 3, 0, 20, 0, kHexStoneBuilding, {kUp, kDown}, 1, 10, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears away the helicopter and the hex flags of the case before, since all cases use hex 4,
    // 4.
    ResetBattlefield(12, 12);
    ActiveSide = 0;
    gScenario.CurrentTurn = static_cast<uint8_t>(c.turn);
    const int u = Helicopter(c.level, c.speed, c.used);
    HexAt(4, 4)->flags = c.hexFlags;
    drawn.clear();
    for (Step s : c.steps) s == kUp ? Climb() : Descend();
    Leave();
    EXPECT_EQ(UnitInfoScreen(u), c.result);
    EXPECT_EQ(pendingInputs, 0);
    EXPECT_EQ(+gUnit[u].flightLevel, c.level1);
    EXPECT_EQ(gUnit[u].movementUsed, c.used1);
    EXPECT_EQ(gUnit[u].hexesMoved, c.hexes1);
    // In this table 0 is returned just where the landing is refused, so the result also tells
    // whether the notice must appear.
    EXPECT_EQ(Drew("<<<YOU CANNOT LAND HERE>>>"), c.result == 0);
  }
}

TEST_F(UnitInfo, RenamesKeepTheOldNameOnEsc) {
  const int u = AddTestUnit(3, 3);
  gLoc[u].ownerSide = 0;
  gUnit[u].leader = static_cast<int16_t>(u);
  std::strcpy(gLeader[u].name, "Smith");
  gLeader[u].rank = 30;  // no rank of the table: shown blank
  // Two renames in a row: Enter stores Tiger, then Esc drops Lion, so Tiger must remain.
  Click(60, 60);
  Type("Tiger");
  Key(kKeyEnter);
  Click(60, 60);
  Type("Lion");
  Key(kKeyEsc);
  Click(400, 184);
  Type("Jones");
  Key(kKeyEnter);
  Leave();
  // A rename does not count as a command, so the screen returns 0, unlike after a climb.
  EXPECT_EQ(UnitInfoScreen(u), 0);
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_STREQ(gUnit[u].name, "Tiger");
  EXPECT_STREQ(gLeader[u].name, "Jones");
  // The leading space follows the blank rank. The old name is found because the screen drew it
  // before the rename.
  EXPECT_TRUE(Drew(" Smith"));

  // A crew unit cannot be renamed: no prompt comes.
  gUnit[u].oobSlot = 249;
  drawn.clear();
  Click(60, 60);
  Leave();
  UnitInfoScreen(u);
  EXPECT_FALSE(Drew("New Unit Name"));
}

TEST_F(UnitInfo, FivePassengersOnTwoLinesAndOnlyTheOwnSidesDetails) {
  UnitSpec truck;
  truck.unitClass = 27;
  truck.vehicle = true;
  const int carrier = AddTestUnit(3, 3, truck);
  gLoc[carrier].ownerSide = 0;
  // Passengers form a chain: the carrier points to the first and each one to the next, with last
  // holding the current end.
  int last = carrier;
  for (int i = 0; i < 5; ++i) {
    const int p = AddTestUnit(3, 3);
    gUnit[p].place = static_cast<uint8_t>(i + 1);
    gUnit[last].nextPassenger = static_cast<int16_t>(p);
    last = p;
  }
  Leave();
  UnitInfoScreen(carrier);
  std::vector<std::string> list;
  bool on = false;
  int breaks = 0;
  // Collects the texts from the heading up to the second line break, which covers both lines of
  // the list.
  for (const std::string& s : drawn) {
    if (s == "Passenger: ") on = true;
    if (on) list.push_back(s);
    if (on && s == "\n" && ++breaks == 2) break;
  }
  // Three names fit on the first line. A comma stands between names, but not before a line break.
  const std::vector<std::string> expected = {"Passenger: ", "1> Unit 1", ", ", "2> Unit 2", ", ", "3> Unit 3", "\n",
                                             "4> Unit 4", ", ", "5> Unit 5", "\n"};
  EXPECT_EQ(list, expected);

  drawn.clear();
  ActiveSide = 1;
  Leave();
  UnitInfoScreen(carrier);
  EXPECT_FALSE(Drew("Unit Class:"));
  EXPECT_FALSE(Drew("Passenger: "));
  EXPECT_TRUE(Drew("Continue"));
  // The scenario editor shows the details whichever side is active. The texts need no clearing, as
  // the check above found no "Unit Class:" among them.
  ScenarioEditorActive = 1;
  Leave();
  UnitInfoScreen(carrier);
  EXPECT_TRUE(Drew("Unit Class:"));
  ScenarioEditorActive = 0;

  // No input is queued for these two calls, so a row that is no unit must be turned away before
  // the screen waits for any.
  EXPECT_EQ(UnitInfoScreen(-1), 0);
  EXPECT_EQ(UnitInfoScreen(1000), 0);
}

}  // namespace
