// The scenario editor's objective screen ("SET OBJ"), opened from the deploy
// map: the 21 victory hexes placed over the map view, their point values and
// their holders.
#pragma once

#include <cstdint>

enum ObjectiveEditId : int16_t {
  kObjectiveZoomIn = 2,
  kObjectiveZoomOut = 3,
  kObjectiveNext = 7,
  kObjectivePrevious = 8,
  kObjectiveGoTo = 9,
  kObjectiveQuit = 10,
  kObjectiveAdd = 11,
  kObjectiveSubtract = 12,
  kObjectiveHolder = 13,
  kObjectiveClearAll = 14,
};
constexpr int kObjectiveCount = 21;

// The steps the screen's commands make on objective i (0..20).
// Value + 5 while at most 240, or - 5 while at least 10: 5..245 by 5.
void StepObjectiveValue(int i, int delta);
// Holder 0 (player 1), 1 (player 2), 2 (nobody), 0 again.
void CycleObjectiveHolder(int i);
// The objective goes to the hex: the old hex's mark cleared (an objective
// off the map has none), the new hex marked, its flag (gLoc row 2000 + i)
// placed there and the flags switched on in the preferences.
void PlaceObjective(int i, int16_t column, int16_t row);
// Clear all, after the yes: every objective on hex 2, 2 and its flag on 0, 0,
// the hex marks cleared; then a value of 0..250 for all and a holder of
// 0..2 for all, other answers leaving them as they are.
void ClearAllObjectives();
void SetAllObjectives(int value, int holder);
// The hex the view centres on for objective i: its own, or the map's centre
// for one at 222, 222 or off the map.
void ObjectiveViewHex(int i, int16_t* column, int16_t* row);

void ObjectiveEditScreen();
