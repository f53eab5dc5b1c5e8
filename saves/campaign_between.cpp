/*
 * Each step returns at once, changing nothing; the points step reports success.
 */
#include "saves/campaign_between.h"

bool SetCampaignBattlePoints(bool) { return true; }

void RefitCoreUnits() {}

void RebuildMenu(int) {}

void CampaignBattleCleanup() {}
