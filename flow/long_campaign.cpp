#include "flow/long_campaign.h"

void RunLongCampaign() {}
