/*
 * Defines the save, e-mail, campaign and recorder globals that saves/tables.h declares, and puts
 * them back for a fresh game. They are plain shared storage, so whoever writes one must keep its
 * range. ResetSavesTables clears them in place, so addresses taken earlier stay valid. The refusal
 * notice and the list menu's record are left alone, as they have resets of their own.
 */
#include "saves/tables.h"

#include <cstring>
#include <initializer_list>

#include "core/game_records.h"
#include "core/presenter.h"
#include "saves/campaign_state.h"
#include "saves/save_container.h"

ExtraBlockRec gExtraBlock;
int16_t gPref[100];
int32_t gPBEMMode = 0;
uint8_t gEmail[27];
UserCampaignFileRec UserCampaignRec;
uint16_t UserCampaignTrailer = 0;
int16_t gUsrCampNum = 0;
int16_t OldgAllowed = 0;
int16_t OldgSpent = 0;
uint8_t gMech[2];
char gMapName[100];
char gScenName[100];
uint8_t gScenNotes[2];
uint8_t gHQ[780];
PbemBlockRec PbemBlock;
int16_t gCamp = 0;
uint8_t gCampNum = 0;
uint8_t LeaveRequested = 0;
uint8_t RebuildMenuOpen = 0;
uint8_t RebuildPurchaseOn = 0;
int16_t FixedCoreCampaign = 0;
int32_t gMoney = 0;
int32_t gMoney2[2] = {0, 0};
int16_t CurrentPbemSlot = 0;
PbemCountersRec PbemCounters{};
PbemSecurityRec StoreRecord{};
char SaveComment[kSlotCommentSize + 1];
char MapComment[kSlotCommentSize + 1];
char ScenarioComment[kSlotCommentSize + 1];
char TournamentComment[kSlotCommentSize + 1];
RecorderStreamRec gRecChannel[kRecorderStreams];
uint8_t PlaybackRunning = 0;
uint32_t ComputerTurnStartTime = 0;

bool CampaignSecondPass = false;
// The summary box is the presenter's: a quiet game's tests and the soak put
// their own box here instead.
static void PresentedBattleSummary(int side) { Present().BattleSummary(side); }
// The wrapper asks Present() at each call, so a presenter changed later is the one that shows the
// box.
void (*BattleSummaryBox)(int side) = PresentedBattleSummary;

// A table added above needs its line here too, or a fresh game would inherit the last game's
// value.
void ResetSavesTables() {
  // The filters in the middle are the screens' table and their reset.
  std::memset(gExtraBlock.lead, 0, sizeof gExtraBlock.lead);
  std::memset(gExtraBlock.rest, 0, sizeof gExtraBlock.rest);
  std::memset(gPref, 0, sizeof gPref);
  gPBEMMode = 0;
  std::memset(gEmail, 0, sizeof gEmail);
  std::memset(&UserCampaignRec, 0, sizeof UserCampaignRec);
  UserCampaignTrailer = 0;
  gUsrCampNum = 0;
  OldgAllowed = 0;
  OldgSpent = 0;
  std::memset(gMech, 0, sizeof gMech);
  std::memset(gMapName, 0, sizeof gMapName);
  std::memset(gScenName, 0, sizeof gScenName);
  std::memset(gScenNotes, 0, sizeof gScenNotes);
  std::memset(gHQ, 0, sizeof gHQ);
  std::memset(&PbemBlock, 0, sizeof PbemBlock);
  gCamp = 0;
  gCampNum = 0;
  LeaveRequested = 0;
  RebuildMenuOpen = 0;
  RebuildPurchaseOn = 0;
  FixedCoreCampaign = 0;
  gMoney = 0;
  std::memset(gMoney2, 0, sizeof gMoney2);
  CurrentPbemSlot = 0;
  PbemCounters = PbemCountersRec{};
  StoreRecord = PbemSecurityRec{};
  // The loop variable is a plain pointer, so sizeof would give the pointer's size; the length is
  // spelled out, with 1 more for the closing zero byte.
  for (char* comment : {SaveComment, MapComment, ScenarioComment, TournamentComment})
    std::memset(comment, 0, kSlotCommentSize + 1);
  std::memset(gRecChannel, 0, sizeof gRecChannel);
  PlaybackRunning = 0;
  ComputerTurnStartTime = 0;
  CampaignSecondPass = false;
  BattleSummaryBox = PresentedBattleSummary;
}
