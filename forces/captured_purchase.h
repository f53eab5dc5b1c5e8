// Buying from another nation's order of battle: while a side does, its
// scenario nation is that other nation and its own nation is kept here.
#pragma once

#include <cstdint>

// 1 while the other nation's units come as captured equipment of the side's
// own nation, 0 while they come as allies.
extern uint8_t CapturedPurchaseOn;
// The side's own nation while it buys from another nation's list.
extern uint8_t HomeNation[2];

// The nation whose tables (experience, morale, leader names) a side's new
// units and leaders are made from: its own nation while captured equipment
// is bought, else its scenario nation.
int TableNationOfSide(int side);
