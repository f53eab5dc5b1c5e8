// The deploy screen's move of one unit into another formation of its side:
// the player clicks a unit of the formation it is to join.
#pragma once

// Refuses support units and formation heads with their messages, otherwise
// waits for a click on a unit of the side in another formation (or Esc or
// Quit). A core unit may join core formations only. The unit's new place
// is the number of units the new formation has; the caller relinks the
// formation heads afterwards.
void AssignNewHqScreen(int unit);
