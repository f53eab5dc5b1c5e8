// The first round of an e-mail campaign through the real game, headless,
// between two game folders: player 1 sets the campaign up, buys his
// starting force, types his password and saves the game into PBEM slot 2;
// the file goes to player 2, who types his password and buys his starting
// force; back to player 1, who sets up the first battle, buys and deploys;
// then player 2 buys his extra troops and deploys. Each step is one run of
// the program, and the file is copied between the folders as the players
// would mail it. The snapshots are kept in pbem-campaign-check/ of the build
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "../support/campaign_script.h"
#include "../support/page_awaits.h"
#include "../support/run_game.h"
#include "../support/starter_copy.h"
#include "../support/temp_folder.h"
#include "core/scenario_record.h"
#include "forces/cost_rules.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "core/game_records.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "shell/tables.h"

namespace {

namespace fs = std::filesystem;
using namespace campaign_script;

// Each action waits for what it brings about (the game at rest, or the
// screen it opens), never for a time.

// ARMOUR, its first formation, BUY, EXIT and DONE.
std::string BuyAFormation() {
  return AwaitScreen("SELECT FORMATION") + PageClick(302, 193) + PageClick(70, 59) + PageClick(73, 44) +
         PageClick(170, 44) + PageClick(406, 173);
}
// The notice's CONTINUE.
std::string Notice(const std::string& name) { return PageSnapshot(name) + PageClick(322, 421); }
// Past the title picture to the start menu: the left button twice (the
// PBEM list), row 2, START.
std::string LoadPbemSlot2() {
  return "key Esc\n" + AwaitScreen("START MENU") + PageClick(118, 359) + PageClick(118, 359) + PageClick(130, 93) +
         PageClick(118, 424);
}

std::string Player1SetsUp() {
  std::string s = "key Esc\n" + AwaitScreen("START MENU") + PageClick(387, 359) + PageClick(255, 359);
  s += AwaitScreen("PBEM CAMPAIGN SET UP") + PageSnapshot("setup.png");
  s += PageClick(542, 426) + BuyAFormation() + SetPasswordAwaiting("alpha") + Notice("choose-slot.png");
  return s + SaveIntoRowAwaiting(2, "Mail", "PBEM GAME LIST") + Notice("saved-1.png") + "quit\n";
}
std::string Player2StartingForce() {
  return LoadPbemSlot2() + SetPasswordAwaiting("bravo") + BuyAFormation() + Notice("saved-2.png") + "quit\n";
}
std::string Player1Battle() {
  std::string s = LoadPbemSlot2() + PageSnapshot("password-1.png") + PasswordAwaiting("alpha");
  s += AwaitScreen("SELECT FORMATION") + PageSnapshot("purchase-1.png");
  s += PageClick(406, 173) + PasswordAwaiting("alpha") + AwaitScreen("DEPLOYMENT MENU") + PageSnapshot("deploy-1.png");
  return s + AutoDeployAwaiting() + Notice("saved-3.png") + "quit\n";
}
std::string Player2Battle() {
  std::string s = LoadPbemSlot2() + PasswordAwaiting("bravo") + AwaitScreen("SELECT FORMATION");
  s += PageSnapshot("purchase-2.png");
  s += PageClick(406, 173) + PasswordAwaiting("bravo") + AwaitScreen("DEPLOYMENT MENU") + PageSnapshot("deploy-2.png");
  return s + AutoDeployAwaiting() + Notice("saved-4.png") + "quit\n";
}

void Mail(const fs::path& from, const fs::path& to) {
  for (const char* name : {"PBEM Games/QxEml002.dat", "PBEM Games/QxEml002.cmt"})
    fs::copy_file(from / name, to / name, fs::copy_options::overwrite_existing);
}

TEST(PbemCampaignHeadless, TheFirstRoundPassesBetweenTwoFolders) {
  TempGameFolder player1, player2;
  std::string error;
  ASSERT_TRUE(CopyStarterFolder(player1.path(), &error)) << error;
  ASSERT_TRUE(CopyStarterFolder(player2.path(), &error)) << error;
  const FixedSeed seed("3");
  struct Step {
    const fs::path* folder;
    std::string script;
  } steps[] = {{&player1.path(), Player1SetsUp()}, {&player2.path(), Player2StartingForce()},
               {&player1.path(), Player1Battle()}, {&player2.path(), Player2Battle()}};
  const fs::path* last = nullptr;
  for (const Step& step : steps) {
    if (last) Mail(*last, *step.folder);
    RunResult r = RunGameAwaiting(*step.folder, step.script);
    ASSERT_EQ(r.exitCode, 0) << RunFailure(r);
    last = step.folder;
  }
  const fs::path keep = fs::path(VARN_BINARY_DIR) / "pbem-campaign-check";
  fs::create_directories(keep);
  for (const fs::path* folder : {&player1.path(), &player2.path()})
    for (const auto& entry : fs::directory_iterator(*folder))
      if (entry.path().extension() == ".png")
        fs::copy_file(entry.path(), keep / entry.path().filename(), fs::copy_options::overwrite_existing);

  // The game player 2 sends back: player 1's first turn is next, both
  // players have their passwords and forces.
  SetGameFolderRoot(player2.path().string());
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, 2, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(int{gCampNum}, int{kGamePbemCampaign});
  EXPECT_EQ(int{gScenario.CampaignStarted}, 1);
  EXPECT_EQ(int{gScenario.Phase}, 3);
  EXPECT_TRUE(PlayerHasPassword(0));
  EXPECT_TRUE(PlayerHasPassword(1));
  EXPECT_GT(SideForceCost(0), 0);
  EXPECT_GT(SideForceCost(1), 0);
  EXPECT_EQ(int{gScenario.BattlesFought}, 0);
}

}  // namespace
