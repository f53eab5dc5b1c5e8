// The campaign drivers of the start menu: generated, user and e-mail
// campaigns, played battle after battle.
#pragma once

// Stand-in: returns at once; no campaign is played yet.
void RunGeneratedCampaign();
// The user campaign of that number, clamped to 0..1000
// (saves/user_campaign_runner.h).
void RunUserCampaign(int number);
// Stand-in: returns at once; no campaign is played yet.
void RunPbemCampaign();
