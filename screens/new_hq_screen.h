// The deploy screen's move of one unit into another formation of its side:
// the player clicks a unit of the formation it is to join.
#pragma once

// Refuses support units and formation heads with their messages, otherwise
// waits for a click on a unit of the side in another formation (or Esc or
// Quit). A core unit may join core formations only. The unit's new place
// is the number of units the new formation has; the caller relinks the
// formation heads afterwards.
void AssignNewHqScreen(int unit);
// A click of the screen on the picked unit: true when it decided (the unit
// joined the picked unit's formation, or a core unit was refused a support
// formation); false when the click does nothing (no unit, the unit itself,
// the other side, the same formation).
bool JoinFormationOf(int unit, int picked);
