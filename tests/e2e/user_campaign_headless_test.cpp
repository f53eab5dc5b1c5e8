// User campaigns through the real game, headless: EDIT CAMPAIGN on an empty
// slot of the campaign list builds and saves a campaign of two test-written
// scenario slots. The snapshots are kept in user-campaign-check/ of the
// build folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/snapshot_picture.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/tables.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/slot_comments.h"
#include "saves/user_campaign.h"
#include "forces/tables.h"
#include "core/pool.h"
#include "core/turn_events.h"
#include "shell/tables.h"
#include "terrain/tables.h"

#include <algorithm>
#include <cstdint>

namespace {

namespace fs = std::filesystem;

// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.
// A text item of the editor by its top-left corner.
std::string Item(int x, int y) { return PageClick(x + 4, y + 4); }
// The start menu's list rows.
std::string ListRow(int r) { return PageClick(140, 70 + 10 * r); }
// An item whose click puts up the campaign editor's notice: the notice
// stands for a second (of the game's clock), then the editor draws itself
// again under its title.
std::string ItemWithNotice(int x, int y, const std::string& notice) {
  return PageClickOnly(x + 4, y + 4) + AwaitText(notice) + AwaitText("Linked Scenario Array for Campaign") +
         AwaitIdle();
}

void Keep(const fs::path& folder, std::initializer_list<const char*> names) {
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "user-campaign-check";
  fs::create_directories(keep);
  for (const char* n : names) fs::remove(keep / n);
  for (const char* n : names)
    if (fs::exists(folder / n)) fs::copy_file(folder / n, keep / n, fs::copy_options::overwrite_existing);
}

// A scenario slot with its description, written by the game's own code.
void WriteScenarioSlot(const fs::path& folder, int slot, const char* description, int opponent, int turns) {
  SetGameFolderRoot(folder.string());
  ResetGameTables();
  gScenario.Nation[0] = 12;
  gScenario.Nation[1] = static_cast<uint8_t>(opponent);
  gScenario.Month = 5;
  gScenario.Year = 85;
  gScenario.TurnCount = static_cast<uint8_t>(turns);
  gScenario.Mission[0] = 1;
  gScenario.Mission[1] = 1;
  gScenario.Visibility = 25;
  gMaxX = 40;
  gMaxY = 30;
  ASSERT_TRUE(WriteSaveFile(kSaveKindScenario, slot, 0, nullptr)) << SaveFileError();
  std::memset(ScenarioComment, 0, sizeof ScenarioComment);
  std::strcpy(ScenarioComment, description);
  WriteScenarioComment(slot);
  SetGameFolderRoot("");
}

int Difference(const Picture& a, const Picture& b) {
  int n = 0;
  for (size_t i = 0; i < a.px.size() && i < b.px.size(); ++i) n += a.px[i] != b.px[i];
  return n;
}

TEST(UserCampaignHeadless, EditCampaignBuildsAndSavesACampaign) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  ASSERT_NO_FATAL_FAILURE(WriteScenarioSlot(folder.path(), 5, "Bridge at Rinteln", 11, 12));
  ASSERT_NO_FATAL_FAILURE(WriteScenarioSlot(folder.path(), 6, "Ridge line", 44, 14));

  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageButton(322, 348) + ListRow(2) + PageSnapshot("list.png");
  s += PageButton(58, 348) + AwaitScreen("CAMPAIGN EDITOR") + PageSnapshot("new.png");  // EDIT CAMPAIGN
  s += Item(55, 55) + TypedAndSettled("Weser Test") + KeyAndSettle("Enter");
  s += Item(80, 90) + PageSnapshot("chooser.png") + ItemWithNotice(125, 66 + 50, "Scenario saved as");  // node 0: slot 5
  s += Item(80, 100) + ItemWithNotice(125, 66 + 60, "Scenario saved as");  // node 1: slot 6
  s += Item(55, 100) + Item(405, 90) + Item(435, 90);  // node 1 selected: node 0's wins go there
  s += Item(45, 370);                                  // Clear Selection
  s += Item(315, 90) + TypedAndSettled("999") + KeyAndSettle("Enter");  // node 0's decisive loss by prompt
  s += Item(45, 360);                                          // 1000 -> End Campaign
  for (int x : {315, 345, 375, 405, 435}) s += Item(x, 100);   // node 1 ends the campaign
  s += Item(45, 370);
  s += Item(345, 90) + TypedAndSettled("1") + KeyAndSettle("Enter");
  s += Item(375, 90) + TypedAndSettled("1") + KeyAndSettle("Enter");
  s += Item(475, 90) + TypedAndSettled("2500") + KeyAndSettle("Enter");  // node 0's buy points
  s += ItemWithNotice(510, 380, "Campaign saved in slot") + PageSnapshot("saved.png");  // SAVE
  s += Item(510, 410) + AwaitScreen("START MENU");  // EXIT
  s += PageButton(58, 348) + AwaitScreen("CAMPAIGN EDITOR") + PageSnapshot("reopened.png");
  s += KeyAndSettle("Esc") + AwaitScreen("START MENU") + PageSnapshot("menu.png");
  s += "quit\n";
  const RunResult r = RunGameAwaiting(folder.path(), s);
  Keep(folder.path(), {"list.png", "new.png", "chooser.png", "saved.png", "reopened.png", "menu.png"});
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);

  const fs::path file = folder.path() / "campaigns/ucamp002.dat";
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(fs::file_size(file), kUserCampaignSize);
  EXPECT_TRUE(fs::exists(folder.path() / "campaigns/C002s000.dat"));
  EXPECT_TRUE(fs::exists(folder.path() / "campaigns/C002s001.dat"));
  SetGameFolderRoot(folder.path().string());
  ResetGameTables();
  ASSERT_TRUE(ReadUserCampaign(2));
  const UserCampaignFileRec& c = UserCampaignRec;
  EXPECT_STREQ(c.CampaignName, "Weser Test");
  EXPECT_EQ(+c.LinkedNodeCount, 2);
  EXPECT_STREQ(c.NodeScenarioName[0], "Bridge at Rinteln");
  EXPECT_STREQ(c.NodeScenarioName[1], "Ridge line");
  EXPECT_EQ(+c.NodeEnemyNation[1], 44);
  EXPECT_EQ(+c.NodeTurnCount[0], 12);
  const int nodeZero[5] = {1000, 1, 1, 1, 1}, nodeOne[5] = {1000, 1000, 1000, 1000, 1000};
  for (int k = 0; k < kCampaignResults; ++k) {
    EXPECT_EQ(+c.NodeNext[0][k], nodeZero[k]) << "node 0, result " << k;
    EXPECT_EQ(+c.NodeNext[1][k], nodeOne[k]) << "node 1, result " << k;
  }
  EXPECT_EQ(+c.NodeBuyPoints[0], 2500);
  EXPECT_EQ(+c.NodeSupportPoints[0], 100) << "a new campaign's support points";
  SetGameFolderRoot("");

  // The campaign reopens as it was saved.
  const Picture saved = Read(folder.path(), "saved.png"), reopened = Read(folder.path(), "reopened.png");
  EXPECT_EQ(Difference(saved, reopened), 0);
  EXPECT_GT(Difference(Read(folder.path(), "new.png"), saved), 500);
}

// --- Campaign 1 of the starter folder, played ------------------------------------

// Keeps the battles short: every node's battle of the copy lasts three turns.
void ShortBattles(const fs::path& folder) {
  SetGameFolderRoot(folder.string());
  ResetGameTables();
  ASSERT_TRUE(ReadUserCampaign(1));
  for (int n = 0; n < kCampaignNodes; ++n)
    if (UserCampaignRec.NodeUsed[n]) UserCampaignRec.NodeTurnCount[n] = 3;
  ASSERT_TRUE(WriteUserCampaign(1));
  SetGameFolderRoot("");
}

// A save list row, and the name typed for it.
std::string SaveRow(int slot, const std::string& name) {
  return PageClick(340, 70 + 14 * slot + 6) + TypedAndSettled(name) + KeyAndSettle("Enter");
}
// From the start menu: the saved-game list, its row and START, then the
// player-control screen with player 1 given to the computer.
std::string ResumeSlotByComputer(int slot) {
  return "key Esc\n" + AwaitScreen("START MENU") + PageButton(58, 348) + ListRow(slot) + PageButton(58, 413) +
         AwaitScreen("SET PLAYER CONTROL") + PageClick(165, 199) + PageClick(511, 406);
}
// A battle played by the computer ends on its report: a bound for a loaded
// machine with the sanitisers, not a time the battle is given.
std::string ComputerBattleToItsReport() { return "await screen BATTLE REPORT within 900\n";
}

// What a saved game of the campaign holds.
struct CampaignSave {
  int phase = -1, node = -1, battles = -1, turn = -1, result = 0, campaign = -1;
  std::vector<std::string> core;
  int auxiliaries = 0, coreAuxiliaries = 0;
};

CampaignSave ReadCampaignSave(const fs::path& folder, int slot) {
  CampaignSave save;
  SetGameFolderRoot(folder.string());
  ResetGameTables();
  if (ReadSaveFile(kSaveKindGame, slot, 0, &SavedGameBlockList)) {
    save.phase = gScenario.Phase;
    save.node = gScenario.UserCampaignNode;
    save.battles = gScenario.BattlesFought;
    save.turn = gScenario.CurrentTurn;
    save.result = gScenario.LastResult[0];
    save.campaign = gCampNum;
    for (const UnitRec& u : gUnit) {
      if (!u.inPlay || u.side != 0) continue;
      if (u.core && u.campaignStatus == 0) save.core.emplace_back(u.name);
      save.auxiliaries += u.campaignStatus > 0;
      save.coreAuxiliaries += u.campaignStatus > 0 && u.core;
    }
    std::sort(save.core.begin(), save.core.end());
  } else {
    ADD_FAILURE() << "saved game " << slot << ": " << SaveFileError();
  }
  SetGameFolderRoot("");
  return save;
}

TEST(UserCampaignHeadless, CampaignOneFromTheStartToTheFinalSummary) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  ASSERT_NO_FATAL_FAILURE(ShortBattles(folder.path()));
  ASSERT_TRUE(PoolInit(40000000));
  RecorderEnabled = 1;

  // CAMPAIGNS, campaign 1, START: the introduction, the starting purchase
  // (a formation of the first armour row), the battle's extra purchase
  // (nothing bought), QUIT DEPLOY, SAVE GAME at turn 1
  // into slot 3, EXIT GAME.
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageButton(322, 348) + ListRow(1) + PageButton(58, 413);
  s += AwaitScreen("SCENARIO TEXT") + PageSnapshot("intro.png") + PageClick(329, 429) + KeyAndSettle("Space");
  s += AwaitScreen("SELECT FORMATION") + PageClick(70, 59) + PageClick(73, 44) + PageClick(170, 44);
  s += PageSnapshot("purchase.png");
  // The battle's extra purchase is a screen of the same name: its support
  // points tell it from the one before.
  s += PageClickOnly(406, 173) + AwaitText("SUPPORT POINTS") + AwaitScreen("SELECT FORMATION") + KeyAndSettle("Space");
  s += PageSnapshot("support.png");
  s += PageClick(406, 173) + AwaitScreen("DEPLOYMENT MENU");
  s += PageSnapshot("deploy.png") + PageClick(314, 202) + AwaitScreen("TURN MENU");
  s += PageSnapshot("turn1.png") + PageClick(314, 196) + AwaitScreen("SAVE GAME LIST") + SaveRow(3, "Campaign turn 1");
  s += AwaitScreen("TURN MENU") + PageClick(314, 346) + KeyAndSettle("y") + "quit\n";
  RunResult r = RunGameAwaiting(folder.path(), s);
  Keep(folder.path(), {"intro.png", "purchase.png", "support.png", "deploy.png", "turn1.png"});
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const CampaignSave turn1 = ReadCampaignSave(folder.path(), 3);
  EXPECT_EQ(turn1.campaign, 3);
  EXPECT_EQ(turn1.node, 0);
  EXPECT_EQ(turn1.phase, 3);
  EXPECT_EQ(turn1.turn, 1);
  EXPECT_FALSE(turn1.core.empty()) << "the starting purchase is core";

  // Restart and resume with player 1 computer-commanded: the battle by the
  // computer, its report, the result text, the save list (slot 4).
  s = ResumeSlotByComputer(3) + ComputerBattleToItsReport() + PageSnapshot("report.png") + PageClick(113, 410);
  s += AwaitScreen("SCENARIO TEXT") + PageSnapshot("result.png") + PageClick(329, 429) + AwaitScreen("SAVE GAME LIST");
  s += SaveRow(4, "After battle 1") + "quit\n";
  r = RunGameAwaiting(folder.path(), s);
  Keep(folder.path(), {"report.png", "result.png"});
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const CampaignSave tallied = ReadCampaignSave(folder.path(), 4);
  EXPECT_EQ(tallied.phase, 5);
  SetGameFolderRoot(folder.path().string());
  ASSERT_TRUE(ReadUserCampaign(1));
  EXPECT_EQ(tallied.node, NextCampaignNode(0, tallied.result)) << "the node follows the result " << tallied.result;
  SetGameFolderRoot("");

  // Restart and resume the tallied game: the running summary, the next
  // node's introduction, the rebuild menu, the extra purchase and player 1's
  // deployment menu, saved there (slot 5).
  s = ResumeSlotByComputer(4) + AwaitScreen("CAMPAIGN SUMMARY") + PageSnapshot("summary.png") + PageButton(257, 410);
  s += AwaitScreen("SCENARIO TEXT") + PageSnapshot("next-intro.png") + PageClick(329, 429);
  s += AwaitScreen("SELECT UNIT TO REBUILD") + PageSnapshot("rebuild.png") + PageClick(534, 410) + KeyAndSettle("Space");
  s += AwaitScreen("SELECT FORMATION") + PageSnapshot("extra-purchase.png") + PageClick(406, 173);
  s += AwaitScreen("DEPLOYMENT MENU") + PageSnapshot("next-deploy.png");
  s += PageClick(314, 244) + AwaitScreen("SAVE GAME LIST") + SaveRow(5, "Battle 2 deployment") + "quit\n";
  r = RunGameAwaiting(folder.path(), s);
  Keep(folder.path(), {"summary.png", "next-intro.png", "rebuild.png", "extra-purchase.png", "next-deploy.png"});
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const CampaignSave second = ReadCampaignSave(folder.path(), 5);
  EXPECT_EQ(second.node, tallied.node);
  EXPECT_EQ(second.phase, 1);
  EXPECT_EQ(second.battles, 1);
  // Battle 2's player 1 force: battle 1's core survivors, plus node 1's
  // auxiliaries (not core).
  EXPECT_EQ(second.core, tallied.core);
  if (second.node == 1) {
    EXPECT_GT(second.auxiliaries, 0);
  }
  EXPECT_EQ(second.coreAuxiliaries, 0) << "auxiliaries do not carry over";

  // The rest by the computer: battle 2 from its deployment, then the last
  // node's battle, each with its report, result text, save list (slots 6
  // and 7), and the summaries; the run ends at the final summary.
  s = ResumeSlotByComputer(5) + AwaitScreen("DEPLOYMENT MENU") + PageSnapshot("battle2-deploy.png");
  s += PageClick(314, 202);
  s += ComputerBattleToItsReport() + PageSnapshot("battle2-report.png");
  s += PageClick(113, 410) + AwaitScreen("SCENARIO TEXT") + PageClick(329, 429) + AwaitScreen("SAVE GAME LIST");
  s += SaveRow(6, "After battle 2") + AwaitScreen("CAMPAIGN SUMMARY") + PageButton(257, 410);
  s += AwaitScreen("SCENARIO TEXT") + PageSnapshot("battle3-intro.png") + PageClick(329, 429);
  s += AwaitScreen("SELECT UNIT TO REBUILD") + PageClick(534, 410) + KeyAndSettle("Space");
  s += AwaitScreen("SELECT FORMATION") + PageClick(406, 173) + AwaitScreen("DEPLOYMENT MENU");
  s += PageSnapshot("battle3-deploy.png") + PageClick(314, 202) + ComputerBattleToItsReport();
  s += PageSnapshot("battle3-report.png");
  s += PageClick(113, 410) + AwaitScreen("SCENARIO TEXT") + PageClick(329, 429) + AwaitScreen("SAVE GAME LIST");
  s += SaveRow(7, "After the last battle") + AwaitScreen("CAMPAIGN SUMMARY") + PageSnapshot("finished.png");
  s += PageButton(257, 410) + AwaitScreen("START MENU") + PageSnapshot("start-menu.png") + "quit\n";
  r = RunGameAwaiting(folder.path(), s);
  Keep(folder.path(), {"battle2-deploy.png", "battle2-report.png", "battle3-intro.png", "battle3-deploy.png",
                       "battle3-report.png", "finished.png", "start-menu.png"});
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const CampaignSave third = ReadCampaignSave(folder.path(), 6), last = ReadCampaignSave(folder.path(), 7);
  EXPECT_EQ(third.phase, 5);
  EXPECT_EQ(third.node, 3) << "nodes 1 and 2 both lead to 3";
  EXPECT_EQ(last.phase, 5);
  EXPECT_GE(last.node, 999) << "the last node's links end the campaign";
  EXPECT_EQ(last.battles, 2) << "the last battle is counted after its save list";
  PoolRelease();
}

}  // namespace
