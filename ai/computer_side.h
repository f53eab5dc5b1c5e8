// The computer opponent's side turns (its deployment is ai/auto_deploy.h,
// its artillery planning at the start of a battle ai/artillery_planning.h).
#pragma once

// The whole turn of a computer side and of the formations under computer
// control; a key pressed before it is forgotten (AutoPlayInterrupt cleared).
// Stand-in: no unit is given an order; AutoPlayInterrupt is cleared.
void ComputerSideTurn(int side);
