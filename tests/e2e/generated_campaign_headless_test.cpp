// A generated campaign through the real game, headless, over three runs of
// the program: CAMPAIGNS, GENERATE, the set-up (the U.S.Army against
// Russia, five battles), the starting purchase, the first battle's purchase
// and AUTO DEPLOY, and the game saved at turn 1. The second run resumes it
// with player 1 given to the computer: both sides play by computer, and
// after each battle the report, the outcome text, the save list (saved),
// the campaign summary, the rebuild menu, the purchase and the deployment
// follow; after battle 2 is saved the program is closed. The third run
// resumes that save (tallied, Phase 5), plays battle 3 and saves battle 4
// from its deployment menu. Small maps, no
// delays, a fixed seed. The snapshots are kept in generated-campaign-check/
// of the build folder for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "../support/campaign_script.h"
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

// From the start menu: the saved-game list, a row (10 pixels each) and
// START.
std::string Resume(int row) {
  return "wait 800\n" + Click(118, 359, 600) + Click(140, 70 + 10 * row + 3, 300) + Click(118, 424, 3000);
}

// Start menu CAMPAIGNS and GENERATE; player 1 the U.S.Army, players 2 to 4
// Russia; five battles; CONTINUE; one armour formation bought; the first
// battle's purchase DONE; AUTO DEPLOY, QUIT DEPLOY; SAVE GAME at turn 1 into
// row 3; EXIT GAME.
std::string FirstRun() {
  std::string s = "wait 500\n" + Click(387, 359, 800) + Click(387, 359, 1500);
  s += Click(70, 49);
  for (int p = 0; p < 3; ++p) s += Click(120, 333 + 40 * p) + Click(295, 49);
  for (int i = 0; i < 5; ++i) s += Click(226, 403, 200);
  s += Snapshot("setup.png") + Click(542, 426, 6000) + Snapshot("purchase.png");
  s += Click(302, 193) + Click(70, 59) + Click(73, 44) + Click(170, 44) + Click(406, 173, 8000);
  s += Snapshot("battle-purchase.png") + Click(406, 173, 4000) + Snapshot("deploy-menu.png") + AutoDeploy();
  s += Snapshot("turn-menu.png") + MenuButton(250, 186, 1500) + SaveIntoRow(3, "Campaign turn 1");
  return s + MenuButton(250, 336, 600) + "key y\nwait 2000\nquit\n";
}

// A battle played by the computer to its report, then the outcome text, the
// save list (the game saved into the row) and, unless the run ends here,
// the campaign summary.
std::string AfterBattle(const std::string& tag, int row, bool last) {
  std::string s = "wait 70000\n" + Snapshot(tag + "-report.png") + Click(113, 411, 2500);
  s += Snapshot(tag + "-outcome.png") + Click(185, 431, 2500) + Snapshot(tag + "-save-list.png");
  s += SaveIntoRow(row, "Campaign " + tag);
  if (last) return s + "quit\n";
  return s + Snapshot(tag + "-summary.png") + Click(322, 421, 5000);
}
// The battle choice may make the next battle special: its interlude then
// stands where the rebuild menu would. The interlude's Continue (or "Don't
// attack", which leads to the rebuild menu) lies where the rebuild menu has
// nothing, so both are clicked in turn: then the purchase's DONE.
std::string PastRebuild(const std::string& tag) {
  return Snapshot(tag + "-rebuild.png") + Click(335, 431, 1500) + Snapshot(tag + "-rebuild-2.png") +
         Click(529, 407, 9000) + Snapshot(tag + "-purchase.png") + Click(406, 173, 4000);
}
// The purchase and the deployment of the next battle; a battle in which
// player 1 must hold shows its interlude again as it starts.
std::string NextBattle(const std::string& tag) {
  return PastRebuild(tag) + Snapshot(tag + "-deploy-menu.png") + AutoDeploy() + Snapshot(tag + "-start.png") +
         Click(335, 431, 1000);
}
std::string SecondRun() {
  std::string s = Resume(3) + Snapshot("control.png") + Click(165, 200, 500) + Click(507, 407, 3000);
  return s + AfterBattle("battle1", 4, false) + NextBattle("battle2") + AfterBattle("battle2", 5, true);
}
// Battle 3 from the tallied save of battle 2, and battle 4 set up and saved
// from its deployment menu into row 7.
std::string ThirdRun() {
  std::string s = Resume(5) + Click(507, 407, 3000) + Snapshot("resumed-summary.png") + Click(322, 421, 5000);
  s += NextBattle("battle3") + AfterBattle("battle3", 6, false);
  s += PastRebuild("battle4");
  return s + Snapshot("battle4-deploy-menu.png") + MenuButton(250, 234, 1500) + SaveIntoRow(7, "Campaign battle4") +
         "quit\n";
}

// Small maps, no animations and no delays.
void QuickSettings(const fs::path& folder) {
  const fs::path prefs = folder / "game data/Game Preferences.ini";
  std::ifstream in(prefs, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  in.close();
  text = std::regex_replace(text, std::regex("PREF_MAP_WIDTH=\\d+"), "PREF_MAP_WIDTH=40");
  text = std::regex_replace(text, std::regex("PREF_MAP_HEIGHT=\\d+"), "PREF_MAP_HEIGHT=40");
  text = std::regex_replace(text, std::regex("PREF_ANIMATION=\\d+"), "PREF_ANIMATION=0");
  std::ofstream(prefs, std::ios::binary) << text;
  const fs::path ini = folder / "game data/Varngame.ini";
  std::ifstream iniIn(ini, std::ios::binary);
  std::string settings((std::istreambuf_iterator<char>(iniIn)), {});
  iniIn.close();
  settings = std::regex_replace(settings, std::regex("ShowIntro=\\d+"), "ShowIntro=0");
  settings = std::regex_replace(settings, std::regex("Graphdelay=\\d+"), "Graphdelay=0");
  settings = std::regex_replace(settings, std::regex("UnitMoveDelay=\\d+"), "UnitMoveDelay=0");
  std::ofstream(ini, std::ios::binary) << settings;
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
  for (const std::string& part : {FirstRun(), SecondRun(), ThirdRun()}) {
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
