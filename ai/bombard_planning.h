// How a computer side calls its artillery onto enemies: the early-turn
// defence fire and smoke, the spotters' choice of bombard targets, and the
// end-of-turn shift of plotted bombardments. The calls onto a hex where
// something happened and the hand-over of a target to the guns are
// movement/bombard_marks.h.
#pragma once

#include <cstdint>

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
// Plotted bombardments move onto the best enemy near them, or are cancelled
// when friends are too close.
void ShiftSideBombards(int side);
// A victory hex not held by the side lies within 5 hexes.
bool NearEnemyObjective(int16_t column, int16_t row, int side);
