// The orders map screen driven headless by an input script, as a player
// would: a unit chosen by a click, moved to an empty hex, turned by a right
// click and the turn ended with y; then each way of leaving the screen as
// its exit table gives it. The pictures stay in the build folder
// (orders-map-check/) for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/headless_game.h"
#include "../support/map_screen_points.h"
#include "../support/starter_battle.h"
#include "platform/image_file.h"
#include "combat/strength_icons.h"
#include "flow/tables.h"
#include "forces/oob_loading.h"
#include "forces/unit_creation.h"
#include "forces/unit_slots.h"
#include "core/unit_classes.h"
#include "saves/tables.h"
#include "screens/orders_map.h"
#include "core/map_objects.h"
#include "shell/map_view.h"
#include "core/random.h"
#include "shell/screen.h"
#include "core/settings.h"
#include "core/terrain_overlays.h"
#include "core/hex_map.h"

namespace {

namespace fs = std::filesystem;

// Order-of-battle slots of the starter U.S. Army file.
constexpr int kRifleSquad = 5, kPatton = 35;

constexpr int kBattlefieldColumns = 24, kBattlefieldRows = 20;

void OpenBattlefield() {
  ClearSummerBattlefield(kBattlefieldColumns, kBattlefieldRows);
  gScenario.TurnCount = 10;
  gScenario.Phase = 3;
  PlayerControl = 2;
  ViewSide = 0;
  gPref[kPrefAnimation] = 0;
}

// A starter unit on a hex, the high-water row count kept up.
int NewUnit(int slot, int16_t column, int16_t row, int side) {
  const int unit = NewStarterUnit(slot, side, column, row);
  RecountUnits(-1);
  return unit;
}

// The screen point of a hex while the view is centred on another.
std::string At(int16_t centreColumn, int16_t centreRow, int16_t column, int16_t row) {
  return MapScreenPoint(kBattlefieldColumns, kBattlefieldRows, centreColumn, centreRow, column, row);
}

// Each action waits for the screen at rest after it, never for a time; the
// game runs on the virtual clock.
std::string Click(const std::string& at) { return "move " + at + "\nawait idle\nclick " + at + "\nawait idle\n"; }
std::string RightClick(const std::string& at) {
  return "move " + at + "\nawait idle\nrclick " + at + "\nawait idle\n";
}
std::string Key(const std::string& name) { return "key " + name + "\nawait idle\n"; }
// A screen, prompt or question may come to rest once before it is drawn and
// reads its keys: the mouse is moved again where it stands and the rest
// awaited.
std::string Settle(const std::string& at = "300 240") { return "move " + at + "\nawait idle\n"; }
// The screen opened (again): its panel's turn line drawn, and at rest. The
// mouse stays inside the map, away from the scrolling edges.
const std::string kOpened = "move 300 240\nawait message Turn \nawait idle\n";
// q and the question of the turn's end.
const std::string kEndTurn = "key q\nawait message end your turn\nmove 300 240\nawait idle\nkey y\n";
// A button of the right panel at its panel position (the panel starts at 534).
std::string Button(int x, int y) { return Click(std::to_string(534 + x + 14) + " " + std::to_string(y + 12)); }

struct OrdersMapCheck : ::testing::Test {
  HeadlessGame game;
  fs::path out = fs::path(VARN_BINARY_DIR) / "orders-map-check";
  void SetUp() override { fs::create_directories(out); }
  void TearDown() override {
    unsetenv("VARN_SCRIPT");
    unsetenv("VARN_CLOCK");
    UseVirtualClock(false);
  }
  void Start(const std::string& script) {
    ASSERT_NO_FATAL_FAILURE(game.StartScripted("orders map check", "orders.txt", script));
    OpenBattlefield();
    ForgetLoadedOob();
    ASSERT_NE(LoadOobFile(12), nullptr);
  }
  std::string Snapshot(const char* name) const { return "snapshot " + (out / name).string() + "\n"; }
};

TEST_F(OrdersMapCheck, APlayerSelectsMovesTurnsAndEndsTheTurn) {
  // The squad is the side's first unit, so the screen opens centred on it;
  // the tank is chosen by a click, sent two hexes east and turned north.
  const int16_t sc = 8, sr = 9, tc = 10, tr = 9, goalColumn = 12, faceColumn = 12, faceRow = 5;
  const std::string tank = At(sc, sr, tc, tr), goal = At(sc, sr, goalColumn, tr), face = At(sc, sr, faceColumn, faceRow);
  std::string script = kOpened + Settle() + Snapshot("opened.png");
  script += Click(tank) + Settle(tank) + Snapshot("selected.png") + Click(goal) + Settle(goal) + Snapshot("moved.png");
  script += RightClick(face) + Settle(face) + Snapshot("turned.png");
  script += "key q\nawait message end your turn\n" + Settle(face) + Snapshot("question.png") + "key y\n";
  ASSERT_NO_FATAL_FAILURE(Start(script));

  const int squad = NewUnit(kRifleSquad, sc, sr, 0);
  const int patton = NewUnit(kPatton, tc, tr, 0);
  ASSERT_GE(squad, 0);
  ASSERT_GE(patton, 0);
  ASSERT_LT(squad, patton);
  const int16_t bearing = gUnit[patton].hullFacing;
  OrdersTurnFinished = 0;
  TurnHandedOver = 0;
  OrdersMapScreen(0);
  EXPECT_EQ(OrdersTurnFinished, 1);
  EXPECT_EQ(TurnHandedOver, 1);
  EXPECT_EQ(LastSelectedUnit, patton) << "the tank was chosen by its click";
  EXPECT_EQ(+gLoc[patton].column, goalColumn) << "and moved to the empty hex";
  EXPECT_EQ(+gLoc[patton].row, tr);
  EXPECT_NE(+gUnit[patton].hullFacing, bearing) << "and turned";
  EXPECT_EQ(+gLoc[squad].column, sc);
  for (const char* name : {"opened.png", "selected.png", "moved.png", "turned.png", "question.png"})
    EXPECT_TRUE(fs::exists(out / name)) << name;
}

// The unit information screen of the selected unit from a right click on
// its own hex, and back to the map with Esc; then the unit roster (key j).
TEST_F(OrdersMapCheck, ARightClickOnTheUnitsHexOpensItsInformation) {
  const int16_t sc = 8, sr = 9;
  const std::string own = At(sc, sr, sc, sr);
  std::string script = kOpened + RightClick(own) + Settle(own) + Snapshot("unit-info.png");
  script += "key Esc\nawait screen ORDERS MAP\n" + Settle(own) + Snapshot("after-info.png");
  script += Key("j") + Settle(own) + Snapshot("roster.png") + "key Esc\nawait screen ORDERS MAP\n" + kEndTurn;
  ASSERT_NO_FATAL_FAILURE(Start(script));
  const int squad = NewUnit(kRifleSquad, sc, sr, 0);
  ASSERT_GE(squad, 0);
  const int patton = NewUnit(kPatton, 10, 9, 0);
  ASSERT_GE(patton, 0);
  // The roster lists units by formation.
  gForm[0].inUse = 1;
  gForm[0].side = 0;
  gUnit[squad].formation = gUnit[patton].formation = 0;
  gUnit[patton].place = 1;
  OrdersTurnFinished = 0;
  OrdersMapScreen(0);
  EXPECT_EQ(OrdersTurnFinished, 1);
  int w = 0, h = 0;
  std::vector<uint32_t> info, after;
  ASSERT_TRUE(ReadPngRgba((out / "unit-info.png").string(), &w, &h, &info));
  ASSERT_TRUE(ReadPngRgba((out / "after-info.png").string(), &w, &h, &after));
  int changed = 0;
  for (size_t i = 0; i < info.size(); ++i) changed += info[i] != after[i];
  EXPECT_GT(changed, 50000) << "the information screen covers the map";
  EXPECT_TRUE(fs::exists(out / "roster.png"));
}

// Each way out of the screen, as its exit table gives it, one call of the
// screen after the other; then a wider layout.
TEST_F(OrdersMapCheck, EveryExitLeavesTheTurnAsTheExitTableSays) {
  const std::string endGame = Button(53, 26 + 30 * 9);
  std::string script = kOpened + kEndTurn;                                 // 1 end turn
  script += kOpened + endGame + Settle() + "key y\n";                     // 2 end game
  script += kOpened + endGame + Settle() + Key("y") + Settle() + "key Space\n";  // 3 keep for later
  script += kOpened + kEndTurn;                                           // 4 PBEM end turn
  script += kOpened + "key 3\n";                                          // 5 debug end
  // 6 neither; x and z open the hex picks of direct smoke and area fire,
  // which x leaves.
  script += kOpened + Key("3") + Key("p") + Key("x") + Settle() + Key("x") + Settle() + Key("z") + Settle() +
            Snapshot("area-fire.png") + Key("x") + Settle() + kEndTurn;
  script += kOpened + Settle() + Snapshot("wide.png") + kEndTurn;  // 7 wide layout
  ASSERT_NO_FATAL_FAILURE(Start(script));
  const int squad = NewUnit(kRifleSquad, 8, 9, 0);
  const int patton = NewUnit(kPatton, 10, 9, 0);
  gUnit[squad].place = 0;
  gUnit[patton].place = 1;

  struct Exit {
    int32_t handedOver;
    uint8_t phase, currentTurn, endedByPlayer, debugEnd;
    int16_t unfinished;
  };
  auto run = [&](bool password, bool cheat) {
    gEmail[4] = password ? 'a' : 0;
    gSettings.FLAGCheatOn = cheat ? 1 : 0;
    gScenario.Phase = 3;
    gScenario.CurrentTurn = 1;
    OrdersTurnFinished = 0;
    TurnHandedOver = 0;
    GameEndedByPlayer = 0;
    DebugEndRequest = 0;
    PbemTurnUnfinished = 0;
    OrdersMapScreen(0);
    EXPECT_EQ(OrdersTurnFinished, 1) << "every exit says the screen is done";
    return Exit{TurnHandedOver, gScenario.Phase, gScenario.CurrentTurn, GameEndedByPlayer, DebugEndRequest,
                PbemTurnUnfinished};
  };
  const struct {
    bool password, cheat;
    Exit want;
    const char* why;
  } cases[] = {
      {false, false, {1, 3, 1, 0, 0, 0}, "end turn"},
      {false, false, {0, 3, 99, 1, 0, 0}, "end game"},
      {true, false, {0, 3, 1, 0, 0, 1}, "keep a PBEM turn for later"},
      {true, false, {1, 4, 1, 0, 0, 0}, "end a PBEM turn: the other side's phase"},
      {false, true, {0, 3, 99, 0, 3, 0}, "debug end 3"},
      {true, true, {1, 4, 1, 0, 0, 0}, "no debug end with passwords: key 3 is ordinary, p and x are not Preferences or end game"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const Exit e = run(c.password, c.cheat);
    EXPECT_EQ(e.handedOver, c.want.handedOver);
    EXPECT_EQ(e.phase, c.want.phase);
    EXPECT_EQ(e.currentTurn, c.want.currentTurn);
    EXPECT_EQ(e.endedByPlayer, c.want.endedByPlayer);
    EXPECT_EQ(e.debugEnd, c.want.debugEnd);
    EXPECT_EQ(e.unfinished, c.want.unfinished);
  }
  EXPECT_EQ(LastSelectedUnit, patton) << "p stepped back from the squad, round to the tank";
  // The area fire that was left: no target kept, the mission hex off the map.
  EXPECT_EQ(+gUnit[patton].orderWord, -1);
  EXPECT_EQ(gUnit[patton].missionDelay, 6);
  EXPECT_EQ(gUnit[patton].missionColumn, gMaxX + 1);

  gEmail[4] = 0;
  gSettings.FLAGCheatOn = 0;
  gScreen.requestedWidth = 1024;
  gScreen.requestedHeight = 768;
  SetVideoMode(0);
  OrdersMapScreen(0);
  EXPECT_EQ(TurnHandedOver, 1);
  EXPECT_TRUE(fs::exists(out / "wide.png"));
  EXPECT_EQ(+gLoc[squad].column, 8);
}

// The target screen over an enemy in sight, a target chosen with it, and a
// formation's rally hex set on the rally point screen by a click.
TEST_F(OrdersMapCheck, TheTargetAndRallyPointScreens) {
  const int16_t rallyColumn = 6, rallyRow = 12;
  const std::string rally = At(8, 9, rallyColumn, rallyRow);
  std::string script = kOpened + "key t\nawait screen TARGET SCREEN\n" + Settle() + Snapshot("target.png");
  script += "key t\nawait screen ORDERS MAP\ntext ^\nawait screen SET RALLY POINT\n" + Settle() + Snapshot("rally.png");
  script += Click(rally) + Settle(rally) + Snapshot("rally-set.png") + "key Esc\nawait screen ORDERS MAP\n";
  script += kEndTurn;
  ASSERT_NO_FATAL_FAILURE(Start(script));
  const int patton = NewUnit(kPatton, 8, 9, 0);
  ASSERT_NE(LoadOobFile(11), nullptr);
  const int enemy = NewUnit(kPatton, 12, 8, 1);
  ASSERT_NE(LoadOobFile(12), nullptr);
  gUnit[patton].formation = 3;
  gForm[3].inUse = 1;
  gForm[3].side = 0;
  gForm[3].head = static_cast<int16_t>(patton);
  OrdersMapScreen(0);
  EXPECT_EQ(TurnHandedOver, 1);
  EXPECT_EQ(+gUnit[patton].orderWord, enemy) << "the enemy in sight became the target";
  EXPECT_EQ(gForm[3].rallyColumn, rallyColumn);
  EXPECT_EQ(gForm[3].rallyRow, rallyRow);
  for (const char* name : {"target.png", "rally.png", "rally-set.png"}) EXPECT_TRUE(fs::exists(out / name)) << name;
  // The rally point screen opens on the map the hex is to be clicked on:
  // its background must not be left over the map view.
  int w = 0, h = 0;
  std::vector<uint32_t> px;
  ASSERT_TRUE(ReadPngRgba((out / "rally.png").string(), &w, &h, &px));
  int black = 0;
  for (int y = 18; y < 438; ++y)
    for (int x = 0; x < 534; ++x) black += (px[static_cast<size_t>(y * w + x)] & 0xffffffu) == 0;
  EXPECT_LT(black, 534 * 420 / 10) << "the map is drawn on entry";
}

}  // namespace
