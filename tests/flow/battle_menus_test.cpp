// The battle menus, the nation pick screen and the start menu's questions,
// driven in the test process by clicks and keys.
#include "flow/battle_menus.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "combat/combat_pacing.h"
#include "flow/tables.h"
#include "screens/nation_pick.h"
#include "core/scenario_record.h"
#include "flow/start_menu.h"
#include "saves/campaign_state.h"
#include "core/game_records.h"
#include "saves/pbem_passwords.h"
#include "saves/preferences.h"
#include "screen_driver.h"
#include "core/data_files.h"
#include "screens/orders_map.h"
#include "shell/map_drawing.h"
#include "shell/info_line.h"
#include "shell/map_view.h"
#include "core/settings.h"
#include "shell/input_state.h"

namespace {

struct BattleMenus : ScreenDriver {
  void SetUp() override {
    ScreenDriver::SetUp();
    gScenario.Nation[0] = 12;
    gScenario.Nation[1] = 11;
    gScenario.Month = 6;
    gScenario.Year = 85;
    gScenario.CurrentTurn = 1;
    // The pauses after messages take their shortest time.
    gSettings.DelayAdjust = -5000;
  }
  void TearDown() override {
    gSettings.DelayAdjust = 0;
    ScreenDriver::TearDown();
  }
};

// Buttons of the turn and deployment menus at x 250.
void MenuButton(int y) { ScreenDriver::ClickButton(250, y); }

// Passes until the condition holds.
void WaitFor(bool (*ready)()) { ScreenDriver::actions.push_back(ready); }

// The orders screen ends the turn once its buttons are up (its menu forgets
// keys typed before it opens), and the y goes to its question.
void EndOrdersTurn() {
  WaitFor([] { return IsMenuActive(&OrdersMenu) && FindItem(&OrdersMenu, kOrdersEndTurn) != nullptr; });
  ScreenDriver::Key('q');
  WaitFor([] { return ScreenDriver::Drew("Do you want to end your turn now? Y/N"); });
  ScreenDriver::Pause(10);
  ScreenDriver::Key('y');
}

// A stale report of a finished turn is cleared before the orders screen
// opens, and the screen reports again when it ends the turn: the menu ends
// with it, without QUIT ORDERS.
TEST_F(BattleMenus, TurnMenuEndsWithTheOrdersScreensEndOfTurn) {
  PlayerControl = kControlBothHuman;
  OrdersTurnFinished = 1;
  TurnHandedOver = 0;
  MenuButton(144);  // START TURN
  EndOrdersTurn();
  EXPECT_EQ(TurnMenu(0), 1);
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_EQ(+OrdersTurnFinished, 1);
  EXPECT_EQ(TurnHandedOver, 1);
  EXPECT_EQ(+gScenario.CurrentTurn, 1);
  EXPECT_EQ(+ViewSide, 0);
  EXPECT_TRUE(Drew("U.S.Army Player"));
  EXPECT_TRUE(Drew("Do you want to end your turn now? Y/N"));
}

// A human against the computer sees the menu only in the first turn.
TEST_F(BattleMenus, TurnMenuIsSkippedAfterTheFirstTurnAgainstTheComputer) {
  PlayerControl = kControlSide1Computer;
  gScenario.CurrentTurn = 2;
  OrdersTurnFinished = 0;
  EndOrdersTurn();
  EXPECT_EQ(TurnMenu(0), 1);
  EXPECT_EQ(+OrdersTurnFinished, 1);
  EXPECT_FALSE(Drew("START TURN"));
}

// Without passwords the turn menu offers saving, quitting the orders and
// leaving; with one only START TURN. The two quit questions differ by a
// space.
TEST_F(BattleMenus, QuitQuestionsEndTheGame) {
  PlayerControl = kControlBothHuman;
  gSpecialBattle = 3;
  MenuButton(336);  // EXIT GAME
  Key('n');
  MenuButton(336);
  Key('y');
  EXPECT_EQ(TurnMenu(1), 1);
  EXPECT_TRUE(Drew("DO YOU REALLY WANT TO END THE GAME?  Y/N "));
  EXPECT_TRUE(Drew("SAVE GAME"));
  EXPECT_EQ(+gScenario.CurrentTurn, kBattleOverTurn);
  EXPECT_EQ(+BattleQuit, 1);
  EXPECT_EQ(gSpecialBattle, 0);

  drawn.clear();
  gScenario.CurrentTurn = 0;
  BattleQuit = 0;
  MenuButton(336);
  Key('Y');
  EXPECT_EQ(DeployMenu(0), 1);
  EXPECT_TRUE(Drew("DO YOU REALLY WANT TO END THE GAME ? Y/N "));
  EXPECT_TRUE(Drew("AUTO DEPLOY"));
  EXPECT_EQ(+gScenario.CurrentTurn, kBattleOverTurn);
  EXPECT_EQ(+BattleQuit, 1);
}

// A side with a password gets three tries; what is typed is shown masked.
TEST_F(BattleMenus, PasswordsAreAskedThreeTimes) {
  PlayerControl = kControlBothHuman;
  std::strcpy(PasswordField(0), "Secret");
  for (int i = 0; i < 3; ++i) {
    Type("zebra");
    Key(kKeyEnter);
  }
  EXPECT_EQ(TurnMenu(0), 0);
  EXPECT_TRUE(Drew("U.S.Army player enter your password"));
  EXPECT_TRUE(Drew("U.S.Army player wrong password"));
  EXPECT_FALSE(Drew("zebra")) << "the typed text was shown";
  EXPECT_TRUE(Drew("*****"));
  EXPECT_FALSE(Drew("PASSWORD: ******")) << "shown only once the password was given";

  drawn.clear();
  Type("sECRET");  // without regard to case
  Key(kKeyEnter);
  MenuButton(192);  // QUIT DEPLOY
  EXPECT_EQ(DeployMenu(0), 1);
  EXPECT_TRUE(Drew("PASSWORD: ******"));
  EXPECT_FALSE(Drew("SAVE GAME")) << "not in a password game";
}

TEST_F(BattleMenus, DeployMenuLeavesOnQuitDeploy) {
  PlayerControl = kControlSide1Computer;
  MenuButton(150);  // HUMAN DEPLOY
  actions.push_back([] { return DeploymentActive == 1; });
  Key('q');  // the deploy map's Quit, once it is open
  MenuButton(192);  // QUIT DEPLOY
  EXPECT_EQ(DeployMenu(0), 1);
  EXPECT_EQ(pendingInputs, 0);
  gCampNum = 3;
  drawn.clear();
  MenuButton(192);
  DeployMenu(0);
  EXPECT_FALSE(Drew("AUTO DEPLOY")) << "not in a user campaign";
}

// Player 2 may not go on while player 1 has a password and player 2 none;
// the typed password is kept (at most 9 characters) and never shown.
TEST_F(BattleMenus, SecurityMenuNeedsPlayerTwosPassword) {
  PlayerControl = kControlBothHuman;
  std::strcpy(PasswordField(0), "alpha");
  ClickButton(270, 288);  // Continue: refused
  ClickButton(270, 178);  // Password
  Type("abcdefghijkl");
  Key(kKeyEnter);
  ClickButton(270, 288);
  SecurityMenu(1);
  EXPECT_TRUE(Drew(" A Password is Required! "));
  // Nine characters were taken, and only their token is kept.
  EXPECT_TRUE(PasswordMatches(1, "ABCDEFGHI"));
  EXPECT_EQ(static_cast<uint8_t>(PasswordField(1)[0]), kPasswordTokenMarker);
  EXPECT_EQ(+gEmail[25], 1);
  EXPECT_FALSE(Drew("abc"));
  EXPECT_TRUE(Drew("PASSWORD: *********"));
  // One side being the computer: no menu, the side's password still emptied.
  PlayerControl = kControlSide1Computer;
  SecurityMenu(1);
  EXPECT_EQ(PasswordField(1)[0], 0);
}

TEST_F(BattleMenus, PlayerControlOnLeaving) {
  struct Case {
    const char* name;
    int mode;
    int16_t control;
    uint8_t turn;
    uint8_t phaseAfter;
    int32_t forcesSet;
  } cases[] = {
      {"a loaded scenario for two at one machine", -11, kControlBothHuman, 0, kPhaseSide0Turn, 1},
      {"a resumed game for two goes back to player 2's purchase", -1, kControlBothHuman, 0, kPhasePlayer2Buys, 0},
      {"a game under way keeps its phase", -1, kControlBothHuman, 4, kPhaseSide1Turn, 0},
      {"against the computer", -11, kControlSide1Computer, 0, kPhaseSide1Turn, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerControl = c.control;
    SideIsComputer[0] = 0;
    SideIsComputer[1] = c.control == kControlSide1Computer ? 1 : 0;
    gScenario.CurrentTurn = c.turn;
    gScenario.Phase = kPhaseSide1Turn;
    ScenarioForcesSet = 1;
    if (c.mode == -11 && c.control == kControlBothHuman) ClickButton(270, 288);  // the security menu's Continue
    LeavePlayerControl(c.mode);
    EXPECT_EQ(+gScenario.Phase, c.phaseAfter);
    EXPECT_EQ(ScenarioForcesSet, c.forcesSet);
    EXPECT_EQ(gEmail[0] | gEmail[1] << 8, c.control);
    EXPECT_EQ(+gEmail[3], +SideIsComputer[1]);
    EXPECT_EQ(+gEmail[26], 1);
  }
  EXPECT_EQ(ControlIndexOf(kControlBothHuman), 0);
  EXPECT_EQ(ControlIndexOf(kControlBothComputer), 3);
  EXPECT_EQ(ControlIndexOf(77), 2);
}

// The stored control choice comes back; a click toggles player 1.
TEST_F(BattleMenus, PlayerControlScreenStartsFromTheStoredChoice) {
  PlayerControl = kControlSide0Computer;
  SideIsComputer[0] = 1;
  SideIsComputer[1] = 0;
  KeepPlayerControl();
  gScenario.CurrentTurn = 3;
  Click(165, 200);         // player 1's toggle: human again
  ClickButton(447, 396);   // Continue
  PlayerControlScreen(-1);
  EXPECT_EQ(PlayerControl, kControlBothHuman);
  EXPECT_EQ(+SideIsComputer[0], 0);
  EXPECT_EQ(gEmail[0] | gEmail[1] << 8, kControlBothHuman);
}

// Keys during automatic play act on their low byte.
TEST_F(BattleMenus, InTurnKeys) {
  gPref[kPrefDelay] = 0;
  std::vector<int> delays;
  for (int i = 0; i < 5; ++i) {
    InputState.lastKey = 'y';
    HandleInTurnKey();
    delays.push_back(gPref[kPrefDelay]);
  }
  EXPECT_EQ(delays, (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_TRUE(Drew("Delay Length 4"));
  gPref[kPrefAnimation] = 1;
  InputState.lastKey = 0x100 | 'a';
  HandleInTurnKey();
  EXPECT_EQ(gPref[kPrefAnimation], 0);
  EXPECT_TRUE(Drew("Animations Off"));
  gPref[kPrefSound] = 1;
  InputState.lastKey = 's';
  HandleInTurnKey();
  EXPECT_EQ(gPref[kPrefSound], 0);
  EXPECT_EQ(gPref[kPrefMusic], 0);
  const uint8_t smoke = SmokeShown;
  InputState.lastKey = 'u';
  HandleInTurnKey();
  EXPECT_NE(SmokeShown, smoke);
  AutoPlayInterrupt = 0;
  InputState.lastKey = 'q';
  HandleInTurnKey();
  EXPECT_EQ(+AutoPlayInterrupt, 1);
  EXPECT_EQ(InputState.lastKey, 0);
  AutoPlayInterrupt = 0;
  HandleInTurnKey();  // no key: nothing
  EXPECT_EQ(+AutoPlayInterrupt, 0);
}

// The flags of row 1 of the grid: USA, Great Britain, France, Russia.
void Flag(int column) { ScreenDriver::ClickButton(50 + 45 * column, 36, 40, 26); }

// Picks followed by EXIT leave the entry code; by CONTINUE the last pick.
// Escape does nothing here.
TEST_F(BattleMenus, NationPickScreen) {
  gScenario.Nation[1] = 7;
  Flag(5);  // Russia
  Flag(0);  // USA
  Flag(3);  // France
  ClickButton(457, 360);  // EXIT
  EXPECT_EQ(NationPickScreen(1), 7);
  EXPECT_EQ(+gScenario.Nation[1], 7);
  EXPECT_TRUE(Drew("PLAYER NATIONALITY"));

  Flag(5);
  Flag(3);
  Key(kKeyEsc);
  ClickButton(457, 405);  // CONTINUE
  EXPECT_EQ(NationPickScreen(1), 6);
  EXPECT_EQ(+gScenario.Nation[1], 6);
  EXPECT_EQ(+gScenario.Nation[0], 12) << "player 1's nation is left alone";
}

// The start menu asks before it deletes, and "y" in either case deletes.
TEST_F(BattleMenus, DeletingASlotAsksFirst) {
  std::filesystem::create_directories(game.folder() / "Saved Games");
  for (const char* f : {"Saved Games/QxSv005.cmt", "Saved Games/QxSv005.dat"})
    std::ofstream(game.folder() / f) << "x";
  Key('n');
  DeleteSaveSlot(5, 1);
  EXPECT_TRUE(Drew("Delete this save game file? Y/N"));
  EXPECT_TRUE(std::filesystem::exists(game.folder() / "Saved Games/QxSv005.dat"));
  Key('Y');
  DeleteSaveSlot(5, 1);
  EXPECT_FALSE(std::filesystem::exists(game.folder() / "Saved Games/QxSv005.dat"));
  EXPECT_FALSE(std::filesystem::exists(game.folder() / "Saved Games/QxSv005.cmt"));
}

}  // namespace

namespace {

// The grid's own service list: which flags the grid offers at a date.
TEST_F(BattleMenus, FlagGridFollowsTheServiceDates) {
  struct Case {
    int month, year;
    std::vector<int> shown, hidden;
  } cases[] = {
      {3, 49, {12, 11}, {44, 36}},  {5, 49, {44}, {36}},       {10, 49, {44, 36}, {}},
      {10, 90, {44}, {36}},         {4, 75, {24, 72}, {}},     {5, 75, {}, {24, 72}},
      {5, 91, {}, {60}},            {6, 91, {60}, {}},         {1, 45, {}, {12, 44, 7}},
  };
  UseShapeFile("battle.shp");
  // The flag id of a nation code: n + 2 up to 43, n + 1 from 45, 2 for 44.
  auto idOf = [](int code) { return code == 44 ? 2 : code < 44 ? code + 2 : code + 1; };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "/" << c.year);
    gScenario.Month = static_cast<uint8_t>(c.month);
    gScenario.Year = static_cast<uint8_t>(c.year);
    MenuRec menu;
    SetCurrentPane(kPaneWholeScreen);
    OpenMenu(&menu, 0, 0, -1, "");
    AddNationFlagGrid(&menu, CurrentShapeSet());
    for (int code : c.shown) EXPECT_NE(FindItem(&menu, idOf(code)), nullptr) << code;
    for (int code : c.hidden) EXPECT_EQ(FindItem(&menu, idOf(code)), nullptr) << code;
    // Every flag's help text is there, shown or not.
    int helps = 0;
    for (const HelpTextRec& h : HelpTexts) helps += h.id >= 2 && h.id <= 93;
    EXPECT_EQ(helps, 92);
    ClearHelpTexts();
  }
}

}  // namespace
