// The campaign drivers of the start menu: generated, user and e-mail
// campaigns, played battle after battle.
#pragma once

// Stand-in: returns at once; no campaign is played yet.
void RunGeneratedCampaign();
// Stand-in: returns at once; no campaign is played yet.
void RunUserCampaign(int number);
// Stand-in: returns at once; no campaign is played yet.
void RunPbemCampaign();
