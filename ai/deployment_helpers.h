// The auxiliary troops of user campaigns: marking a unit of the human
// player's side as auxiliary or fixed auxiliary in the scenario editor.
#pragma once

// Cycles the unit's auxiliary status 0 -> 1 -> 2 -> 0 and hands it to its
// passengers. A fixed auxiliary remembers its hex (EntryHex) to return to.
// Stand-in: cycles the status of the unit alone; no hex is remembered.
void ToggleAuxiliaryStatus(int unit);
