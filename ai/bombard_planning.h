// How a computer side calls its artillery onto enemies: reaction
// bombardment of hexes where something happened, the early-turn defence fire
// and smoke, the spotters' bombard targets spread over their formations, and
// the end-of-turn shift of plotted bombardments.
#pragma once

#include <cstdint>

// For a computer side (the one that is not actingSide) from turn 1: calls its
// mortars, guns and off-map artillery onto a hex where an enemy did
// something, each with the chance in percent (falling as units take it).
void AssignBombardToHex(int16_t column, int16_t row, int chance, int actingSide);
// On the odd turns 1 to 9 (defence fire on valuable objectives from turn 5):
// the side's early missions.
void EarlyTurnOrders(int side);
// Mortars and guns in range fire at the first enemy near a victory hex worth
// 50 or more; true when any took the mission.
bool ObjectiveDefenceFire(int side);
// An enemy of the side, not hidden, within the distance of the nearest
// victory hex worth 50 or more.
bool EnemyNearValuableObjective(int side, int unit, int distance);
// The spotter's best visible enemy, or now and then a fallback hex, becomes
// a bombard target.
void ChooseBombardTarget(int spotter);
// Hands the hex (held inside the map) to one, up to four or every eligible
// artillery unit of the spotter's side.
void SetBombardTarget(int spotter, int16_t column, int16_t row);
// The other joining units of the lead's formation fire on the hexes around
// the lead's mission hex.
void FormationJoinsBombard(int lead);
// Plotted bombardments move onto the best enemy near them, or are cancelled
// when friends are too close.
void ShiftSideBombards(int side);
// A victory hex not held by the side lies within 5 hexes.
bool NearEnemyObjective(int16_t column, int16_t row, int side);
