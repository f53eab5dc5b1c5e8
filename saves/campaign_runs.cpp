/*
 * Both drivers return at once, so the caller's state stays unchanged.
 */
#include "saves/campaign_runs.h"

void RunUserCampaign(int) {}

void RunPbemCampaign() {}
