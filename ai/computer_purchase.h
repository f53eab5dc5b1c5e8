// The computer opponent's purchase.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// Buys the computer side's force until its points are spent.
// Stand-in: buys the nation's formations in slot order, each once, while the points last.
void ComputerPurchase(int side, int nation);
