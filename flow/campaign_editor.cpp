#include "flow/campaign_editor.h"

void CampaignEditor(int) {}
