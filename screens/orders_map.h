// The orders map screen of a side's turn, where its player moves and fires.
#pragma once

#include <cstdint>

// Set by the orders screen when it ends a side's turn in a password game,
// ends the game or takes a debug end request; the turn menu clears it before
// it opens the screen. 0 at start.
extern uint8_t OrdersTurnFinished;

// Stand-in: the side gives no orders; the screen returns at once.
void OrdersMapScreen(int side);
