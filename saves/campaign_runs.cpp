#include "saves/campaign_runs.h"

void RunGeneratedCampaign() {}

void RunUserCampaign(int) {}

void RunPbemCampaign() {}
