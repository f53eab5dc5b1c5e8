// The score screens of the campaigns.
#pragma once

#include <cstdint>

// With final false "CAMPAIGN SUMMARY" and the date, with true "THE CAMPAIGN
// IS FINISHED !!" (and in a user campaign the verdict).
// Stand-in: returns at once.
void CampaignFinishedScreen(bool final);
