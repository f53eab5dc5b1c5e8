// The campaign values that the purchase and the forces code read.
#pragma once

#include <cstdint>

// 0 outside campaigns; 1 while a campaign force is bought (new units are
// core); above 1 the purchase speaks of support points.
extern int16_t gCamp;
// Game kind: 0 battle or scenario, 1 generated, 3 user, 4 long, 5 e-mail
// campaign.
extern uint8_t gCampNum;
// 1 while the campaign rebuild menu is open: the artillery limit is off.
extern uint8_t RebuildMenuOpen;
// 1 while the rebuild menu buys new core troops through the purchase screen.
extern uint8_t RebuildPurchaseOn;
// 1 for a fixed-core campaign, 0 for an open-core one.
extern int16_t FixedCoreCampaign;
// Campaign repair and build points, and each side's copy in an e-mail
// campaign.
extern int32_t gMoney;
extern int32_t gMoney2[2];
// The current PBEM slot of an e-mail game.
extern int16_t CurrentPbemSlot;

// The battle summary box (nations, date, location, mission) until a key or
// a click.
void ShowBattleSummary(int side);
