// The review of the battlefield after a battle: the final map with every
// unit and map object of both sides revealed. It gives no orders; the view
// follows the side of the unit selected.
#pragma once

// Shows every unit, entrenchment and map object (their hidden bytes cleared).
void RevealBattlefield();
void ReviewScreen();
