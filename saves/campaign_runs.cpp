#include "saves/campaign_runs.h"

void RunPbemCampaign() {}
