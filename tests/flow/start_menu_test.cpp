// The start menu's list switches and buttons, the slot deletion, the
// fair-play messages, the reset before each drawing and the resume rules of
// a loaded game.
#include "flow/start_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flow/battle_flow.h"
#include "flow/tables.h"
#include "core/scenario_record.h"
#include "flow_fixture.h"
#include "core/game_records.h"
#include "saves/pbem_fair_play.h"
#include "saves/pbem_passwords.h"
#include "saves/pbem_store.h"

namespace {

struct StartMenuActions : FlowFixture {
  StartMenuStateRec st;
  std::string LeftButton() const {
    for (int id : {kStartSavedGames, kStartPbemGames, kStartTournaments})
      if (StartMenuShows(st, id)) return std::to_string(id);
    return "none";
  }
};

// The left button goes SAVED GAMES, PBEM GAMES, TOURNAMENTS, SAVED GAMES, and
// is SAVED GAMES again after SCENARIOS or CAMPAIGNS; DELETE stands beside
// the saved-game and PBEM lists only.
TEST_F(StartMenuActions, LeftButtonCycleAndDelete) {
  struct Step {
    int press;
    std::string left;
    int listMode;
    bool deleteSaved, deletePbem;
  } steps[] = {
      {kStartSavedGames, "8", kListSavedGames, true, false},
      {kStartPbemGames, "9", kListPbemGames, false, true},
      {kStartTournaments, "200", kListTournaments, false, false},
      {kStartSavedGames, "8", kListSavedGames, true, false},
      {kStartScenarios, "200", kListScenarios, false, false},
      {kStartSavedGames, "8", kListSavedGames, true, false},
      {kStartCampaigns, "none", kListCampaigns, false, false},
      {kStartCancelCampaigns, "200", kListScenarios, false, false},
  };
  EXPECT_EQ(LeftButton(), "200");
  EXPECT_EQ(st.listMode, kListScenarios);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.press);
    EXPECT_TRUE(ApplyStartListAction(&st, s.press));
    EXPECT_EQ(LeftButton(), s.left);
    EXPECT_EQ(st.listMode, s.listMode);
    EXPECT_EQ(StartMenuShows(st, kStartDeleteSaved), s.deleteSaved);
    EXPECT_EQ(StartMenuShows(st, kStartDeletePbem), s.deletePbem);
  }
}

TEST_F(StartMenuActions, RowsPagesAndText) {
  st.textPosition = 500;
  EXPECT_TRUE(ApplyStartListAction(&st, 503));
  EXPECT_EQ(st.selectedRow, 503);
  EXPECT_EQ(st.textPosition, 0);
  ApplyStartListAction(&st, kStartPreviousPage);
  EXPECT_EQ(st.pageOffset, 0);
  ApplyStartListAction(&st, kStartNextPage);
  ApplyStartListAction(&st, kStartNextPage);
  EXPECT_EQ(st.pageOffset, 50);
  st.nextText = 812;
  ApplyStartListAction(&st, kStartTextMore);
  EXPECT_EQ(st.textPosition, 812);
  ApplyStartListAction(&st, kStartTextBeginning);
  EXPECT_EQ(st.textPosition, 0);
  // Switching lists starts at the first page.
  ApplyStartListAction(&st, kStartSavedGames);
  EXPECT_EQ(st.pageOffset, 0);
  for (int other : {int{kStartBattle}, int{kStartExit}, int{kStartStart}, 9999, 550}) EXPECT_FALSE(ApplyStartListAction(&st, other));
}

// Slot 0 is the auto-save and is never deleted; a deletion takes both files
// of the slot of its own list and nothing else.
TEST_F(StartMenuActions, SlotDeletion) {
  const std::vector<std::string> files = {"Saved Games/QxSv000.cmt", "Saved Games/QxSv000.dat",
                                          "Saved Games/QxSv003.cmt", "Saved Games/QxSv003.dat",
                                          "Saved Games/QxSv004.dat", "PBEM Games/QxEml003.dat"};
  for (const std::string& f : files) folder.Write(f, "x");
  DeleteSaveSlot(0, 1);  // returns before it would ask
  DeleteSlotFiles(0, 1);
  DeleteSlotFiles(-2, 2);
  DeleteSlotFiles(3, 1);
  const std::vector<bool> kept = {true, true, false, false, true, true};
  for (size_t i = 0; i < files.size(); ++i)
    EXPECT_EQ(std::filesystem::exists(folder.path() / files[i]), kept[i]) << files[i];
  DeleteSlotFiles(3, 2);
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "PBEM Games/QxEml003.dat"));
}

TEST_F(StartMenuActions, FairPlayMessages) {
  struct Case {
    int result;
    const char* text;
  } cases[] = {
      {2, "Security - PBEM record store \"PBEM Records.dat\" cannot be read\n"},
      {3, "Security - Player 1 Obat file not found\n"},
      {4, "Security - Player 1 Obat file different or corrupt\n"},
      {5, "Security - Player 2 Obat file different or corrupt\n"},
      {6, "Security - Player 2 Obat file not found\n"},
      {7, "Security - Player 1 - Path to Game has Changed!\n"},
      {8, "Security - Player 2 - Path to Game has Changed!\n"},
      {9, "Security - Wrong Savegame Slot!\n"},
      {10, "Security - Has opponent reloaded?\n"},
      {11, "Security - Cause unknown\n"},
      {999, "Security - Cause unknown\n"},
      {-1, "Security - Cause unknown\n"},
  };
  for (const Case& c : cases) EXPECT_STREQ(PbemCheckMessage(c.result), c.text) << c.result;
  // A game that passes its check goes on silently: here player 1's game as
  // this machine counted it when he bought.
  folder.Write("game data/OObs/obat012.obf", std::string(100, '\x01'));
  folder.Write("game data/OObs/obat011.obf", std::string(100, '\x02'));
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = 11;
  ASSERT_TRUE(SetPlayerPassword(0, "pw"));
  ASSERT_TRUE(CreatePbemStore());
  gScenario.Phase = kPhasePlayer2Buys;
  CountPbemEvent(3, 0, 0, 0);
  EXPECT_TRUE(PbemLoadMayGoOn(3));
}

// Before each drawing the game state of the last game is gone: a game is
// resumed only from its file.
TEST_F(StartMenuActions, DrawingResetsTheGame) {
  std::strcpy(PasswordField(0), "secret");
  gEmail[26] = 1;
  ScenarioForcesSet = 1;
  BattleQuit = 1;
  gScenario.CurrentTurn = 12;
  gScenario.IsScenario = 1;
  gScenario.TimedObjectiveValue = 9;
  gScenario.SideScore[1] = 40;
  gScenario.ReservedWord473 = 7;
  gCampNum = 4;
  ResetForStartMenu();
  for (uint8_t b : gEmail) EXPECT_EQ(b, 0);
  EXPECT_EQ(ScenarioForcesSet, 0);
  EXPECT_EQ(+BattleQuit, 0);
  EXPECT_EQ(+gScenario.CurrentTurn, 0);
  EXPECT_EQ(+gScenario.IsScenario, 0);
  EXPECT_EQ(+gScenario.TimedObjectiveValue, 0);
  EXPECT_EQ(int32_t{gScenario.SideScore[1]}, 0);
  EXPECT_EQ(+gScenario.ReservedWord473, 0);
  EXPECT_EQ(+gCampNum, 0);
}

// A saved battle in which both sides deploy by hand, or any password game,
// resumes as a two-human game without the player-control screen, at its
// stored phase.
TEST_F(StartMenuActions, ResumedBattlesGoOnAtTheirPhase) {
  static std::vector<std::string> calls;
  struct Case {
    const char* name;
    uint8_t compDeploy1;
    const char* password2;
  } cases[] = {{"both deploy by hand", 0, ""}, {"a password game", 1, "pw"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    calls.clear();
    BattleCalls.BattleReport = [] { calls.push_back("BattleReport"); };
    gCompDeploy[1] = c.compDeploy1;
    std::strcpy(PasswordField(1), c.password2);
    PlayerControl = kControlSide1Computer;
    gScenario.Phase = kPhaseOverPlayer2Text;
    ResumeLoadedGame(12, false);
    BattleCalls = kDefaultBattleCalls;
    EXPECT_EQ(PlayerControl, kControlBothHuman);
    EXPECT_EQ(CurrentPbemSlot, 12);
    EXPECT_EQ(calls, std::vector<std::string>{"BattleReport"});
  }
}

// A designed scenario (a tournament) handed over by e-mail before player 2
// bought: on the other machine the forces that came with it stay as they
// are, no purchase and no deployment; a PBEM battle of the set-up screen at
// the same phase goes on to player 2's purchase.
TEST_F(StartMenuActions, AnEmailedScenarioKeepsItsForces) {
  static std::vector<std::string> calls;
  for (const uint8_t designed : {uint8_t{1}, uint8_t{0}}) {
    SCOPED_TRACE(designed ? "a designed scenario" : "a set-up battle");
    SetUp();
    calls.clear();
    BattleCalls.PurchaseScreen = [](int) {
      calls.push_back("PurchaseScreen");
      return 0;
    };
    BattleCalls.BuyComputerForce = [](int) { calls.push_back("BuyComputerForce"); };
    BattleCalls.ShowBoughtUnits = [](int) {};
    BattleCalls.SecurityMenu = [](int side) { calls.push_back("SecurityMenu " + std::to_string(side)); };
    BattleCalls.SaveHandoverGame = [](int side, bool) {
      calls.push_back("SaveHandoverGame " + std::to_string(side));
      return true;
    };
    BattleCalls.PlaceUnitsAtMapEdge = [](int) {};
    BattleCalls.DeployMenu = [](int) -> uint8_t {
      calls.push_back("DeployMenu");
      return 1;
    };
    BattleCalls.AutoDeploySide = [](int) { calls.push_back("AutoDeploySide"); };
    gCompBuy[1] = gCompDeploy[1] = 1;
    ASSERT_TRUE(SetPlayerPassword(0, "alpha"));
    ASSERT_TRUE(SetPlayerPassword(1, "gate5"));
    gScenario.IsScenario = designed;
    gScenario.Phase = kPhasePlayer2Buys;
    ResumeLoadedGame(3, true);
    BattleCalls = kDefaultBattleCalls;
    const std::vector<std::string> expected =
        designed ? std::vector<std::string>{"SecurityMenu 1", "SaveHandoverGame 1", "SaveHandoverGame 0"}
                 : std::vector<std::string>{"BuyComputerForce", "SecurityMenu 1", "SaveHandoverGame 1",
                                            "AutoDeploySide", "SaveHandoverGame 0"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(+gScenario.Phase, +kPhasePlayer1Deploys);
  }
}

}  // namespace
