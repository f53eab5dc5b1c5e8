// User campaign files: the one bounded reader and the safe writer of the
// campaign record (its fields are in core/game_records.h) and its node
// links. The node texts are shown by ShowCampaignText (saves/outcome_texts.h).
#pragma once

#include <string>

#include "core/game_records.h"

// A campaign number from a caller or a saved game, 0..1000.
int ClampCampaignNumber(int number);
// "campaigns/ucamp%3.3d.dat" of the clamped number.
std::string UserCampaignFileName(int number);
// The one reader of campaign files: clears UserCampaignRec, reads at most
// its 140,905 bytes and ends the name. A missing file, or one shorter than
// the record, leaves it all zero. True when the record names a campaign.
bool ReadUserCampaign(int number);
// Writes UserCampaignRec whole. The old file is replaced only once the new
// one is written, so a failed write keeps it. True when every byte was
// written.
bool WriteUserCampaign(int number);
// The link of node n (0..998) for a result -2..2; a result outside that, or
// a node outside 0..998, keeps the node. 999 or more ends the campaign.
int NextCampaignNode(int node, int result);
// Whether a node number continues the campaign (0..998).
inline bool CampaignGoesOn(int node) { return node >= 0 && node < kCampaignEndNode; }
