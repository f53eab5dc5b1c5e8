// The computer opponent's purchase: a fixed script of buying steps over the
// purchase plan of ai/pick_lists.h.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// Buys the side's force for the nation: the headquarters, then the plan's
// opening steps and passes of steps until the points are spent, the side
// has its unit limit, the unit table is full or 600 passes have run.
// BuyDismounted keeps what the last step left; both discount switches are 0
// on return.
void ComputerPurchase(int side, int nation);
// The side's purchase by the computer: the busy cursor on, the points
// adjusted by the computer's handicap when it plays the side, the force
// bought, the side's artillery overload recomputed.
void BuyComputerForce(int side);
