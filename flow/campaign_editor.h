// The editor of user campaigns.
#pragma once

// Stand-in: returns at once.
void CampaignEditor(int slot);
