// The campaign drivers of the start menu: generated, user and e-mail
// campaigns, played battle after battle. Each is entered for a new campaign
// and again for a resumed game of its kind, and goes on from the Phase the
// game was saved in.
#pragma once

// The generated campaign against the computer (flow/generated_campaign.h).
void RunGeneratedCampaign();
// The user campaign of that number, clamped to 0..1000
// (flow/user_campaign_runner.h).
void RunUserCampaign(int number);
// The e-mail campaign between two players (flow/pbem_campaign.h).
void RunPbemCampaign();
