// Putting the unit and formation tables into a consistent state at the seams
// of a battle: before a loaded or newly set-up game is played, whenever the
// start menu redraws or a battle report opens, after losses or changes to
// formations, and at the end of every side's turn.
#pragma once

// The map fix-ups, every unit's pictures (armour and icons from its type
// before the first turn, unless hand-edited), the ID tags and obstacle
// pictures, orphan wire dropped, both sides' artillery overload recomputed.
// Returns whether the last side checked is over its artillery limit.
bool PrepareUnitsForPlay();
// Wire on a hex without a wire obstacle object standing on it goes.
void DropOrphanWire();
// Every unit's engagement range back to its first weapon's range (1 with
// none), the formations' rally hexes cleared, all op-fire filters reset.
void ResetUnitsForNextBattle();
// Each formation's commanding unit becomes its head-quarters unit; when that
// unit left the formation, its first unit in play takes over (state word 10
// again). The formation's units in play are numbered 0, 1, 2 ... in row
// order.
void RelinkFormationHqs();
// Minelet weapons are spent, and units standing in deep water that cannot
// swim, fly or be carried are lost.
void TurnEndUnitChecks();
