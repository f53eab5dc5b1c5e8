// The crews of vehicles and guns. A crew that abandons its vehicle becomes a
// foot unit of its own (oob slot 249) that takes the vehicle's men, leader,
// suppression and place and stays linked to it through CrewLink both ways;
// it may re-mount later, and always does when the battle is settled.
#pragma once

// The crew of a vehicle or gun leaves it: the new crew unit's row, or -1 when
// none bails out (no free row, no crew type for the nation, or without forced
// a vehicle that can still move or is not breaking). suppression is added to
// a forced crew.
int BailOutCrew(int vehicle, int forced, int suppression);
// Puts a crew back into its vehicle within the distance: the vehicle's row,
// or -1. Either may be -1: the first fitting unit within the distance is then
// taken.
int RemountCrew(int vehicle, int crew, int distance);
// Closes a battle: crews re-mount, units made during the battle go, and every
// kind of destroyed counts as destroyed.
void SettleUnitsAfterBattle();

constexpr int kCrewOobSlot = 249;
