// The e-mail campaign's "send it" notice, driven in the test process by
// clicks and keys over a copy of the starter folder: it follows a written
// hand-over only (a full disk offers the save again, and giving up shows no
// notice), and it follows the first save into any PBEM slot, slot 0 too.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../flow/screen_driver.h"
#include "core/scenario_record.h"
#include "flow/tables.h"
#include "game/game_tables.h"
#include "platform/gamepath.h"
#include "flow/campaign_runs.h"
#include "core/game_records.h"
#include "flow/pbem_campaign.h"
#include "saves/pbem_passwords.h"
#include "saves/save_container.h"
#include "saves/tables.h"
#include "core/settings.h"
#include "terrain/tables.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSendNotice = "now SEND TO OPPONENT!";

struct PbemCampaignNotices : ScreenDriver {
  // Every write fails while the disk is full.
  static inline bool diskFull = false;

  void SetUp() override {
    ScreenDriver::SetUp();
    ResetGameTables();
    gMaxX = 40;
    gMaxY = 30;
    gScenario.Month = 5;
    gScenario.Year = 74;
    // The pauses after messages take their shortest time.
    gSettings.DelayAdjust = -5000;
    diskFull = false;
    GameWriteFault = [](GameWriteStep, uint64_t, size_t) { return diskFull; };
  }
  void TearDown() override {
    GameWriteFault = nullptr;
    gSettings.DelayAdjust = 0;
    ScreenDriver::TearDown();
  }

  // A campaign under way, player 1 to deploy for its first battle, both
  // players with their passwords, the game to go into PBEM slot 2.
  static void Player1ToDeploy() {
    gCampNum = kGamePbemCampaign;
    gScenario.CampaignStarted = 1;
    gScenario.Phase = kPbemPlayer1Deploys;
    gScenario.Nation[0] = static_cast<uint8_t>(gScenario.CampaignNations[0] = 7);
    gScenario.Nation[1] = 11;
    for (int p = 1; p < 4; ++p) gScenario.CampaignNations[p] = 11;
    gScenario.CampaignBattles = 3;
    SetPlayerPassword(0, "alpha");
    SetPlayerPassword(1, "bravo");
    CurrentPbemSlot = 2;
  }
  static fs::path PbemFile(const HeadlessGame& game, int slot) {
    return game.folder() / "PBEM Games" / ("QxEml00" + std::to_string(slot) + ".dat");
  }
  static void WaitForText(const char* text) {
    actions.push_back([text] { return Drew(text); });
  }
  // Player 1's password, then QUIT DEPLOY.
  static void DeployAndLeave() {
    Type("alpha");
    Key(kKeyEnter);
    ClickButton(250, 192);
  }
  // The question after a failed save; with `freed` the player makes room
  // on the disk before he answers.
  static void AnswerRetry(char answer, bool freed = false) {
    WaitForText("Try to save it again? Y/N");
    if (freed)
      actions.push_back([] {
        diskFull = false;
        return true;
      });
    Key(answer);
  }
  // A notice that should not come is still clicked away, so that the run
  // returns and the test can say what went wrong.
  static void ContinueIfNoticed() {
    actions.push_back([] {
      if (!Drew(kSendNotice)) return false;
      ClickButton(257, 410);
      return true;
    });
  }
  static void NoticeContinue() {
    WaitForText(kSendNotice);
    ClickButton(257, 410);
  }
};

TEST_F(PbemCampaignNotices, AFailedHandOverIsOfferedAgainAndNeverAnnounced) {
  Player1ToDeploy();
  diskFull = true;
  DeployAndLeave();
  AnswerRetry('y');
  AnswerRetry('n');
  ContinueIfNoticed();
  RunPbemCampaign();
  actions.clear();
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_TRUE(Drew("The game was not saved"));
  EXPECT_FALSE(Drew(kSendNotice)) << "the player was told to send a game that was not written";
  EXPECT_FALSE(fs::exists(PbemFile(game, 2)));

  // A write that goes through on the retry is announced, and the game sent
  // is the one the hand-over saved.
  drawn.clear();
  Player1ToDeploy();
  diskFull = true;
  DeployAndLeave();
  AnswerRetry('y', true);
  NoticeContinue();
  RunPbemCampaign();
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_TRUE(Drew("SAVED IN SLOT 2 >> now SEND TO OPPONENT!"));
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, 2, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(int{gScenario.Phase}, int{kPbemPlayer2Deploys});
}

// The first entry on player 1's machine: the set-up, his force, his
// password, and the save list; the game going into PBEM slot 0 is
// announced as one going into any other slot.
TEST_F(PbemCampaignNotices, TheFirstSaveIntoSlotZeroIsAnnounced) {
  gCampNum = kGamePbemCampaign;
  WaitForText("PBEM CAMPAIGN SET UP");
  ClickButton(477, 415);  // CONTINUE
  WaitForText("DONE");
  Click(406, 173);  // DONE, nothing bought
  WaitForText("Password");
  ClickButton(270, 178);  // Password
  Type("alpha");
  Key(kKeyEnter);
  ClickButton(270, 288);  // Continue
  WaitForText("CHOOSE A PBEM SAVE SLOT FOR THIS GAME");
  ClickButton(257, 410);
  WaitForText("PBEM GAME LIST");
  Click(340, 76);  // the first row, slot 0
  for (int i = 0; i < 35; ++i) Key(kKeyBackspace);
  Type("Mail");
  Key(kKeyEnter);
  ContinueIfNoticed();
  RunPbemCampaign();
  actions.clear();
  EXPECT_EQ(pendingInputs, 0);
  EXPECT_TRUE(Drew("SAVED IN SLOT 0 >> now SEND TO OPPONENT!"));
  ResetGameTables();
  ASSERT_TRUE(ReadSaveFile(kSaveKindPbem, 0, 0, nullptr)) << SaveFileError();
  EXPECT_EQ(int{gScenario.Phase}, int{kPbemStartingForce});
}

}  // namespace
