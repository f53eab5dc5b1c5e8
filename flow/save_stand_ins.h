// Battle set-up values that saved games carry whole, held here until the
// set-up screens fill them in.
#pragma once

#include <cstdint>

#include "flow/battle_state.h"
#include "saves/campaign_state.h"

extern uint8_t gCompDeploy[2];     // 1: the computer deploys this side
extern uint8_t gCompBuy[2];        // 1: the computer buys for this side
extern uint8_t SideIsComputer[2];  // 1: the computer commands this side
