// The cap on the shots a side keeps for reaction fire during the enemy's
// turn.
#pragma once

// At the end of the side's turn each weapon keeps at most half its rate of
// fire in shots for the enemy's turn.
// Stand-in: caps nothing.
void CapShotsForEnemyTurn(int side);
