// A generated campaign through the real game, headless, over three runs of
// the program: CAMPAIGNS, GENERATE, the set-up (the U.S.Army against
// Russia, five battles), the starting purchase, the first battle's purchase
// and AUTO DEPLOY, and the game saved at turn 1. The second run resumes it
// with player 1 given to the computer: both sides play by computer, and
// after each battle the report, the outcome text, the save list (saved),
// the campaign summary, the rebuild menu, the purchase and the deployment
// follow; after battle 2 is saved the program is closed. The third run
// resumes that save (tallied, Phase 5), plays battle 3 and saves battle 4
// from its deployment menu. No delays, a
// fixed seed. The snapshots are kept in generated-campaign-check/
// of the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "../support/generated_campaign_script.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "flow/scenario.h"
#include "forces/tables.h"
#include "forces/unit_slots.h"
#include "saves/game_tables.h"
#include "saves/save_container.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;
using namespace campaign_script;

// A battle played by the computer to its save, then, unless the run ends
// here, the campaign summary. The script can only wait a fixed time: on a
// loaded machine battle 1 takes about 65 seconds and battles 2 and 3 (with
// the computer's tanks moving each turn) about 85 and more than 70, so the
// waits leave room.
std::string AfterBattle(const std::string& tag, int row, bool last, int battleMs) {
  std::string s = BattleToItsSave(tag, row, battleMs);
  if (last) return s + "quit\n";
  return s + Snapshot(tag + "-summary.png") + Click(322, 421, 5000);
}
std::string SecondRun() {
  std::string s = Resume(3) + Snapshot("control.png") + Click(165, 200, 500) + Click(507, 407, 3000);
  return s + AfterBattle("battle1", 4, false, 90000) + NextBattle("battle2") + AfterBattle("battle2", 5, true, 130000);
}
// Battle 3 from the tallied save of battle 2, and battle 4 set up and saved
// from its deployment menu into row 7.
std::string ThirdRun() {
  std::string s = Resume(5) + Click(507, 407, 3000) + Snapshot("resumed-summary.png") + Click(322, 421, 5000);
  s += NextBattle("battle3") + AfterBattle("battle3", 6, false, 130000);
  s += PastRebuild("battle4");
  return s + Snapshot("battle4-deploy-menu.png") + MenuButton(250, 234, 1500) + SaveIntoRow(7, "Campaign battle4") +
         "quit\n";
}

// Player 1's core units in play (name and leader name) and player 2's
// leaders' names in a saved game of the folder.
struct ForceNames {
  std::set<std::string> core;
  std::multiset<std::string> enemyLeaders;
};
ForceNames NamesIn() {
  ForceNames f;
  for (int u = 0; u < UnitRowLimit(); ++u) {
    const UnitRec& unit = gUnit[u];
    if (!unit.inPlay) continue;
    const std::string leader = unit.leader >= 0 && unit.leader < kLeaderRows ? gLeader[unit.leader].name : "";
    if (unit.side == 0 && unit.core) f.core.insert(std::string(unit.name) + "/" + leader);
    if (unit.side == 1) f.enemyLeaders.insert(leader);
  }
  return f;
}

TEST(GeneratedCampaignHeadless, ThreeBattlesCarryTheCoreForceOverSavesAndRestarts) {
  TempGameFolder folder;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(folder.path(), &error)) << error;
  QuickSettings(folder.path());
  const FixedSeed seed("11");
  for (const std::string& part : {GeneratedCampaignFirstRun(), SecondRun(), ThirdRun()}) {
    RunResult r = RunGame(folder.path(), part, RunDevices::Dummy, 600);
    ASSERT_EQ(r.exitCode, 0) << r.stderrText;
  }
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "generated-campaign-check";
  fs::create_directories(keep);
  for (const auto& entry : fs::directory_iterator(folder.path()))
    if (entry.path().extension() == ".png")
      fs::copy_file(entry.path(), keep / entry.path().filename(), fs::copy_options::overwrite_existing);

  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 4, 0, nullptr)) << "battle 1's save: " << SaveFileError();
  const ForceNames first = NamesIn();
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindGame, 7, 0, nullptr)) << "battle 4's save: " << SaveFileError();
  const ScenarioRec& s = gScenario;
  EXPECT_EQ(int{s.CampaignStarted}, 1);
  EXPECT_EQ(int{s.Phase}, 1) << "saved while player 1 deploys";
  const int fought = s.BattlesFought;
  EXPECT_GE(fought, 3);
  const int tallies = s.DecisiveDefeats[0] + s.MarginalDefeats[0] + s.Draws[0] + s.MarginalVictories[0] +
                      s.DecisiveVictories[0];
  EXPECT_EQ(tallies, fought);
  // April to September 1976 over five battles: a month a battle.
  EXPECT_EQ(int{s.MonthStep}, 100);
  const int months = s.CampaignStartYear * 12 + s.CampaignStartMonth - 1 + fought * s.MonthStep / 100;
  EXPECT_EQ(s.Year * 12 + s.Month - 1, months);
  const ForceNames third = NamesIn();
  for (const std::string& unit : first.core) EXPECT_TRUE(third.core.count(unit)) << unit << " carried over";
  EXPECT_FALSE(third.enemyLeaders.empty());
  EXPECT_NE(first.enemyLeaders, third.enemyLeaders) << "player 2 buys a new force";
}

}  // namespace
