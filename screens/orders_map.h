// The orders map screen of a side's turn, where its player moves and fires.
#pragma once

#include <cstdint>

#include "screens/tables.h"

// Stand-in: the side gives no orders; the screen returns at once.
void OrdersMapScreen(int side);
