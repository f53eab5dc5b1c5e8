// A generated campaign through the real game, headless, over three runs of
// the program, on 40 by 40 maps: CAMPAIGNS, GENERATE, the set-up (the
// U.S.Army against Russia, five battles), the starting purchase, the first
// battle's purchase and AUTO DEPLOY, and the game saved at turn 1. The
// second run resumes it with player 1 given to the computer: both sides play
// by computer, and after each battle the report, the outcome text, the save
// list (saved), the campaign summary, the rebuild menu, the purchase and the
// deployment follow; after battle 2 is saved the program is closed. The
// third run resumes that save (tallied, Phase 5) and saves battle 3 from its
// deployment menu. No delays, a fixed seed, the virtual clock; each action
// waits for what it brings about. The snapshots are kept in
// generated-campaign-check/ of the build folder for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/campaign_saves.h"
#include "../support/generated_campaign_awaits.h"
#include "../support/generated_campaign_script.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "core/scenario_record.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "core/game_records.h"
#include "game/game_tables.h"
#include "saves/save_container.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;
using namespace campaign_awaits;
using campaign_script::CoreForce;
using campaign_script::CoreForceSaved;
using campaign_script::ExpectCarriedOver;
using campaign_script::FixedSeed;
using campaign_script::LeaderName;
using campaign_script::QuickSettings;
using campaign_script::SavedInPhase;

constexpr int kMapSize = 40;

// Battles 1 and 2 from the turn-1 save, each played by the computer to its
// save; the campaign summary between them.
std::string SecondRun() {
  std::string s = Resume(3) + Snapshot("control.png") + Click(165, 200) + Click(507, 407);
  s += BattleToItsSave("battle1", 4) + Snapshot("battle1-summary.png") + Click(322, 421);
  return s + NextBattle("battle2") + BattleToItsSave("battle2", 5) + "quit\n";
}
// Battle 3 set up from the tallied save of battle 2 and saved from its
// deployment menu into row 6.
std::string ThirdRun() {
  std::string s = Resume(5) + Click(507, 407) + AwaitScreen("CAMPAIGN SUMMARY") + Snapshot("resumed-summary.png");
  s += Click(322, 421) + PastRebuild("battle3") + Snapshot("battle3-deploy-menu.png") + MenuButton(250, 234);
  return s + SaveIntoRow(6, "Campaign battle3") + AwaitScreen("DEPLOYMENT MENU") + "quit\n";
}

// Player 2's leaders' names in the game read into the tables.
std::multiset<std::string> EnemyLeaders() {
  std::multiset<std::string> leaders;
  for (int u = 0; u < UnitRowLimit(); ++u)
    if (gUnit[u].inPlay && gUnit[u].side == 1) leaders.insert(LeaderName(gUnit[u].leader));
  return leaders;
}

TEST(GeneratedCampaignHeadless, TwoBattlesCarryTheCoreForceOverSavesAndRestarts) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  QuickSettings(folder.path(), kMapSize);
  const FixedSeed seed("11");
  RunResult r = RunGameAwaiting(folder.path(), GeneratedCampaignFirstRun());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  r = RunGameAwaiting(folder.path(), SecondRun());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  ASSERT_TRUE(SavedInPhase(4, 5, 0)) << "battle 1 saved after it was tallied";
  ASSERT_TRUE(SavedInPhase(5, 5, 1)) << "battle 2 saved after it was tallied";
  r = RunGameAwaiting(folder.path(), ThirdRun());
  ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "generated-campaign-check";
  fs::create_directories(keep);
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().extension() == ".png")
      fs::copy_file(entry.path(), keep / entry.path().filename(), fs::copy_options::overwrite_existing);

  // The core force from battle to battle: each save after a battle says what
  // the next save holds (the force bought at the start, less what was lost).
  std::vector<CoreForce> forces;
  for (int row = 4; row <= 6; ++row) forces.push_back(CoreForceSaved(row));
  ASSERT_FALSE(forces[0].empty()) << "battle 1 fought with a core force";
  for (int battle = 1; battle <= 2; ++battle) {
    SCOPED_TRACE("from battle " + std::to_string(battle) + " to battle " + std::to_string(battle + 1));
    ExpectCarriedOver(forces[battle - 1], forces[battle], battle == 2);
  }

  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 4, 0, nullptr)) << "battle 1's save: " << SaveFileError();
  const std::multiset<std::string> firstEnemy = EnemyLeaders();
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 6, 0, nullptr)) << "battle 3's save: " << SaveFileError();
  const ScenarioRec& s = gScenario;
  EXPECT_EQ(int{s.CampaignStarted}, 1);
  EXPECT_EQ(int{s.Phase}, 1) << "saved while player 1 deploys";
  const int fought = s.BattlesFought;
  EXPECT_EQ(fought, 2);
  const int tallies = s.DecisiveDefeats[0] + s.MarginalDefeats[0] + s.Draws[0] + s.MarginalVictories[0] +
                      s.DecisiveVictories[0];
  EXPECT_EQ(tallies, fought);
  // April to September 1976 over five battles: a month a battle.
  EXPECT_EQ(int{s.MonthStep}, 100);
  const int months = s.CampaignStartYear * 12 + s.CampaignStartMonth - 1 + fought * s.MonthStep / 100;
  EXPECT_EQ(s.Year * 12 + s.Month - 1, months);
  const std::multiset<std::string> enemy = EnemyLeaders();
  EXPECT_FALSE(enemy.empty());
  EXPECT_NE(firstEnemy, enemy) << "player 2 buys a new force";
}

}  // namespace
