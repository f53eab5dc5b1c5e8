// The computer opponent's part of a battle: its side turns here, its
// deployment and its artillery planning at the start of a battle in the two
// headers below, which come with this one.
#pragma once

#include "ai/artillery_planning.h"
#include "ai/auto_deploy.h"

// The whole turn of a computer side and of the formations under computer
// control; a key pressed before it is forgotten (AutoPlayInterrupt cleared).
// Stand-in: no unit is given an order; AutoPlayInterrupt is cleared.
void ComputerSideTurn(int side);
