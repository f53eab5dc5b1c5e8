// What every campaign runs between two battles: the clean-up of the map and
// the force after a battle, the refit of the surviving core units, the
// rebuild menu and the points of the next battle's purchases.
#pragma once

#include <cstdint>

#include "saves/campaign_state.h"

// Stand-in: returns true at once; nothing is bought.
bool SetCampaignBattlePoints(bool playerOnly);
// Stand-in: refits nothing.
void RefitCoreUnits();
// Stand-in: adds no points and shows nothing.
void RebuildMenu(int side);
// Stand-in: does nothing.
void CampaignBattleCleanup();
