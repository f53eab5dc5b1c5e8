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
