// Keeping a unit's targets in order: giving up a plotted target, forgetting
// seen enemies no longer worth a look, the shots a side keeps for the enemy's
// turn, and the all-round armour test the rate of fire asks.
#pragma once

// The unit gives up its plotted mission and target; with hide set it is also
// hidden and every unit aiming at it loses its target.
void ClearUnitTarget(int unit, int hide);
// A vehicle with steel armour on the hull front, side and rear.
bool HasAllRoundArmour(int unit);
// Forgets the unit's seen enemies that are out of the fight, out of play,
// hidden or out of its sight.
void PruneSeenTargets(int unit);
// At the end of the side's turn each weapon keeps at most half its rate of
// fire in shots for the enemy's turn; units with a plotted bombardment keep
// theirs.
void CapShotsForEnemyTurn(int side);
