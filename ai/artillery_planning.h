// The computer's fire support for the first turn of a battle: every unit's
// advance goal, the off-map choices by mission, and bombardment or smoke
// missions of the idle off-map artillery and strike aircraft near the
// enemy's centre of mass.
#pragma once

// For a computer side; the goals of any side are cleared first. At most
// 999 tries for a target hex (and for the next spotter) end the planning.
void PlanArtillery(int side);
// The advance goal (column, row and turn) of every unit of the side.
void SetAdvanceGoals(int side);
