// The campaign switches that many screens and the map generator read.
#pragma once

#include <cstdint>

// 0 outside campaigns; 1 while a campaign force is bought; above 1 the
// purchase speaks of support points.
extern int16_t gCamp;
// Game kind: 0 battle or scenario, 1 generated campaign, 3 user campaign,
// 4 long campaign, 5 e-mail campaign.
extern uint8_t gCampNum;
