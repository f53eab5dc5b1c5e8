// The computer opponent's purchase.
#pragma once

#include <cstdint>

#include "ai/tables.h"

// Buys the computer side's force until its points are spent.
void ComputerPurchase(int side, int nation);
