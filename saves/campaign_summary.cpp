#include "saves/campaign_summary.h"

void CampaignFinishedScreen(bool) {}
