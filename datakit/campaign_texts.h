// The texts of the starter folder's user campaign 1: its description in the
// start menu's campaign list, "campaigns/Ucamp001.txt", the introduction of
// each of its four battles, "campaigns/U001i%03d.txt", and a few result
// texts, "campaigns/U001%c%03d.txt" (a..e by result); the results without a
// text of their own fall back to the outcome texts of the scenarios folder.
// Plain text where "*" ends a line. The campaign itself is written by
// programs/starter_campaign from datakit/campaigns/campaign001.csv.
#pragma once

#include <vector>

#include "datakit/data_file.h"

std::vector<DataFile> CampaignTextFiles();
