// Putting the unit and map tables into a consistent state before a loaded or
// newly set-up game is played and whenever the start menu redraws. (The
// reset before the next battle is forces/unit_upkeep.h, the head-quarters
// relink forces/formation_table.h, the turn end's unit checks
// movement/side_turn_end.h.)
#pragma once

// The map fix-ups, every unit's pictures (armour and icons from its type
// before the first turn, unless hand-edited), the ID tags and obstacle
// pictures, orphan wire dropped, both sides' artillery overload recomputed.
// Returns whether the last side checked is over its artillery limit.
bool PrepareUnitsForPlay();
// Wire on a hex without a wire obstacle object standing on it goes.
void DropOrphanWire();
