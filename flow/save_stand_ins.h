// Battle set-up values that saved games carry whole, held here until the
// set-up screens and the purchase fill them in.
#pragma once

#include <cstdint>

extern int16_t gCamp;           // campaign purchase mode: 1 core troops, 2 one battle, 0 otherwise
extern uint8_t gCampNum;        // game kind: 0 battle, 1 generated, 3 user, 4 long, 5 e-mail campaign
extern int16_t gSpecialBattle;  // kind of the next campaign battle
extern uint8_t gCompDeploy[2];  // 1: the computer deploys this side
extern uint8_t gCompBuy[2];     // 1: the computer buys for this side
extern int32_t gAllowed;        // points allowed to the side now buying
extern int32_t gSpent;          // points spent by the side now buying
extern uint8_t SideIsComputer[2];  // 1: the computer commands this side
