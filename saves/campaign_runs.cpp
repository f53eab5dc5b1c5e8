#include "saves/campaign_runs.h"

void RunGeneratedCampaign() {}

void RunPbemCampaign() {}
