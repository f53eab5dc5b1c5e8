// The campaign drivers of the start menu: generated, user and e-mail
// campaigns, played battle after battle. Each is entered for a new campaign
// and again for a resumed game of its kind, and goes on from the Phase the
// game was saved in.
#pragma once

// The generated campaign against the computer (saves/generated_campaign.h).
void RunGeneratedCampaign();
// Stand-in: returns at once; no campaign is played yet.
void RunUserCampaign(int number);
// Stand-in: returns at once; no campaign is played yet.
void RunPbemCampaign();
