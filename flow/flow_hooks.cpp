// The flow's hooks beside their defaults: the tables are built below every
// folder, and a default is a function of this one.
#include "flow/battle_flow.h"
#include "flow/generated_campaign.h"
#include "flow/special_battles.h"
#include "flow/tables.h"
#include "flow/user_campaign_runner.h"

int16_t (*SpecialBattleInterlude)(int kind) = SpecialBattleScreen;
BattleCallsRec BattleCalls = kDefaultBattleCalls;
GeneratedCampaignCallsRec GeneratedCampaignCalls = kDefaultGeneratedCampaignCalls;
UserCampaignCallsRec UserCampaignCalls = kDefaultUserCampaignCalls;

void ResetFlowHooks() {
  SpecialBattleInterlude = SpecialBattleScreen;
  BattleCalls = kDefaultBattleCalls;
  GeneratedCampaignCalls = kDefaultGeneratedCampaignCalls;
  UserCampaignCalls = kDefaultUserCampaignCalls;
}
