// The long campaign: one force through a run of battles on a campaign map.
#pragma once

// Stand-in: returns at once.
void RunLongCampaign();
